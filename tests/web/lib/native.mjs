// The native spaltwerk-batch on a job text: the reference every answer of the page is held to.

import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { BATCH } from './paths.mjs';

const folder = mkdtempSync(join(tmpdir(), 'spaltwerk-web-native-'));
process.on('exit', () => rmSync(folder, { recursive: true, force: true }));
let count = 0;

// { status, stdout (Buffer), stderr (string) } of spaltwerk-batch [--lang E] [--format svg]; the
// job is written as UTF-8, the bytes the page hands its engine.
export function runNative(jobText, { lang = 'D', format = 'text' } = {}) {
  const file = join(folder, `job-${(count += 1)}.job`);
  writeFileSync(file, jobText, 'utf8');
  const args = ['--lang', lang];
  if (format !== 'text') args.push('--format', format);
  args.push(file);
  const run = spawnSync(BATCH, args, { maxBuffer: 64 * 1024 * 1024 });
  rmSync(file, { force: true });
  if (run.error) throw run.error;
  return { status: run.status, stdout: run.stdout, stderr: run.stderr.toString('utf8') };
}

// The text a job file gives a field (the first = splits name from text), as the reader takes it.
export function fieldText(jobText, name) {
  for (const raw of jobText.split('\n')) {
    const line = raw.endsWith('\r') ? raw.slice(0, -1) : raw;
    if (line.startsWith(`${name}=`)) return line.slice(name.length + 1);
  }
  return null;
}

const NOT_A_WHOLE_NUMBER = {
  D: (text) => `'${text}' ist keine gültige ganze Zahl.`,
  E: (text) => `'${text}' is not a valid whole number.`,
};

// Holds an answer of the module to what spaltwerk-batch says of the same job; returns a list
// of differences, empty when they agree.
export function differences(answer, jobText, lang) {
  const text = runNative(jobText, { lang });
  const found = [];
  const expect = (condition, what) => {
    if (!condition) found.push(what);
  };
  switch (text.status) {
    case 0: {
      expect(answer.result === 'plan', `result ${answer.result}, native gives a plan`);
      expect(`${(answer.lines ?? []).join('\n')}\n` === text.stdout.toString('utf8'), 'lines differ');
      const svg = runNative(jobText, { lang, format: 'svg' });
      expect(svg.status === 0, `native svg exit ${svg.status}`);
      expect(Buffer.from(answer.svg ?? '', 'utf8').equals(svg.stdout), 'SVG bytes differ');
      expect(Number.isInteger(answer.wholes) && answer.wholes > 0, 'no count of wholes');
      expect(answer.report && answer.report.pages.length > 0, 'no report');
      break;
    }
    case 1:
      expect(answer.result === 'refused', `result ${answer.result}, native refuses`);
      expect(text.stderr === `message:${answer.message}\n`, `message ${JSON.stringify(answer.message)}, native ${JSON.stringify(text.stderr)}`);
      expect(Array.isArray(answer.lines) && answer.lines.length === 0, 'a refused job has lines');
      expect(answer.report && answer.report.pages.length > 0, 'a refused job has no report');
      break;
    case 2: {
      expect(answer.result === 'conversionError', `result ${answer.result}, native stops on a field`);
      const field = /^error: field (\w+):/.exec(text.stderr)?.[1];
      expect(answer.field === field, `field ${answer.field}, native ${field}`);
      expect(answer.message === NOT_A_WHOLE_NUMBER[lang](fieldText(jobText, field)), `message ${JSON.stringify(answer.message)}`);
      break;
    }
    case 64:
      expect(answer.result === 'jobFileError', `result ${answer.result}, native rejects the file`);
      expect(`spaltwerk-batch: ${answer.message}\n` === text.stderr, `message ${JSON.stringify(answer.message)}, native ${JSON.stringify(text.stderr)}`);
      break;
    default:
      found.push(`native exit ${text.status}: ${text.stderr}`);
  }
  return found;
}

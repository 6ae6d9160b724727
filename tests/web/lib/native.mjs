// The native spaltwerk-batch on a job text: the reference every answer of the page is held to.

import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { BATCH } from './paths.mjs';

const folder = mkdtempSync(join(tmpdir(), 'spaltwerk-web-native-'));
process.on('exit', () => rmSync(folder, { recursive: true, force: true }));
let count = 0;

// { status, stdout (Buffer), stderr (string) } of spaltwerk-batch [--lang E] [--format svg|json]
// [--minimum] [--stats]; the job is written as UTF-8, the bytes the page hands its engine.
export function runNative(jobText, { lang = 'D', format = 'text', minimum = false, stats = false } = {}) {
  const file = join(folder, `job-${(count += 1)}.job`);
  writeFileSync(file, jobText, 'utf8');
  const args = ['--lang', lang];
  if (format !== 'text') args.push('--format', format);
  if (minimum) args.push('--minimum');
  if (stats) args.push('--stats');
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

// spaltwerk-batch --stats's figures (standard error, "name=value" words) as numbers.
export function statsOf(stderr) {
  return Object.fromEntries([...stderr.matchAll(/(\w+)=(-?\d+)/g)].map(([, name, value]) => [name, Number(value)]));
}

// What spaltwerk-batch says of a job's fewest wholes, for the page to be held to: the minimum
// plan's lines, JSON and SVG, its figures (--minimum --stats), the window's plan as JSON and
// its wholes; or, for a job without a plan, the exit status and standard error.
export function nativeMinimum(jobText, lang) {
  const run = runNative(jobText, { lang, minimum: true, stats: true });
  if (run.status !== 0) return { status: run.status, stderr: run.stderr };
  const output = (options) => {
    const other = runNative(jobText, { lang, ...options });
    if (other.status !== 0) throw new Error(`spaltwerk-batch ${JSON.stringify(options)}: exit ${other.status}: ${other.stderr}`);
    return other.stdout;
  };
  const windowJson = output({ format: 'json' });
  return {
    status: 0,
    lines: run.stdout.toString('utf8'),
    stats: statsOf(run.stderr),
    json: output({ format: 'json', minimum: true }),
    svg: output({ format: 'svg', minimum: true }),
    windowJson,
    windowWholes: JSON.parse(windowJson.toString('utf8')).plan.wholeCount,
  };
}

// Holds the solver module's answer to what spaltwerk-batch says of the same job; returns a
// list of differences, empty when they agree.
export function minimumDifferences(answer, jobText, lang) {
  const native = nativeMinimum(jobText, lang);
  const found = [];
  const expect = (condition, what) => {
    if (!condition) found.push(what);
  };
  const same = (text, bytes, what) => expect(Buffer.from(text ?? '', 'utf8').equals(bytes), `${what} differ`);
  switch (native.status) {
    case 0: {
      expect(answer.result === 'plan', `result ${answer.result}, native gives a plan`);
      if (answer.result !== 'plan') break;
      const { minimum } = answer;
      same(`${minimum.lines.join('\n')}\n`, Buffer.from(native.lines, 'utf8'), 'minimum lines');
      same(minimum.json, native.json, 'minimum JSON');
      same(minimum.svg, native.svg, 'minimum SVG');
      same(answer.window.json, native.windowJson, 'window JSON');
      expect(answer.lowerBound === native.stats.lower_bound, `lower bound ${answer.lowerBound}, native ${native.stats.lower_bound}`);
      expect(answer.proven === (native.stats.proven === 1), `proven ${answer.proven}, native ${native.stats.proven}`);
      expect(minimum.wholes === native.stats.wholes, `${minimum.wholes} wholes, native ${native.stats.wholes}`);
      expect(minimum.waste === native.stats.waste, `waste ${minimum.waste}, native ${native.stats.waste}`);
      expect(answer.windowWholes === native.windowWholes, `window's wholes ${answer.windowWholes}, native ${native.windowWholes}`);
      expect(minimum.report && minimum.report.pages.length > 0, 'no report');
      break;
    }
    case 1:
      expect(answer.result === 'refused', `result ${answer.result}, native refuses`);
      expect(native.stderr === `message:${answer.message}\n`, `message ${JSON.stringify(answer.message)}, native ${JSON.stringify(native.stderr)}`);
      break;
    case 2: {
      expect(answer.result === 'conversionError', `result ${answer.result}, native stops on a field`);
      const field = /^error: field (\w+):/.exec(native.stderr)?.[1];
      expect(answer.field === field, `field ${answer.field}, native ${field}`);
      expect(answer.message === NOT_A_WHOLE_NUMBER[lang](fieldText(jobText, field)), `message ${JSON.stringify(answer.message)}`);
      break;
    }
    case 64:
      expect(answer.result === 'jobFileError', `result ${answer.result}, native rejects the file`);
      expect(`spaltwerk-batch: ${answer.message}\n` === native.stderr, `message ${JSON.stringify(answer.message)}, native ${JSON.stringify(native.stderr)}`);
      break;
    default:
      found.push(`native exit ${native.status}: ${native.stderr}`);
  }
  return found;
}

// { status, stdout (Buffer), stderr (string) } of spaltwerk-batch [--lang E] [--format F] NAME,
// run where the cut list's JSON lies under fileName, so that its messages name the file as the
// page names it.
export function runNativeCutList(json, { lang = 'D', format = 'text', fileName = 'cutlist.json' } = {}) {
  const where = join(folder, `cut-list-${(count += 1)}`);
  mkdirSync(where);
  writeFileSync(join(where, fileName), json, 'utf8');
  const run = spawnSync(BATCH, ['--lang', lang, '--format', format, fileName], { cwd: where, maxBuffer: 64 * 1024 * 1024 });
  rmSync(where, { recursive: true, force: true });
  if (run.error) throw run.error;
  return { status: run.status, stdout: run.stdout, stderr: run.stderr.toString('utf8') };
}

// The same for a cut list as two tables and the figures beside them (--parts, --stock, --loss,
// --trim, --remnant, each where given).
export function runNativeTables(partsCsv, stockCsv, figures, { lang = 'D', format = 'text' } = {}) {
  const where = join(folder, `tables-${(count += 1)}`);
  mkdirSync(where);
  writeFileSync(join(where, 'parts.csv'), partsCsv, 'utf8');
  writeFileSync(join(where, 'stock.csv'), stockCsv, 'utf8');
  const args = ['--lang', lang, '--format', format, '--parts', 'parts.csv', '--stock', 'stock.csv'];
  for (const [option, value] of [['--loss', figures.lossPerCut], ['--trim', figures.trim], ['--remnant', figures.remnant]]) {
    if (value) args.push(option, value);
  }
  const run = spawnSync(BATCH, args, { cwd: where, maxBuffer: 64 * 1024 * 1024 });
  rmSync(where, { recursive: true, force: true });
  if (run.error) throw run.error;
  return { status: run.status, stdout: run.stdout, stderr: run.stderr.toString('utf8') };
}

// Holds the module's answer for a cut list's JSON to what spaltwerk-batch says of the same file:
// the lines, the JSON and SVG bytes of a plan; the message and JSON of a refusal; the message of
// a file it cannot read. Returns a list of differences, empty when they agree.
export function cutListDifferences(answer, json, lang, fileName = 'cutlist.json') {
  const text = runNativeCutList(json, { lang, fileName });
  const found = [];
  const expect = (condition, what) => {
    if (!condition) found.push(what);
  };
  const same = (value, bytes, what) => expect(Buffer.from(value ?? '', 'utf8').equals(bytes), `${what} differ`);
  switch (text.status) {
    case 0:
      expect(answer.result === 'plan', `result ${answer.result}, native gives a plan`);
      if (answer.result !== 'plan') break;
      same(`${answer.lines.join('\n')}\n`, text.stdout, 'lines');
      same(answer.json, runNativeCutList(json, { lang, fileName, format: 'json' }).stdout, 'JSON');
      same(answer.svg, runNativeCutList(json, { lang, fileName, format: 'svg' }).stdout, 'SVG');
      expect(answer.report?.pages.length > 0, 'no printout');
      break;
    case 1:
      expect(answer.result === 'refused', `result ${answer.result}, native refuses`);
      expect(text.stderr === `message: ${answer.message}\n`, `message ${JSON.stringify(answer.message)}, native ${JSON.stringify(text.stderr)}`);
      same(answer.json, runNativeCutList(json, { lang, fileName, format: 'json' }).stdout, 'refusal JSON');
      break;
    case 4:
      expect(answer.result === 'fileError', `result ${answer.result}, native cannot read the file`);
      expect(text.stderr === `${answer.message}\n`, `message ${JSON.stringify(answer.message)}, native ${JSON.stringify(text.stderr)}`);
      break;
    default:
      found.push(`native exit ${text.status}: ${text.stderr}`);
  }
  return found;
}

// spaltwerk-batch --rack rack.csv --commit on a cut list's JSON, the rack file holding rackCsv
// (none where null): { status, stdout, stderr, rack }, rack the file's bytes after the run (null
// where there is none). The new offcuts are marked with the date in UTC, as the program marks them.
export function runNativeRack(json, rackCsv, { lang = 'D', format = 'text' } = {}) {
  const where = join(folder, `rack-${(count += 1)}`);
  mkdirSync(where);
  writeFileSync(join(where, 'cutlist.json'), json, 'utf8');
  if (rackCsv !== null) writeFileSync(join(where, 'rack.csv'), rackCsv);
  const run = spawnSync(BATCH, ['--lang', lang, '--format', format, '--rack', 'rack.csv', '--commit', 'cutlist.json'], { cwd: where, maxBuffer: 64 * 1024 * 1024 });
  const rack = existsSync(join(where, 'rack.csv')) ? readFileSync(join(where, 'rack.csv')) : null;
  rmSync(where, { recursive: true, force: true });
  if (run.error) throw run.error;
  return { status: run.status, stdout: run.stdout, stderr: run.stderr.toString('utf8'), rack };
}

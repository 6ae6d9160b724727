// The engine's WebAssembly module in node against the native spaltwerk-batch: every golden job
// and a few hundred seeded random jobs give the same lines, refusals, conversion errors and SVG
// bytes, in German and in English; a job file read by the module and written back by the page
// calculates as the original.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';

import { isBlank, jobFileText } from '../../web/site/fields.js';
import { loadEngine } from './lib/engine.mjs';
import { differences, runNative } from './lib/native.mjs';
import { goldenAndHeavyJobs, jobFiles } from './lib/jobs.mjs';
import { GOLDEN, HEAVY, SITE } from './lib/paths.mjs';
import { randomJobs } from './lib/random-jobs.mjs';

const SEED = 19;
const RANDOM_JOBS = 300;

let engine;
before(async () => {
  engine = await loadEngine(SITE);
});

describe('the module against spaltwerk-batch', () => {
  const cases = goldenAndHeavyJobs();
  for (const [name, jobText] of cases) {
    for (const lang of ['D', 'E']) {
      test(`${name}, ${lang}`, () => {
        assert.deepEqual(differences(engine.calculate(jobText, lang), jobText, lang), []);
      });
    }
  }

  test(`${RANDOM_JOBS} random jobs (seed ${SEED}), both languages`, () => {
    const seen = new Set();
    const failures = [];
    randomJobs(SEED, RANDOM_JOBS).forEach((jobText, i) => {
      for (const lang of ['D', 'E']) {
        const answer = engine.calculate(jobText, lang);
        seen.add(answer.result);
        const found = differences(answer, jobText, lang);
        if (found.length > 0) failures.push({ job: i, lang, found, jobText });
      }
    });
    assert.deepEqual(failures.slice(0, 5), [], `${failures.length} of ${2 * RANDOM_JOBS} differ`);
    // The generator reaches every kind of answer.
    assert.deepEqual([...seen].sort(), ['conversionError', 'jobFileError', 'plan', 'refused']);
  });
});

describe('reading job files', () => {
  test('a job file read and written back by the page calculates as the original', () => {
    const jobs = [...jobFiles(GOLDEN).map(([, text]) => text), ...randomJobs(SEED + 1, 60)];
    let compared = 0;
    for (const jobText of jobs) {
      const read = engine.readJob(jobText);
      if (!read.fields) continue;
      const written = jobFileText(read.fields);
      // An empty field and one holding the window's blank are the same blank field.
      const given = (fields) => Object.fromEntries(Object.entries(fields).map(([name, value]) => [name, isBlank(name, value) ? '' : value]));
      assert.deepEqual(given(engine.readJob(written).fields), given(read.fields), written);
      assert.deepEqual(engine.calculate(written, 'E'), engine.calculate(jobText, 'E'));
      compared += 1;
    }
    assert.ok(compared > 50, `only ${compared} jobs were read`);
  });

  test('every field is named, blank where the file names none', () => {
    const { fields } = engine.readJob('TM3=400\nAM3=2\ntextfeld=Regal\n');
    assert.equal(Object.keys(fields).length, 39);
    assert.equal(fields.TM3, '400');
    assert.equal(fields.textfeld, 'Regal');
    assert.equal(fields.Groesse.trim(), '');
    assert.equal(fields.AM19.trim(), '');
  });

  const broken = [
    ['an unknown field', 'Groesse=1000\nTM1=5\nbogus=1\n', 'line 3'],
    ['a line without =', 'Groesse=1000\nno equals sign\n', 'line 2'],
    ['a field named twice', 'TM3=1\nTM3=2\n', 'line 2'],
    ['a picture', '\u0089PNG\r\n\u001a\n', 'line 1'],
  ];
  for (const [what, jobText, line] of broken) {
    test(`a file with ${what} is refused, naming the line, as spaltwerk-batch refuses it`, () => {
      const read = engine.readJob(jobText);
      assert.equal(read.fields, undefined);
      assert.match(read.error, new RegExp(`^${line}: `));
      const native = runNative(jobText);
      assert.equal(native.status, 64);
      assert.equal(native.stderr, `spaltwerk-batch: ${read.error}\n`);
    });
  }

  test('the version is the program\'s', () => {
    const project = readFileSync(join(GOLDEN, '..', '..', 'CMakeLists.txt'), 'utf8');
    const version = /project\(\s*spaltwerk\s+VERSION\s+([\d.]+)/i.exec(project)?.[1];
    assert.ok(version, 'no version in CMakeLists.txt');
    assert.equal(engine.version().version, version);
  });
});

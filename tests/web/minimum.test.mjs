// The minimum solver's WebAssembly module in node against the native spaltwerk-batch: every
// golden job, every heavy job and a few hundred seeded random jobs give the same --minimum
// lines, JSON and SVG, the same lower bound and proof, and the same window's plan as JSON, in
// German and in English: the plans are identical, not merely as short. Skipped, saying so,
// where the site was built without the solver.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';

import { NO_SOLVER, hasSolver, loadMinimum } from './lib/minimum.mjs';
import { minimumDifferences } from './lib/native.mjs';
import { goldenAndHeavyJobs } from './lib/jobs.mjs';
import { GOLDEN, HEAVY, SITE } from './lib/paths.mjs';
import { randomJobs, realisticJobs } from './lib/random-jobs.mjs';

// The page's random jobs (every kind of answer: plans, refusals, conversion errors, broken
// files) and jobs drawn as the native survey's realistic ones (large plans, where the window's
// so often has wholes to spare).
const SEED = 20;
const RANDOM_JOBS = 150;
const REALISTIC_JOBS = 150;

describe('the solver module against spaltwerk-batch --minimum', { skip: !hasSolver(SITE) && NO_SOLVER }, () => {
  let solver;
  before(async () => {
    solver = await loadMinimum(SITE);
  });

  const cases = goldenAndHeavyJobs();
  for (const [name, jobText] of cases) {
    for (const lang of ['D', 'E']) {
      test(`${name}, ${lang}`, () => {
        assert.deepEqual(minimumDifferences(solver.minimum(jobText, lang), jobText, lang), []);
      });
    }
  }

  test(`${RANDOM_JOBS} random and ${REALISTIC_JOBS} realistic jobs (seed ${SEED}), the languages alternating`, (t) => {
    const seen = new Set();
    let fewer = 0;
    let unproven = 0;
    const failures = [];
    [...randomJobs(SEED, RANDOM_JOBS), ...realisticJobs(SEED, REALISTIC_JOBS)].forEach((jobText, i) => {
      const lang = i % 2 === 0 ? 'D' : 'E';
      const answer = solver.minimum(jobText, lang);
      seen.add(answer.result);
      if (answer.result === 'plan') {
        if (answer.minimum.wholes < answer.windowWholes) fewer += 1;
        if (!answer.proven) unproven += 1;
      }
      const found = minimumDifferences(answer, jobText, lang);
      if (found.length > 0) failures.push({ job: i, lang, found, jobText });
    });
    assert.deepEqual(failures.slice(0, 5), [], `${failures.length} of ${RANDOM_JOBS + REALISTIC_JOBS} differ`);
    // The jobs reach every kind of answer, and plans the window's search does not find.
    assert.deepEqual([...seen].sort(), ['conversionError', 'jobFileError', 'plan', 'refused']);
    assert.ok(fewer >= 20, `only ${fewer} jobs have a plan with fewer wholes than the window's`);
    t.diagnostic(`${fewer} of them with fewer wholes than the window's plan, ${unproven} not proven minimal`);
  });

  // The printout's blocks, one a whole: "(01) *  16  * =" and then its pieces on a line or more,
  // "6 , 5 , 5 ,", up to the next whole or the closing rule.
  const printedWholes = (report) => {
    const wholes = [];
    let whole = null;
    for (const { text } of report.pages.flat()) {
      const head = /^\((\d+)\) \*\s+(\d+)\s+\* =$/.exec(text.trim());
      if (head) {
        whole = { number: Number(head[1]), sum: Number(head[2]), pieces: [] };
        wholes.push(whole);
      } else if (whole && /^[\d ,]+$/.test(text)) {
        whole.pieces.push(...text.split(',').map((piece) => piece.trim()).filter(Boolean).map(Number));
      } else {
        whole = null;
      }
    }
    return wholes;
  };

  // What the engine's module hands over comes back through the page's script: anything that is
  // no plan of an accepted job is refused, never searched or written.
  test('a hand-over that is no plan of its job is refused', () => {
    const given = JSON.parse(solver.handOver(readFileSync(join(GOLDEN, 'minimum_fewer_wholes.job'), 'utf8'), 'D'));
    assert.deepEqual(given.wholes, [[6, 6, 4], [5, 5, 5], [5, 4, 4], [4]]);
    const answer = (changes) => JSON.parse(solver.minimumText(JSON.stringify({ ...given, ...changes }), 'D')).result;
    assert.equal(answer({}), 'plan');
    const broken = {
      'a piece missing': { wholes: [[6, 6, 4], [5, 5, 5], [5, 4, 4]] },
      'a piece too many': { wholes: [...given.wholes, [4]] },
      'a size not in the job': { wholes: [[6, 6, 4], [5, 5, 5], [5, 4, 4], [3, 1]] },
      'a whole over its size': { wholes: [[6, 6, 5], [5, 5, 4], [5, 4, 4], [4]] },
      'an empty whole': { wholes: [...given.wholes, []] },
      'a piece no number': { wholes: [[6, 6, '4'], [5, 5, 5], [5, 4, 4], [4]] },
      'a job the checks refuse': { wholeSize: 5 },
      'a size beyond 32 bits': { wholeSize: 2 ** 32 + 16 },
      'slots missing': { counts: given.counts.slice(1) },
      'no text line': { text: null },
    };
    for (const [what, changes] of Object.entries(broken)) assert.equal(answer(changes), 'handOverError', what);
    assert.equal(JSON.parse(solver.minimumText('{"wholes": [[6', 'D')).result, 'handOverError');
  });

  test('the printout of the minimum plan shows its wholes, dated as asked', () => {
    for (const [file, lang] of [[join(GOLDEN, 'minimum_fewer_wholes.job'), 'D'], [join(HEAVY, 'heavy_16_types.job'), 'E']]) {
      const jobText = readFileSync(file, 'utf8');
      const { minimum, windowWholes } = solver.minimum(jobText, lang, '17.12.26');
      assert.ok(minimum.wholes < windowWholes, `${file} no longer has a plan with fewer wholes`);
      assert.match(minimum.report.pages[0][0].text, /17\.12\.26$/);
      const planned = JSON.parse(minimum.json).plan.wholes.map(({ number, sum, pieces }) => ({ number, sum, pieces: pieces.map((piece) => piece.size) }));
      assert.deepEqual(printedWholes(minimum.report), planned);
    }
  });
});

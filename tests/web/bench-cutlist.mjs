#!/usr/bin/env node
// The cut list's benchmark (not a test: it prints figures and judges nothing by its exit code):
//   node tests/web/bench-cutlist.mjs [--runs N]
// - a 50-part cut list with three stock lengths, as 50 pieces (16 part rows) and as 50 part rows
//   (about 125 pieces): from Calculate to the plan on screen on a first visit (the solver's module
//   loaded then) and once it is loaded;
// - the solver on the benchmark's cut lists: spaltwerk-batch's whole process and the module's
//   call in node and in chromium's worker (a call also writes the lines, JSON, SVG and
//   printout), as medians and as ratios.
// Targets: under 1.5 s on a first visit, under 300 ms after; within 3x native.

import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { FORM_FILE, blankCutList, blankRow, cutListJob } from '../../web/site/cutlist-job.js';
import { launchBrowser, openPage, serveSite } from './lib/browser.mjs';
import { median, medianTime } from './lib/jobs.mjs';
import { loadMinimum } from './lib/minimum.mjs';
import { BATCH, SITE } from './lib/paths.mjs';
import { randomSource } from './lib/random-jobs.mjs';

const runsAt = process.argv.indexOf('--runs');
const RUNS = runsAt > 0 ? Number(process.argv[runsAt + 1]) : 15;
const ms = (value) => `${value.toFixed(1)} ms`;

// A workshop's cut list: parts rows of lengths between 300 and 2900 with counts 1 to 4 (or as
// many rows as make pieces in all), three bought stock lengths with prices and, where asked, a
// few offcuts.
function benchCutList(seed, parts, { offcuts = 0, loss = '3', pieces = null } = {}) {
  const random = randomSource(seed);
  const form = blankCutList();
  form.lossPerCut = loss;
  form.trim = '10';
  form.remnant = '500';
  const stock = (row) => ({ ...blankRow('stock'), ...row });
  form.stock = [
    stock({ size: '6000', cost: '30', name: 'KVH 6 m' }),
    stock({ size: '5000', cost: '26', name: 'KVH 5 m' }),
    stock({ size: '4000', cost: '22', name: 'KVH 4 m' }),
    ...Array.from({ length: offcuts }, (_, i) => stock({ size: String(1500 + 300 * i), count: '1', name: `Rest ${i + 1}`, offcut: true })),
  ];
  form.parts = Array.from({ length: parts }, (_, i) => ({ ...blankRow('parts'), size: String(random.int(300, 2900)), count: String(random.int(1, 4)), name: `Teil ${i + 1}` }));
  if (pieces) {
    // Counts spread so that the rows hold that many pieces in all.
    let left = pieces - parts;
    form.parts.forEach((row, i) => {
      const count = i === parts - 1 ? left + 1 : Math.min(left, random.int(0, 4)) + 1;
      left -= count - 1;
      row.count = String(count);
    });
  }
  return cutListJob(form).json;
}

const FIFTY_PIECES = benchCutList(51, 16, { pieces: 50 });
const FIFTY_ROWS = benchCutList(50, 50);
const CUT_LISTS = [
  ['50 pieces in 16 rows, 3 stock lengths', FIFTY_PIECES],
  ['50 part rows, 3 stock lengths', FIFTY_ROWS],
  ['20 parts, offcuts', benchCutList(20, 20, { offcuts: 3 })],
  ['100 parts', benchCutList(100, 100, { loss: '4' })],
];

// spaltwerk-batch's whole process on the job, median of RUNS.
function nativeTime(json) {
  const folder = mkdtempSync(join(tmpdir(), 'spaltwerk-bench-'));
  try {
    writeFileSync(join(folder, FORM_FILE), json);
    const samples = [];
    for (let i = 0; i < RUNS; i += 1) {
      const start = process.hrtime.bigint();
      const run = spawnSync(BATCH, [join(folder, FORM_FILE)]);
      samples.push(Number(process.hrtime.bigint() - start) / 1e6);
      if (run.status !== 0) throw new Error(`spaltwerk-batch: exit ${run.status}: ${run.stderr}`);
    }
    return median(samples);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// From Calculate to the plan on screen for a cut list: on a first visit (fresh context, no copy
// of anything) and on three more Calculates of the same page; five visits.
async function toPlanTimes(browser, server, json) {
  const first = [];
  const after = [];
  for (let i = 0; i < 5; i += 1) {
    const { page, context } = await openPage(browser, server.url, { serviceWorkers: 'block' });
    await page.addInitScript((given) => {
      localStorage.setItem('spaltwerk.form', 'cutlist');
      const job = JSON.parse(given);
      const form = { lossPerCut: job.lossPerCut, trim: job.trim, remnant: job.remnant, text: '', stock: job.stock.map((row) => ({ count: '', cost: '', name: '', offcut: false, ...row })), parts: job.parts };
      localStorage.setItem('spaltwerk.cutlist', JSON.stringify(form));
    }, json);
    await page.goto(server.url);
    await page.waitForSelector(`#parts-rows tr:nth-child(${JSON.parse(json).parts.length})`);
    const toPlan = () =>
      page.evaluate(
        () =>
          new Promise((resolve) => {
            const before = performance.getEntriesByName('spaltwerk-cutlist').length;
            const start = performance.now();
            document.getElementById('cutlist-calculate').click();
            const wait = () => {
              if (performance.getEntriesByName('spaltwerk-cutlist').length > before) {
                // Until the plan is drawn.
                requestAnimationFrame(() => resolve(performance.now() - start));
              } else {
                setTimeout(wait, 2);
              }
            };
            wait();
          }),
      );
    first.push(await toPlan());
    for (let j = 0; j < 3; j += 1) after.push(await toPlan());
    const lines = await page.evaluate(() => document.getElementById('cutlist-lines').textContent);
    if (!lines) throw new Error('no plan on the page');
    await context.close();
  }
  return { first: median(first), after: median(after) };
}

async function browserFigures() {
  const browser = await launchBrowser();
  const server = await serveSite();
  try {
    const pieces = await toPlanTimes(browser, server, FIFTY_PIECES);
    const rows = await toPlanTimes(browser, server, FIFTY_ROWS);

    // The module's call in chromium's worker, timed inside the worker.
    const { page, context } = await openPage(browser, server.url, { serviceWorkers: 'block' });
    await page.goto(server.url);
    const worker = await page.evaluate(
      async ({ jobs, runs, fileName }) => {
        const w = new Worker('minimum-worker.js');
        let id = 0;
        const call = (jobJson) =>
          new Promise((resolve, reject) => {
            id += 1;
            w.onmessage = ({ data }) => (data.ok ? resolve(data.ms) : reject(new Error(data.error)));
            w.postMessage({ id, op: 'cutList', args: { jobJson, fileName, lang: 'D', date: '' } });
          });
        const times = {};
        for (const [name, json] of jobs) {
          for (let i = 0; i < 3; i += 1) await call(json);
          const samples = [];
          for (let i = 0; i < runs; i += 1) samples.push(await call(json));
          times[name] = samples.sort((a, b) => a - b)[Math.floor(samples.length / 2)];
        }
        w.terminate();
        return times;
      },
      { jobs: CUT_LISTS, runs: RUNS, fileName: FORM_FILE },
    );
    await context.close();
    return { pieces, rows, worker };
  } finally {
    await browser.close();
    await server.close();
  }
}

const solver = await loadMinimum(SITE);
if (!solver) {
  console.log('the site holds no solver (scripts/web.sh builds it): no figures');
  process.exit(0);
}
const native = Object.fromEntries(CUT_LISTS.map(([name, json]) => [name, nativeTime(json)]));
const inNode = Object.fromEntries(
  CUT_LISTS.map(([name, json]) => [name, medianTime(() => solver.cutList(json, FORM_FILE, 'D'), { warmups: 3, runs: RUNS })]),
);
const browser = await browserFigures();

console.log(`\nThe cut list's plan, median of ${RUNS} (native: spaltwerk-batch's whole process, text; the module's call also writes the JSON, SVG and printout)\n`);
console.log('| cut list | native process | wasm in node | wasm in chromium\'s worker | chromium / native |');
console.log('|---|---|---|---|---|');
let worst = 0;
for (const [name] of CUT_LISTS) {
  const ratio = browser.worker[name] / native[name];
  worst = Math.max(worst, ratio);
  console.log(`| ${name} | ${ms(native[name])} | ${ms(inNode[name])} | ${ms(browser.worker[name])} | ${ratio.toFixed(2)}× |`);
}
console.log('\n| | figure | target |');
console.log('|---|---|---|');
for (const [what, figures] of [['50 pieces, 3 stock lengths', browser.pieces], ['50 part rows, 3 stock lengths', browser.rows]]) {
  console.log(`| ${what}: Calculate to plan, first visit (median of 5) | ${ms(figures.first)} | < 1500 ms |`);
  console.log(`| the same once the module is loaded (median of 15) | ${ms(figures.after)} | < 300 ms |`);
}
console.log(`| the solver in chromium against native, worst cut list | ${worst.toFixed(2)}× | ≤ 3× |`);

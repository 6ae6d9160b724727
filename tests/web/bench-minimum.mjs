#!/usr/bin/env node
// The minimum solver's benchmark (not a test: it prints figures and judges nothing by its exit
// code):
//   node tests/web/bench-minimum.mjs [--runs N]
// - the fewest wholes on bench/jobs' heavy jobs and a few golden ones: spaltwerk-batch --minimum
//   natively (the whole process; and findMinimumPlan alone, by minimum_survey where the build
//   has it), the solver's module in node and in chromium's worker (a call takes the window's
//   plan from the engine's answer and writes both plans' JSON, the minimum's diagram and its
//   printout);
//   whether the plans are identical;
// - the module's load: from a new worker to its first answer, over the network (first use) and
//   from the browser's copy, and in node from its bytes;
// - what it transfers, compressed as the server sends it, and that a first calculation's plan
//   comes before any of it is asked for;
// - a heavy job's address to its plan and to its minimum on screen, on a first visit.
// Targets: identical plans, chromium within 4x native, the module at most 1.2 MB compressed and
// loaded only on demand.

import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { jobAddress } from '../../web/site/address.js';
import { SOLVER_FILES } from '../../web/build-site.mjs';
import { launchBrowser, openPage, serveSite, solverAnswered } from './lib/browser.mjs';
import { loadEngine } from './lib/engine.mjs';
import { NO_SOLVER, hasSolver, loadMinimum } from './lib/minimum.mjs';
import { minimumDifferences } from './lib/native.mjs';
import { BATCH, GOLDEN, HEAVY, SITE } from './lib/paths.mjs';
import { median, medianTime } from './lib/jobs.mjs';

if (!hasSolver(SITE)) {
  console.log(`bench-minimum: nothing to measure: ${NO_SOLVER}`);
  process.exit(0);
}

const runsAt = process.argv.indexOf('--runs');
const RUNS = runsAt > 0 ? Number(process.argv[runsAt + 1]) : 15;
const ms = (value) => (value === undefined ? '–' : `${value.toFixed(1)} ms`);
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;

const read = (folder, name) => ({ name: name.replace(/\.job$/, ''), file: join(folder, name), text: readFileSync(join(folder, name), 'utf8') });
const jobs = [
  ...readdirSync(HEAVY).filter((name) => name.endsWith('.job')).sort().map((name) => read(HEAVY, name)),
  ...['minimum_fewer_wholes.job', 'minimum_bound_not_tight.job', 'diagram_twelve_wholes.job'].map((name) => read(GOLDEN, name)),
];
const TINY = join(GOLDEN, 'tie_break_last_rest.job');

// spaltwerk-batch --minimum's wall time, median of RUNS (after one to warm the caches).
function nativeWall(file) {
  spawnSync(BATCH, ['--minimum', file]);
  const samples = [];
  for (let i = 0; i < RUNS; i += 1) {
    const start = process.hrtime.bigint();
    spawnSync(BATCH, ['--minimum', file]);
    samples.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  return median(samples);
}

// findMinimumPlan alone, median of RUNS, where the build has minimum_survey (one line a job
// file: "FILE ... ms=  1.23").
function solverAlone() {
  // Beside the spaltwerk-batch measured: build/tools/ and build/bench/.
  const survey = join(dirname(BATCH), '..', 'bench', 'minimum_survey');
  if (!existsSync(survey)) return null;
  const files = jobs.flatMap((job) => Array(RUNS).fill(job.file));
  const run = spawnSync(survey, files, { encoding: 'utf8', maxBuffer: 1 << 26 });
  const samples = new Map();
  for (const line of run.stdout.split('\n')) {
    const found = /^(\S+\.job) .* ms=\s*([\d.]+)$/.exec(line);
    if (found) samples.set(found[1], [...(samples.get(found[1]) ?? []), Number(found[2])]);
  }
  return Object.fromEntries(jobs.map((job) => [job.name, samples.has(job.file) ? median(samples.get(job.file)) : undefined]));
}

async function nodeFigures() {
  const start = performance.now();
  const solver = await loadMinimum(SITE);
  const load = performance.now() - start;
  const times = {};
  const identical = {};
  for (const job of jobs) {
    identical[job.name] = minimumDifferences(solver.minimum(job.text, 'D'), job.text, 'D');
    const handOver = solver.handOver(job.text, 'D');
    times[job.name] = medianTime(() => solver.minimumText(handOver, 'D'), { warmups: 3, runs: RUNS });
  }
  return { load, times, identical };
}

// In the page: a worker of the solver's, its load to the first answer (a tiny job), then each
// job's call as timed inside the worker.
function inWorker(page, list, runs, tiny) {
  return page.evaluate(
    async ({ jobs: given, runs: count, tiny }) => {
      const started = performance.now();
      const w = new Worker('minimum-worker.js');
      let id = 0;
      const call = (handOver) =>
        new Promise((resolve, reject) => {
          const mine = (id += 1);
          w.addEventListener('message', function answer({ data }) {
            if (data.id !== mine) return;
            w.removeEventListener('message', answer);
            if (data.ok) resolve(data);
            else reject(new Error(data.error));
          });
          w.postMessage({ id: mine, op: 'minimum', args: { handOver, lang: 'D', date: '' } });
        });
      await call(tiny);
      const load = performance.now() - started;
      const times = {};
      const first = {};
      for (const job of given) {
        first[job.name] = (await call(job.handOver)).ms;
        for (let i = 0; i < 2; i += 1) await call(job.handOver);
        const samples = [];
        for (let i = 0; i < count; i += 1) samples.push((await call(job.handOver)).ms);
        samples.sort((a, b) => a - b);
        times[job.name] = samples[Math.floor(samples.length / 2)];
      }
      w.terminate();
      return { load, times, first };
    },
    { jobs: list, runs, tiny },
  );
}

// The module's load alone, to its first answer: over the network in a fresh context, then
// again from the browser's own copy in the same page.
function loads(page, tiny) {
  return page.evaluate(async (handOver) => {
    const once = () =>
      new Promise((resolve, reject) => {
        const started = performance.now();
        const w = new Worker('minimum-worker.js');
        w.onmessage = ({ data }) => {
          w.terminate();
          if (data.ok) resolve(performance.now() - started);
          else reject(new Error(data.error));
        };
        w.postMessage({ id: 1, op: 'minimum', args: { handOver, lang: 'D', date: '' } });
      });
    return { network: await once(), cached: await once() };
  }, tiny);
}

async function browserFigures() {
  const browser = await launchBrowser();
  const sent = [];
  const server = await serveSite(SITE, ({ path, bytes, status }) => sent.push({ file: path.replace(/[#?].*/, '').replace(/^\//, ''), bytes, status }));
  const engine = await loadEngine(SITE);
  // What the engine's worker hands the solver's for a job's plan, as the page passes it on.
  const handOverOf = (jobText) => JSON.stringify(engine.calculate(jobText, 'D').handOver);
  const tiny = handOverOf(readFileSync(TINY, 'utf8'));
  try {
    const loadTimes = { network: [], cached: [] };
    for (let i = 0; i < 5; i += 1) {
      const { page, context } = await openPage(browser, server.url, { serviceWorkers: 'block' });
      await page.goto(server.url);
      const { network, cached } = await loads(page, tiny);
      loadTimes.network.push(network);
      loadTimes.cached.push(cached);
      await context.close();
    }

    let opened = await openPage(browser, server.url, { serviceWorkers: 'block' });
    await opened.page.goto(server.url);
    const worker = await inWorker(opened.page, jobs.map(({ name, text }) => ({ name, handOver: handOverOf(text) })), RUNS, tiny);
    await opened.context.close();

    // A first visit to a heavy job's address: the plan, then the minimum on screen; what was
    // sent before the plan came, and the solver's bytes after.
    const heaviest = jobs.find((job) => job.name === 'heavy_10_types');
    const address = `${server.url}${jobAddress(engine.readJob(heaviest.text).fields, 'D')}`;
    const toPlan = [];
    const toMinimum = [];
    const askedAfterPlan = [];
    for (let i = 0; i < 5; i += 1) {
      sent.length = 0;
      const { page, context } = await openPage(browser, server.url, { serviceWorkers: 'block' });
      let asked = null;
      page.on('request', (request) => {
        if (asked === null && /minimum-worker\.js$/.test(request.url())) asked = Date.now();
      });
      await solverAnswered(page, () => page.goto(address), { fresh: true });
      const [plan, minimum, origin] = await page.evaluate(() => [
        ...['spaltwerk-answer', 'spaltwerk-minimum'].map((name) => performance.getEntriesByName(name)[0].startTime),
        performance.timeOrigin,
      ]);
      toPlan.push(plan);
      toMinimum.push(minimum);
      askedAfterPlan.push(asked - (origin + plan));
      await context.close();
    }
    const solverSent = SOLVER_FILES.map((file) => sent.filter((entry) => entry.file === file && entry.status === 200).reduce((sum, entry) => sum + entry.bytes, 0));
    return {
      load: { network: median(loadTimes.network), cached: median(loadTimes.cached) },
      worker,
      toPlan: median(toPlan),
      toMinimum: median(toMinimum),
      solverSent,
      askedAfterPlan: askedAfterPlan.sort((a, b) => a - b),
    };
  } finally {
    await browser.close();
    await server.close();
  }
}

const native = Object.fromEntries(jobs.map((job) => [job.name, nativeWall(job.file)]));
const alone = solverAlone();
const inNode = await nodeFigures();
const browser = await browserFigures();
const gzipped = SOLVER_FILES.map((file) => gzipSync(readFileSync(join(SITE, file)), { level: 9 }).length);
const raw = SOLVER_FILES.map((file) => readFileSync(join(SITE, file)).length);

console.log(`\nThe fewest wholes, median of ${RUNS} (native: spaltwerk-batch --minimum's whole process, and findMinimumPlan alone; wasm: one call of spaltwerk_minimum, timed inside node or chromium's worker after warming up, and the first call in a fresh worker)\n`);
console.log('| job | native process | native findMinimumPlan | wasm in node | wasm in chromium | its first call | chromium / native process | identical |');
console.log('|---|---|---|---|---|---|---|---|');
let worst = 0;
for (const job of jobs) {
  const chromium = browser.worker.times[job.name];
  const ratio = chromium / native[job.name];
  worst = Math.max(worst, ratio);
  const same = inNode.identical[job.name].length === 0 ? 'yes' : `no: ${inNode.identical[job.name].join('; ')}`;
  console.log(`| ${job.name} | ${ms(native[job.name])} | ${ms(alone?.[job.name])} | ${ms(inNode.times[job.name])} | ${ms(chromium)} | ${ms(browser.worker.first[job.name])} | ${ratio.toFixed(2)}× | ${same} |`);
}
const allSame = jobs.every((job) => inNode.identical[job.name].length === 0);
console.log('\n| | figure | target |');
console.log('|---|---|---|');
console.log(`| plans identical to spaltwerk-batch --minimum (lines, JSON, SVG, bound, proof, the window's JSON) | ${allSame ? 'all' : 'NOT all'} of ${jobs.length} jobs | all |`);
console.log(`| chromium against the native process, worst job | ${worst.toFixed(2)}× | ≤ 4× |`);
console.log(`| the module, compressed (gzip -9) | ${kb(gzipped[0] + gzipped[1])} (${SOLVER_FILES[0]} ${kb(gzipped[0])}, ${SOLVER_FILES[1]} ${kb(gzipped[1])}; ${kb(raw[0] + raw[1])} uncompressed) | ≤ 1.2 MB |`);
console.log(`| the module as the server sent it on a first visit | ${kb(browser.solverSent[0] + browser.solverSent[1])} | |`);
console.log(`| its worker asked for after the plan was on screen, in 5 first visits | ${browser.askedAfterPlan.map((t) => ms(t)).join(', ')} | after (> 0) |`);
console.log(`| load to its first answer in chromium, over the network / from the browser's copy (median of 5) | ${ms(browser.load.network)} / ${ms(browser.load.cached)} | |`);
console.log(`| load in node, from its bytes | ${ms(inNode.load)} | |`);
console.log(`| heavy_10_types' address to the plan / to the minimum on screen, first visit (median of 5) | ${ms(browser.toPlan)} / ${ms(browser.toMinimum)} | |`);

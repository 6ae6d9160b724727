#!/usr/bin/env node
// The page's benchmark (not a test: it prints figures and judges nothing by its exit code):
//   node tests/web/bench.mjs [--runs N]
// - the engine on bench/jobs' heavy jobs: native (Google Benchmark's engine_benchmark, or
//   spaltwerk-batch where that is not built), the WebAssembly module in node, and in chromium's
//   worker; a call of the module also writes the diagram, the report and its JSON;
// - from opening a job's address to the plan on screen, first visit and with the service
//   worker's copy, served from this machine;
// - what a first calculation transfers, compressed as the server sends it.
// Targets: at most 3x native in the browser, at most 1 s to the plan, at most 250 KB.

import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';

import { jobAddress } from '../../web/site/address.js';
import { answered, eventually, launchBrowser, openPage, serveSite } from './lib/browser.mjs';
import { loadEngine } from './lib/engine.mjs';
import { hasSolver } from './lib/minimum.mjs';
import { BATCH, HEAVY, ROOT, SITE } from './lib/paths.mjs';
import { median, medianTime } from './lib/jobs.mjs';

const runsAt = process.argv.indexOf('--runs');
const RUNS = runsAt > 0 ? Number(process.argv[runsAt + 1]) : 20;
const ms = (value) => (value === undefined ? '–' : `${value.toFixed(2)} ms`);

const jobs = readdirSync(HEAVY)
  .filter((name) => name.endsWith('.job'))
  .sort()
  .map((name) => ({ name: name.replace(/\.job$/, ''), text: readFileSync(join(HEAVY, name), 'utf8') }));

// The whole program on a job, less what starting it on a tiny job costs: minimum of RUNS.
function batchTimes(args) {
  const wall = (file) => {
    const samples = [];
    for (let i = 0; i < RUNS; i += 1) {
      const start = process.hrtime.bigint();
      spawnSync(BATCH, [...args, file]);
      samples.push(Number(process.hrtime.bigint() - start) / 1e6);
    }
    return Math.min(...samples);
  };
  const start = wall(join(ROOT, 'tests', 'golden', 'tie_break_last_rest.job'));
  return Object.fromEntries(jobs.map((job) => [job.name, Math.max(0, wall(join(HEAVY, `${job.name}.job`)) - start)]));
}

// The engine alone: Google Benchmark's figures where build/ has engine_benchmark.
function engineTimes() {
  const benchmark = join(ROOT, 'build', 'bench', 'engine_benchmark');
  if (!existsSync(benchmark)) return null;
  const run = spawnSync(benchmark, ['--benchmark_filter=^Calculate/', '--benchmark_format=json'], { encoding: 'utf8', maxBuffer: 1 << 26 });
  const times = {};
  for (const entry of JSON.parse(run.stdout).benchmarks) {
    const factor = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 }[entry.time_unit];
    times[entry.name.replace('Calculate/', '')] = entry.real_time * factor;
  }
  return times;
}

async function nodeTimes() {
  const engine = await loadEngine(SITE);
  const times = {};
  for (const job of jobs) {
    times[job.name] = medianTime(() => engine.calculateText(job.text, 'D'), { warmups: 10, runs: RUNS });
  }
  return times;
}

async function browserFigures() {
  const browser = await launchBrowser();
  const server = await serveSite();
  try {
    // The engine in chromium's worker, timed inside the worker around each call.
    let opened = await openPage(browser, server.url);
    await opened.page.goto(server.url);
    const worker = await opened.page.evaluate(
      async ({ jobs: list, runs }) => {
        const w = new Worker('worker.js');
        let id = 0;
        const call = (jobText) =>
          new Promise((resolve, reject) => {
            const mine = (id += 1);
            w.addEventListener('message', function answer({ data }) {
              if (data.id !== mine) return;
              w.removeEventListener('message', answer);
              if (data.ok) resolve(data.ms);
              else reject(new Error(data.error));
            });
            w.postMessage({ id: mine, op: 'calculate', args: { jobText, lang: 'D' } });
          });
        const times = {};
        for (const job of list) {
          for (let i = 0; i < 10; i += 1) await call(job.text);
          const samples = [];
          for (let i = 0; i < runs; i += 1) samples.push(await call(job.text));
          samples.sort((a, b) => a - b);
          times[job.name] = samples[Math.floor(samples.length / 2)];
        }
        w.terminate();
        return times;
      },
      { jobs, runs: RUNS },
    );
    await opened.context.close();

    // Address to plan: a first visit, then again from the service worker's copy.
    const heaviest = jobs[jobs.length - 1];
    const engine = await loadEngine(SITE);
    const addressOf = (origin, job) => `${origin}${jobAddress(engine.readJob(job.text).fields, 'D')}`;
    const toPlan = (page) => page.evaluate(() => performance.getEntriesByName('spaltwerk-answer')[0].startTime);
    const cold = [];
    const warm = [];
    for (let i = 0; i < 5; i += 1) {
      const { page, context } = await openPage(browser, server.url);
      await answered(page, () => page.goto(addressOf(server.url, heaviest)), { fresh: true });
      cold.push(await toPlan(page));
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      // The minimum solver loads after the plan: its compiling and the service worker's copy of
      // it are let finish, or they would run into the next visit's figure.
      const solverDone = async () => {
        if (!hasSolver(SITE)) return;
        await page.waitForFunction(() => performance.getEntriesByName('spaltwerk-minimum').length > 0, null, { timeout: 60000 });
        await eventually(() => page.evaluate(async () => Boolean(await caches.match('spaltwerk-minimum.wasm'))), { what: 'the solver kept' });
      };
      await solverDone();
      await page.goto('about:blank');
      await answered(page, () => page.goto(addressOf(server.url, heaviest)), { fresh: true });
      warm.push(await toPlan(page));
      await solverDone();
      await context.close();
    }

    // What a first calculation transfers, counted by a server of its own as it sends it; no
    // service worker, whose copy of every file is for later visits, and not the minimum solver,
    // which the page asks for only once the plan is on screen (tests/web/bench-minimum.mjs).
    const transfer = [];
    const afterPlan = /^\/(minimum-worker\.js|spaltwerk-minimum\.(js|wasm))$/;
    const counting = await serveSite(SITE, ({ path, bytes }) => {
      const file = path.replace(/#.*/, '');
      if (!afterPlan.test(file)) transfer.push({ file, bytes });
    });
    try {
      const { page, context } = await openPage(browser, counting.url, { serviceWorkers: 'block' });
      await answered(page, () => page.goto(addressOf(counting.url, heaviest)), { fresh: true });
      await context.close();
    } finally {
      await counting.close();
    }
    if (process.env.SPALTWERK_BENCH_SAMPLES) console.log({ cold, warm });
    return { worker, cold: median(cold), warm: median(warm), transfer };
  } finally {
    await browser.close();
    await server.close();
  }
}

// The engine alone in WebAssembly, timed inside the module (build-web's
// spaltwerk-engine-timing, which the site does not carry): engine_benchmark's work.
async function engineAloneTimes() {
  const file = join(ROOT, 'build-web', 'web', 'spaltwerk-engine-timing');
  if (!existsSync(`${file}.js`)) return null;
  const require = createRequire(import.meta.url);
  const module = await require(`${file}.js`)({ wasmBinary: readFileSync(`${file}.wasm`) });
  const time = module.cwrap('spaltwerk_calculate_milliseconds', 'number', ['string', 'number']);
  return Object.fromEntries(jobs.map((job) => {
    time(job.text, 10);
    return [job.name, time(job.text, RUNS)];
  }));
}

const inEngine = engineTimes();
const batch = batchTimes(['--format', 'svg']);
const inNode = await nodeTimes();
const engineAlone = await engineAloneTimes();
const browser = await browserFigures();

console.log(`\nA heavy job's calculation, median of ${RUNS} (the module's call also writes the diagram, the report and its JSON; native: the engine alone by engine_benchmark, and spaltwerk-batch --format svg less its start)\n`);
console.log('| job | native engine | native batch, SVG | wasm in node | wasm in chromium | chromium / native engine | chromium / native batch |');
console.log('|---|---|---|---|---|---|---|');
let worst = 0;
let worstAlone = 0;
for (const job of jobs) {
  const engineRatio = inEngine ? browser.worker[job.name] / inEngine[job.name] : undefined;
  const batchRatio = browser.worker[job.name] / batch[job.name];
  worst = Math.max(worst, batchRatio);
  console.log(`| ${job.name} | ${ms(inEngine?.[job.name])} | ${ms(batch[job.name])} | ${ms(inNode[job.name])} | ${ms(browser.worker[job.name])} | ${engineRatio === undefined ? '–' : `${engineRatio.toFixed(2)}×`} | ${batchRatio.toFixed(2)}× |`);
}
if (engineAlone && inEngine) {
  console.log('\nThe engine alone, median of ' + RUNS + ': natively (engine_benchmark) and in WebAssembly under node, timed inside the module\n');
  console.log('| job | native | wasm in node | wasm / native |');
  console.log('|---|---|---|---|');
  for (const job of jobs) {
    const ratio = engineAlone[job.name] / inEngine[job.name];
    worstAlone = Math.max(worstAlone, ratio);
    console.log(`| ${job.name} | ${ms(inEngine[job.name])} | ${ms(engineAlone[job.name])} | ${ratio.toFixed(2)}× |`);
  }
}
const bytes = browser.transfer.reduce((sum, f) => sum + f.bytes, 0);
console.log('\nWhat a first calculation transfers (bodies as sent, gzip)\n');
console.log('| file | bytes |');
console.log('|---|---|');
for (const f of [...browser.transfer].sort((a, b) => b.bytes - a.bytes)) console.log(`| ${f.file} | ${f.bytes} |`);
console.log('\n| | figure | target |');
console.log('|---|---|---|');
console.log(`| transfer for a first calculation | ${(bytes / 1024).toFixed(1)} KB in ${browser.transfer.length} requests | ≤ 250 KB |`);
console.log(`| address to plan, first visit (median of 5) | ${ms(browser.cold)} | ≤ 1000 ms |`);
console.log(`| address to plan, from the service worker (median of 5) | ${ms(browser.warm)} | ≤ 1000 ms |`);
console.log(`| a module call in chromium against native batch with SVG, worst job | ${worst.toFixed(2)}× | ≤ 3× |`);
if (worstAlone) console.log(`| the engine alone in WebAssembly against native, worst job | ${worstAlone.toFixed(2)}× | ≤ 3× |`);

// Job files as the page reads them (UTF-8 text; bytes that are no UTF-8 become U+FFFD), and
// medians of timed runs, for the tests and the benchmarks alike.

import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';

import { GOLDEN, HEAVY } from './paths.mjs';

// [name, text] of every .job file of a folder, by name.
export const jobFiles = (folder) =>
  readdirSync(folder)
    .filter((name) => name.endsWith('.job'))
    .sort()
    .map((name) => [name, readFileSync(join(folder, name), 'utf8')]);

// Every golden and heavy job, each as [label, text].
export const goldenAndHeavyJobs = () => [
  ...jobFiles(GOLDEN).map(([name, text]) => [`golden ${name}`, text]),
  ...jobFiles(HEAVY).map(([name, text]) => [`heavy ${name}`, text]),
];

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The median time of runs calls of run(), in milliseconds, after warmups calls that are not
// timed.
export function medianTime(run, { warmups, runs }) {
  for (let i = 0; i < warmups; i += 1) run();
  const samples = [];
  for (let i = 0; i < runs; i += 1) {
    const start = performance.now();
    run();
    samples.push(performance.now() - start);
  }
  return median(samples);
}

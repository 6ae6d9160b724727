// The engine's WebAssembly module, loaded in node as the page's worker loads it.

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

import { callThroughHeap } from './heap-call.mjs';

const require = createRequire(import.meta.url);

export async function loadEngine(site) {
  const createSpaltwerkEngine = require(join(site, 'spaltwerk-engine.js'));
  // The module's own loader would fetch the .wasm, which node cannot do from a file path.
  const module = await createSpaltwerkEngine({ wasmBinary: readFileSync(join(site, 'spaltwerk-engine.wasm')) });
  const calculate = (...values) => callThroughHeap(module, 'spaltwerk_calculate', values);
  const readJob = (jobText) => callThroughHeap(module, 'spaltwerk_read_job', [jobText]);
  const version = () => callThroughHeap(module, 'spaltwerk_version', []);
  return {
    // date: the printout's, as the page passes it.
    calculateText: (jobText, lang, date = '') => calculate(jobText, lang, date),
    calculate: (jobText, lang, date = '') => JSON.parse(calculate(jobText, lang, date)),
    readJob: (jobText) => JSON.parse(readJob(jobText)),
    version: () => JSON.parse(version()),
  };
}

// The solver's WebAssembly module (the fewest wholes, cut lists), loaded in node as the page's
// solver workers load it; null where the site was built without it.

import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

import { loadEngine } from './engine.mjs';
import { callThroughHeap } from './heap-call.mjs';

const require = createRequire(import.meta.url);

export const hasSolver = (site) => existsSync(join(site, 'spaltwerk-minimum.wasm'));

export const NO_SOLVER =
  'the site holds no minimum solver (built without -DSPALTWERK_COINOR_WASM; scripts/web.sh builds it)';

export async function loadMinimum(site) {
  if (!hasSolver(site)) return null;
  const engine = await loadEngine(site);
  const createSpaltwerkMinimum = require(join(site, 'spaltwerk-minimum.js'));
  const module = await createSpaltwerkMinimum({ wasmBinary: readFileSync(join(site, 'spaltwerk-minimum.wasm')) });
  const minimum = (...values) => callThroughHeap(module, 'spaltwerk_minimum', values);
  const cutList = (...values) => callThroughHeap(module, 'spaltwerk_cut_list', values);
  const cutListFiles = (...values) => callThroughHeap(module, 'spaltwerk_cut_list_files', values);
  return {
    // The fewest wholes as the page finds them: the engine's module calculates the window's plan
    // and hands it over to the solver's; the engine's answer where it has no plan.
    minimum: (jobText, lang, date = '') => {
      const window = engine.calculate(jobText, lang, date);
      return window.result === 'plan' ? JSON.parse(minimum(JSON.stringify(window.handOver), lang, date)) : window;
    },
    // The solver's call alone, on what the engine's answer for the job hands over.
    handOver: (jobText, lang) => JSON.stringify(engine.calculate(jobText, lang).handOver),
    minimumText: (handOver, lang, date = '') => minimum(handOver, lang, date),
    // A cut list's JSON job named fileName (in the module's messages), as the page plans it;
    // rackFrom: where the rack's offcuts begin in its stock (an index as text, '' for none),
    // rackAdded: the date the rack's new offcuts are marked with.
    cutList: (jobJson, fileName, lang, date = '', rackFrom = '', rackAdded = '') =>
      JSON.parse(cutList(jobJson, fileName, lang, date, rackFrom, rackAdded)),
    // A cut list file (kind json, parts or stock; its content a text or its bytes) read, and the
    // files written from it.
    cutListFiles: (content, kind, fileName, lang) => JSON.parse(cutListFiles(content, kind, fileName, lang)),
  };
}

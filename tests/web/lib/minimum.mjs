// The minimum solver's WebAssembly module, loaded in node as the page's second worker loads it;
// null where the site was built without it.

import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

const require = createRequire(import.meta.url);

export const hasSolver = (site) => existsSync(join(site, 'spaltwerk-minimum.wasm'));

export const NO_SOLVER =
  'the site holds no minimum solver (built without -DSPALTWERK_COINOR_WASM; scripts/web.sh builds it)';

export async function loadMinimum(site) {
  if (!hasSolver(site)) return null;
  const createSpaltwerkMinimum = require(join(site, 'spaltwerk-minimum.js'));
  const module = await createSpaltwerkMinimum({ wasmBinary: readFileSync(join(site, 'spaltwerk-minimum.wasm')) });
  const minimum = module.cwrap('spaltwerk_minimum', 'string', ['string', 'string', 'string']);
  return {
    minimumText: (jobText, lang, date = '') => minimum(jobText, lang, date),
    minimum: (jobText, lang, date = '') => JSON.parse(minimum(jobText, lang, date)),
  };
}

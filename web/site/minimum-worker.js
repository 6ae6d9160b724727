// Runs the minimum solver's WebAssembly module (COIN-OR inside, ten times the engine's size) off
// the page's thread. The page starts this worker only once a plan is on screen, so that the
// first calculation never waits for it. The protocol is worker.js's: { id, op: 'minimum', args:
// { jobText, lang, date } } in, { id, ok, value, ms } or { id, ok: false, error, loading } out;
// loading says that the module itself could not be had (no network on a first visit, too
// little memory), not the job.
'use strict';

let solver = null;

function load() {
  solver ??= (async () => {
    importScripts('spaltwerk-minimum.js');
    const module = await createSpaltwerkMinimum();
    return module.cwrap('spaltwerk_minimum', 'string', ['string', 'string', 'string']);
  })();
  return solver;
}

const failure = (error) => String((error && error.message) || error);

self.onmessage = async ({ data }) => {
  const { id, op, args = {} } = data;
  let minimum;
  try {
    minimum = await load();
  } catch (error) {
    self.postMessage({ id, ok: false, error: failure(error), loading: true });
    self.close();
    return;
  }
  try {
    if (op !== 'minimum') throw new Error(`unknown request "${op}"`);
    const start = performance.now();
    const text = minimum(String(args.jobText), args.lang === 'E' ? 'E' : 'D', String(args.date ?? ''));
    const ms = performance.now() - start;
    self.postMessage({ id, ok: true, value: JSON.parse(text), ms });
  } catch (error) {
    self.postMessage({ id, ok: false, error: failure(error) });
    // After a failure the module's memory is not to be trusted: the page starts a fresh worker.
    self.close();
  }
};

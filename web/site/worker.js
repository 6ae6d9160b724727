// Runs the engine's WebAssembly module off the page's thread, so that the page never freezes.
// Requests are answered one at a time, in the order they came: { id, op, args } in,
// { id, ok, value, ms } or { id, ok: false, error } out.
'use strict';

const engine = (async () => {
  importScripts('spaltwerk-engine.js');
  const module = await createSpaltwerkEngine();
  const wrap = (name, argTypes) => module.cwrap(name, 'string', argTypes);
  return {
    calculate: wrap('spaltwerk_calculate', ['string', 'string', 'string']),
    readJob: wrap('spaltwerk_read_job', ['string']),
    version: wrap('spaltwerk_version', []),
  };
})();

function answer(api, op, args) {
  switch (op) {
    case 'calculate':
      return api.calculate(String(args.jobText), args.lang === 'E' ? 'E' : 'D', String(args.date ?? ''));
    case 'readJob':
      return api.readJob(String(args.jobText));
    case 'version':
      return api.version();
    default:
      throw new Error(`unknown request "${op}"`);
  }
}

self.onmessage = async ({ data }) => {
  const { id, op, args } = data;
  try {
    const api = await engine;
    const start = performance.now();
    const text = answer(api, op, args ?? {});
    const ms = performance.now() - start;
    self.postMessage({ id, ok: true, value: JSON.parse(text), ms });
  } catch (error) {
    self.postMessage({ id, ok: false, error: String((error && error.message) || error) });
    // After a failure the module's memory is not to be trusted: the page starts a fresh worker.
    self.close();
  }
};

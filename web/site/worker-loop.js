// The one loop of the page's workers: a WebAssembly module whose C entry points answer in JSON,
// run off the page's thread so that the page never freezes. Requests are answered one at a time,
// in the order they came: { id, op, args } in, { id, ok: true, value, ms } or { id, ok: false,
// error, loading } out; loading says that the module itself could not be had (no network on a
// first visit, too little memory), not the request. After a failure the worker closes itself,
// since the module's memory is not to be trusted: the page starts a fresh one.
'use strict';

importScripts('heap-call.js');

// script: the module's loader; factory: the function it defines; calls: by op, the entry
// point's name and the texts or bytes it takes from a request's args.
// eslint-disable-next-line no-unused-vars
function serveModule(script, factory, calls) {
  const entries = (async () => {
    importScripts(script);
    const module = await self[factory]();
    return Object.fromEntries(
      Object.entries(calls).map(([op, [name, values]]) => [op, (args) => callThroughHeap(module, name, values(args))]),
    );
  })();
  // A failure to load is reported with the first request.
  entries.catch(() => {});

  const failure = (error) => String((error && error.message) || error);

  self.onmessage = async ({ data }) => {
    const { id, op, args } = data;
    let api;
    try {
      api = await entries;
    } catch (error) {
      self.postMessage({ id, ok: false, error: failure(error), loading: true });
      self.close();
      return;
    }
    try {
      if (!Object.hasOwn(api, op)) throw new Error(`unknown request "${op}"`);
      const start = performance.now();
      const text = api[op](args ?? {});
      const ms = performance.now() - start;
      self.postMessage({ id, ok: true, value: JSON.parse(text), ms });
    } catch (error) {
      self.postMessage({ id, ok: false, error: failure(error) });
      self.close();
    }
  };
}

// The texts of a request, each a string whatever came; a file's bytes as they came, so that its
// reader judges them; the language "E" or "D".
// eslint-disable-next-line no-unused-vars
const text = (value) => String(value ?? '');
// eslint-disable-next-line no-unused-vars
const textOrBytes = (value) => (value instanceof Uint8Array ? value : text(value));
// eslint-disable-next-line no-unused-vars
const language = (value) => (value === 'E' ? 'E' : 'D');

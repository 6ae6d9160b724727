// The page's side of an engine worker: requests as promises. A worker that fails is dropped and
// the next request starts a fresh one, so that one bad moment never leaves the page without an
// engine. The minimum solver's worker, started only when asked for, is a second client.

export class EngineClient {
  #url;
  #worker = null;
  #pending = new Map();
  #nextId = 1;
  // The workers that have answered at least once: a failure before that is one of loading.
  #answering = new WeakSet();

  // started: a worker of this url already started, to take over.
  constructor(url, started = null) {
    this.#url = url;
    if (started) this.#adopt(started);
  }

  // Starts the worker now, so that its module loads while the user types.
  start() {
    return this.#worker ?? this.#adopt(new Worker(this.#url));
  }

  #adopt(worker) {
    worker.onmessage = ({ data }) => this.#answered(worker, data);
    worker.onerror = (event) => {
      event.preventDefault();
      this.#fail(worker, event.message || 'the worker could not be started', !this.#answering.has(worker));
    };
    worker.onmessageerror = () => this.#fail(worker, 'an answer could not be read', false);
    this.#worker = worker;
    return worker;
  }

  // Whether a request is under way.
  get busy() {
    return this.#pending.size > 0;
  }

  // Ends the worker and whatever it is doing (its requests are rejected); the next request
  // starts a fresh one.
  stop() {
    if (this.#worker) this.#fail(this.#worker, 'stopped', false);
  }

  // Resolves to { value, ms }: the engine's answer and the time it took inside the worker. A
  // failure rejects with an Error whose loading says whether the worker's module could not be
  // had at all.
  call(op, args = {}) {
    const worker = this.start();
    const id = this.#nextId++;
    return new Promise((resolve, reject) => {
      this.#pending.set(id, { resolve, reject });
      worker.postMessage({ id, op, args });
    });
  }

  #answered(worker, { id, ok, value, ms, error, loading = false }) {
    this.#answering.add(worker);
    const request = this.#pending.get(id);
    if (!request) return;
    this.#pending.delete(id);
    if (ok) {
      request.resolve({ value, ms });
    } else {
      request.reject(Object.assign(new Error(error), { loading }));
      this.#fail(worker, error, loading);
    }
  }

  #fail(worker, reason, loading) {
    if (this.#worker !== worker) return;
    this.#worker = null;
    worker.terminate();
    for (const { reject } of this.#pending.values()) reject(Object.assign(new Error(reason), { loading }));
    this.#pending.clear();
  }
}

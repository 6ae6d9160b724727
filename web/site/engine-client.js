// The page's side of an engine worker: requests as promises. A worker that fails is dropped and
// the next request starts a fresh one, so that one bad moment never leaves the page without an
// engine. (The minimum solver's worker, loaded only when asked for, can be a second client.)

export class EngineClient {
  #url;
  #worker = null;
  #pending = new Map();
  #nextId = 1;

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
      this.#fail(worker, event.message || 'the engine could not be started');
    };
    worker.onmessageerror = () => this.#fail(worker, 'an answer could not be read');
    this.#worker = worker;
    return worker;
  }

  // Resolves to { value, ms }: the engine's answer and the time it took inside the worker.
  call(op, args = {}) {
    const worker = this.start();
    const id = this.#nextId++;
    return new Promise((resolve, reject) => {
      this.#pending.set(id, { resolve, reject });
      worker.postMessage({ id, op, args });
    });
  }

  #answered(worker, { id, ok, value, ms, error }) {
    const request = this.#pending.get(id);
    if (!request) return;
    this.#pending.delete(id);
    if (ok) {
      request.resolve({ value, ms });
    } else {
      request.reject(new Error(error));
      this.#fail(worker, error);
    }
  }

  #fail(worker, reason) {
    if (this.#worker !== worker) return;
    this.#worker = null;
    worker.terminate();
    for (const { reject } of this.#pending.values()) reject(new Error(reason));
    this.#pending.clear();
  }
}

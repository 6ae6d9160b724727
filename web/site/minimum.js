// The page's side of the minimum solver: its worker, started on the first search only, and what
// the page says of its answer. The solver runs after the window's plan is on screen and is
// stopped when that plan gives way (a new calculation, Change, Reset, another language): its
// worker then ends, since a search may take a second that the next one needs.

import { EngineClient } from './engine-client.js';

export class MinimumSolver {
  #client = new EngineClient('minimum-worker.js');
  #search = 0;

  // The solver's answer for the window's plan that the engine's answer handed over, or null
  // where stop() or a later search overtook this one. A failure rejects with the client's Error
  // (loading: the module could not be had).
  async find(handOver, lang, date) {
    this.stop();
    const search = this.#search;
    try {
      const { value } = await this.#client.call('minimum', { handOver: JSON.stringify(handOver), lang, date });
      // After a failure of its own the module's memory is not to be trusted: the next search
      // starts a fresh worker.
      if (value.result === 'internalError') this.#client.stop();
      return search === this.#search ? value : null;
    } catch (error) {
      if (search !== this.#search) return null;
      throw error;
    }
  }

  // Drops the search under way, if any, ending its worker.
  stop() {
    this.#search += 1;
    if (this.#client.busy) this.#client.stop();
  }
}

// How many wholes fewer than the window's the minimum plan has (0 where none).
export const fewerWholes = (answer) => answer.windowWholes - answer.minimum.wholes;

// What the page says of a plan answer: [text key, ...args] of texts.js.
export function verdict(answer) {
  const fewer = fewerWholes(answer);
  const { wholes } = answer.minimum;
  if (fewer > 0) {
    return answer.proven ? ['minimumFewer', fewer, wholes] : ['minimumFewerUnproven', fewer, wholes, answer.lowerBound];
  }
  return answer.proven ? ['minimumIsThis', answer.lowerBound] : ['minimumUnproven', answer.lowerBound];
}

// The service worker keeps the solver's module as it passes; on a first visit the module may
// have loaded before the service worker took over, so it is asked to fetch it for keeping (once
// a visit; from the browser's cache, as a rule). Called once the module has answered.
let solverKept = false;
export function keepSolver() {
  if (solverKept || !('serviceWorker' in navigator)) return;
  solverKept = true;
  navigator.serviceWorker.ready.then((registration) => registration.active?.postMessage('keep-solver')).catch(() => {});
}

// What the page shows of the fewest wholes beside the window's plan: the solver's search for the
// plan on screen, what it says of its answer (minimum-status), and the minimum plan's lines and
// diagram where it has fewer wholes. Which plan is seen, the page's showPlan decides.

import { showDiagram } from './diagram.js';
import { fewerWholes, keepSolver, verdict } from './minimum.js';
import { today } from './print.js';
import { message } from './texts.js';

// Resolves once the page has drawn what it was given (in a tab out of sight: once it is seen).
const afterPaint = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));

export class MinimumView {
  #solver;
  #ui;
  #lang;
  #onAnswer;
  // The search for the plan on screen: { status, answer, error }, status one of waiting (not
  // yet said), working, done, failed, stopped; null without one.
  #search = null;
  // The minimum plan's diagram on screen, as showDiagram gives it.
  diagram = null;

  // solver: the MinimumSolver, or null on a site without it; ui: { status, lines, diagram };
  // lang(): the page's language; onAnswer(): the solver's answer has been drawn.
  constructor(solver, ui, lang, onAnswer) {
    this.#solver = solver;
    this.#ui = ui;
    this.#lang = lang;
    this.#onAnswer = onAnswer;
  }

  #t(key, ...args) {
    return message(this.#lang(), [key, ...args]);
  }

  // The solver's answer, where it found a plan with fewer wholes than the window's; else null.
  get fewer() {
    const answer = this.#search?.answer;
    return answer && fewerWholes(answer) > 0 ? answer : null;
  }

  // The solver's answer for the plan on screen, once it came.
  get answer() {
    return this.#search?.answer ?? null;
  }

  showStatus() {
    const search = this.#search;
    let text = '';
    if (search?.status === 'working') text = this.#t('minimumWorking');
    if (search?.status === 'stopped') text = this.#t('minimumStopped');
    if (search?.status === 'done') text = message(this.#lang(), verdict(search.answer));
    if (search?.status === 'failed') {
      text = search.error.loading ? this.#t('minimumUnavailable') : this.#t('minimumFailed', search.error.message);
    }
    this.#ui.status.textContent = text;
    this.#ui.status.classList.toggle('error', search?.status === 'failed');
  }

  // Empties what the solver showed, and stops it.
  clear() {
    this.#solver?.stop();
    this.#search = null;
    this.#ui.lines.textContent = '';
    this.diagram = showDiagram(this.#ui.diagram, this.diagram, null);
    this.showStatus();
  }

  // Stops a search under way; where its plan stays on screen, the page says it was stopped.
  stop() {
    this.#solver?.stop();
    if (this.#search?.status === 'waiting' || this.#search?.status === 'working') this.#search.status = 'stopped';
  }

  // Looks for a plan with fewer wholes than the one just shown, once it is on screen: handOver is
  // what the engine's answer carries for the solver.
  async find(handOver) {
    if (!this.#solver) return;
    this.clear();
    const search = { status: 'waiting', answer: null, error: null };
    this.#search = search;
    const lang = this.#lang();
    const current = () => this.#search === search && search.status !== 'stopped';
    await afterPaint();
    if (!current()) return;
    const slow = setTimeout(() => {
      if (!current()) return;
      search.status = 'working';
      this.showStatus();
    }, 300);
    let value;
    try {
      value = await this.#solver.find(handOver, lang, today());
    } catch (error) {
      value = { result: 'failed', error };
    } finally {
      clearTimeout(slow);
    }
    if (value === null || !current()) return;
    if (value.result === 'plan') {
      keepSolver();
      search.status = 'done';
      search.answer = value;
      // Only a plan with fewer wholes is offered beside the window's.
      if (fewerWholes(value) > 0) {
        this.#ui.lines.textContent = value.minimum.lines.join('\n');
        this.diagram = showDiagram(this.#ui.diagram, this.diagram, value.minimum.svg, value.minimum.breaks, this.#t('minimumDiagramAlt', value.minimum.wholes));
      }
    } else {
      // The window's plan came, so the solver's calculation of the same job can only fail here.
      search.status = 'failed';
      search.error = value.error ?? new Error(value.message || value.result);
    }
    this.showStatus();
    this.#onAnswer();
    // For scripts and the benchmark: the solver's answer is on screen.
    performance.mark('spaltwerk-minimum');
  }
}

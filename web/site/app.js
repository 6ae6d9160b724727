// The page: the job form, the address, the engine worker's answers and their drawing, then the
// minimum solver's beside them. Whatever the engine gives back is shown as text (textContent, an
// <img> of the diagram): a job from an address, a file or a paste is data and never markup.

import { EngineClient } from './engine-client.js';
import {
  FIELD_NAMES,
  PART_NUMBERS,
  beyondJobLimit,
  blankJob,
  isBlank,
  isFilteredField,
  jobFileText,
  unwritableField,
  utf8Length,
} from './fields.js';
import { isCutListAddress, jobAddress, parseAddress } from './address.js';
import { MinimumSolver } from './minimum.js';
import { MinimumView } from './minimum-view.js';
import { buildPartRows } from './part-rows.js';
import { parsePastedParts } from './paste.js';
import { showDiagram } from './diagram.js';
import { download } from './download.js';
import { drawPrintout, today } from './print.js';
import { SOLVER } from './solver.js';
import { loadForm, loadJob, loadLanguage, saveForm, saveJob, saveLanguage } from './store.js';
import { textOfFile } from './text-file.js';
import { TEXTS, message } from './texts.js';

const byId = (id) => document.getElementById(id);
const form = byId('job');
buildPartRows(form.querySelector('.parts'));
const fields = Object.fromEntries(FIELD_NAMES.map((name) => [name, form.elements.namedItem(name)]));
const ui = {
  language: byId('language'),
  calculate: byId('calculate'),
  change: byId('change'),
  reset: byId('reset'),
  open: byId('open'),
  openFile: byId('open-file'),
  save: byId('save'),
  link: byId('link'),
  linkOutput: form.querySelector('.link-output'),
  linkField: byId('link-field'),
  notice: byId('notice'),
  summary: byId('summary'),
  message: byId('message'),
  lines: byId('lines'),
  diagram: byId('diagram'),
  planChoice: byId('plan-choice'),
  showWindow: byId('show-window'),
  showMinimum: byId('show-minimum'),
  minimumLines: byId('minimum-lines'),
  minimumDiagram: byId('minimum-diagram'),
  print: byId('print-button'),
  saveSvg: byId('save-svg'),
  saveJson: byId('save-json'),
  printout: byId('print'),
  version: byId('version'),
  tabs: { window: byId('tab-window'), cutlist: byId('tab-cutlist') },
  panels: { window: byId('window-panel'), cutlist: byId('cutlist-panel') },
};

const engine = new EngineClient('worker.js', window.spaltwerkEngineWorker);
// The cut list's form, loaded the first time it is shown, so that the window's form loads no
// more than it needs: resolves to its page (cutlist.js).
let cutListPage = null;
function cutList() {
  cutListPage ??= import('./cutlist.js').then(({ createCutListPage }) => {
    const page = createCutListPage({
      available: SOLVER,
      lang: () => state.lang,
      setLang: (lang) => setLanguage(lang),
      onPrintable: (printable) => document.body.classList.toggle('print-cutlist', printable),
    });
    page.start();
    return page;
  });
  return cutListPage;
}
// Only on a site that holds the solver; its worker starts with the first search.
const minimum = new MinimumView(
  SOLVER ? new MinimumSolver() : null,
  { status: byId('minimum-status'), lines: byId('minimum-lines'), diagram: byId('minimum-diagram') },
  () => state.lang,
  () => showPlan(),
);

const state = {
  lang: 'D',
  mode: 'input',
  // The result on screen: { jobText, result }.
  shown: null,
  // The window's plan's diagram on screen, as showDiagram gives it.
  diagram: null,
  // Each calculation's number: an answer that a later request or a Reset overtook is dropped.
  request: 0,
  // The plan chosen to be shown, 'window' or 'minimum'; kept while the same job is calculated
  // again (in the other language), so that the minimum plan comes back when its answer does.
  view: 'window',
};

const t = (key, ...args) => message(state.lang, [key, ...args]);

function notice(text, isError = false) {
  ui.notice.textContent = text;
  ui.notice.classList.toggle('error', isError);
}

function readForm() {
  const job = blankJob();
  for (const name of FIELD_NAMES) job[name] = fields[name].value;
  return job;
}

function fillForm(job) {
  for (const name of FIELD_NAMES) {
    const value = job[name] ?? '';
    // The window's blank field holds one space; here it is simply empty.
    fields[name].value = isBlank(name, value) ? '' : value;
  }
}

function keepForm() {
  saveJob(readForm());
}

function applyLanguage() {
  const texts = TEXTS[state.lang];
  document.documentElement.lang = state.lang === 'E' ? 'en' : 'de';
  for (const element of document.querySelectorAll('[data-text]')) {
    element.textContent = texts[element.dataset.text];
  }
  for (const element of document.querySelectorAll('[data-label]')) {
    element.setAttribute('aria-label', texts[element.dataset.label]);
  }
  ui.language.textContent = texts.otherLanguage;
  ui.language.lang = texts.otherLanguageLang;
  ui.language.setAttribute('aria-label', texts.otherLanguageName);
}

function setLanguage(lang) {
  if (lang === state.lang) return;
  state.lang = lang;
  saveLanguage(lang);
  applyLanguage();
  // The diagram, the printout and a refusal follow the language; the lines read the same.
  if (state.shown) calculate(state.shown.jobText, { focus: false, mode: state.mode });
  cutListPage?.then((page) => page.languageChanged());
}

// The two forms, the window's and the cut list, as tabs; the page remembers the one shown, and
// Print prints its result.
function showForm(which, { focus = false } = {}) {
  document.body.dataset.form = which;
  for (const [name, tab] of Object.entries(ui.tabs)) {
    const chosen = name === which;
    tab.setAttribute('aria-selected', String(chosen));
    tab.tabIndex = chosen ? 0 : -1;
    ui.panels[name].hidden = !chosen;
  }
  if (focus) ui.tabs[which].focus();
  saveForm(which);
  if (which === 'cutlist') cutList();
}

// The window's two modes: input (fields open, Calculate) and result (fields locked, Change,
// Print).
function setMode(mode) {
  state.mode = mode;
  const result = mode === 'result';
  ui.calculate.hidden = result;
  ui.change.hidden = !result;
  for (const name of FIELD_NAMES) fields[name].disabled = result;
  const printable = result && Boolean(state.shown?.result.report);
  ui.print.disabled = !printable;
  document.body.classList.toggle('print-report', printable);
}

function clearInvalid() {
  for (const name of FIELD_NAMES) {
    fields[name].removeAttribute('aria-invalid');
    fields[name].removeAttribute('aria-describedby');
  }
}

// Draws the window's plan's diagram, or empties its figure: no <img> stays without a picture.
function drawDiagram(plan, description) {
  state.diagram = showDiagram(ui.diagram, state.diagram, plan?.svg, plan?.breaks, description);
}

// Which plan the output shows, with what belongs to it: lines, diagram, counts, printout,
// downloads. The minimum plan only where it has fewer wholes and was chosen.
function showPlan() {
  const result = state.shown?.result;
  const { fewer } = minimum;
  const chosen = Boolean(fewer) && state.view === 'minimum';
  const plan = result?.result === 'plan';
  const diagram = chosen ? minimum.diagram : state.diagram;
  ui.lines.hidden = chosen || !result || result.lines.length === 0;
  ui.diagram.hidden = chosen || !state.diagram;
  ui.minimumLines.hidden = !chosen;
  ui.minimumDiagram.hidden = !chosen || !minimum.diagram;
  ui.planChoice.hidden = !fewer;
  if (fewer) {
    ui.showWindow.checked = !chosen;
    ui.showMinimum.checked = chosen;
    ui.showWindow.nextElementSibling.textContent = t('windowPlan', fewer.windowWholes);
    ui.showMinimum.nextElementSibling.textContent = t('minimumPlan', fewer.minimum.wholes, fewer.proven);
  }
  if (chosen) {
    const { wholes, waste } = fewer.minimum;
    ui.summary.textContent = t('minimumSummary', wholes, waste, fewer.proven, fewer.lowerBound);
  } else if (result) {
    ui.summary.textContent = plan ? t('summary', result.wholes, result.waste) : t('refusedSummary');
  }
  ui.saveSvg.disabled = !diagram;
  ui.saveJson.disabled = !(plan && minimum.answer);
  drawPrintout(ui.printout, chosen ? fewer.minimum.report : result?.report, diagram);
}

function clearOutput() {
  ui.lines.textContent = '';
  ui.message.textContent = '';
  ui.summary.textContent = '';
  drawDiagram(null);
  minimum.clear();
  state.shown = null;
  state.view = 'window';
  showPlan();
  document.title = 'spaltwerk';
}

function showConversionError(result, focus) {
  ui.message.textContent = result.message;
  ui.summary.textContent = t('conversionSummary');
  const field = fields[result.field];
  if (!field) return;
  field.setAttribute('aria-invalid', 'true');
  field.setAttribute('aria-describedby', 'message');
  if (focus && !field.disabled) {
    field.focus();
    field.select();
  }
}

function showResult(result, jobText, { focus, mode }) {
  switch (result.result) {
    case 'conversionError':
      // As in the window: the output and the mode stay as they were.
      showConversionError(result, focus);
      return;
    case 'plan':
    case 'refused':
      break;
    default:
      notice(result.message || t('engineFailed', result.result), true);
      return;
  }
  const plan = result.result === 'plan';
  // The chosen view lasts while the job does (a switch of language calculates it again).
  if (state.shown?.jobText !== jobText) state.view = 'window';
  minimum.clear();
  state.shown = { jobText, result };
  ui.lines.textContent = result.lines.join('\n');
  ui.message.textContent = plan ? '' : result.message;
  drawDiagram(plan ? result : null, t('diagramAlt', result.wholes));
  showPlan();
  const text = fields.textfeld.value.trim();
  document.title = text ? `${text} – spaltwerk` : 'spaltwerk';
  setMode(mode);
  if (focus) (plan ? ui.lines : ui.change).focus();
  if (plan) minimum.find(result.handOver);
}

// Runs a job's text through the engine and shows the answer.
async function calculate(jobText, { focus = true, mode = 'result' } = {}) {
  const request = ++state.request;
  // The solver's work was for the plan on screen, which now gives way (or, where this ends in
  // a conversion error, stays with the search said to be stopped).
  minimum.stop();
  clearInvalid();
  ui.summary.textContent = '';
  ui.message.textContent = '';
  const slow = setTimeout(() => {
    if (request === state.request) ui.summary.textContent = t('calculating');
  }, 300);
  let answer;
  try {
    answer = await engine.call('calculate', { jobText, lang: state.lang, date: today() });
  } catch (error) {
    if (request === state.request) {
      ui.summary.textContent = '';
      minimum.showStatus();
      notice(t('engineFailed', error.message), true);
      performance.mark('spaltwerk-answer');
    }
    return;
  } finally {
    clearTimeout(slow);
  }
  if (request !== state.request) return;
  showResult(answer.value, jobText, { focus, mode });
  minimum.showStatus();
  // For scripts and the benchmark: an answer is on screen.
  performance.mark('spaltwerk-answer');
}

function calculateForm() {
  const job = readForm();
  keepForm();
  notice('');
  const unwritable = unwritableField(job);
  if (unwritable) {
    notice(t('fieldUnwritable', unwritable), true);
    return undefined;
  }
  const jobText = jobFileText(job);
  if (beyondJobLimit(utf8Length(jobText))) {
    notice(t('jobTooLarge'), true);
    return undefined;
  }
  return calculate(jobText);
}

// A job from outside (an address, a file) replaces the form's and is calculated at once.
function takeJob(job) {
  setMode('input');
  fillForm(job);
  keepForm();
  return calculateForm();
}

function reset() {
  state.request += 1;
  for (const name of FIELD_NAMES) {
    // The window's Reset keeps the text line.
    if (name !== 'textfeld') fields[name].value = '';
  }
  clearInvalid();
  clearOutput();
  ui.linkOutput.hidden = true;
  notice('');
  setMode('input');
  keepForm();
  fields.Groesse.focus();
}

function change() {
  minimum.stop();
  minimum.showStatus();
  setMode('input');
  fields.Groesse.focus();
}

// Resolves when the address's job (if any) is on screen.
async function openAddress() {
  if (isCutListAddress(location.hash)) {
    const hash = location.hash;
    history.replaceState(null, '', location.pathname + location.search);
    showForm('cutlist');
    await (await cutList()).openAddress(hash);
    return;
  }
  const asked = parseAddress(location.hash);
  if (!asked) return;
  // The job now lives in the form (and its storage); a reload must not bring the address's
  // job back over what was typed since.
  history.replaceState(null, '', location.pathname + location.search);
  if (asked.error) {
    notice(message(state.lang, asked.error), true);
    return;
  }
  let job = null;
  if (asked.jobText) {
    const read = await readJob(asked.jobText);
    if (!read) return;
    if (read.error) {
      notice(t('addressNotJob', read.error), true);
      return;
    }
    job = read.fields;
  }
  if (asked.lang) setLanguage(asked.lang);
  if (job) {
    showForm('window');
    await takeJob(job);
  }
}

// A job file's text read by the engine: { fields } or { error }; null where the engine failed,
// which the page then says.
async function readJob(jobText) {
  try {
    return (await engine.call('readJob', { jobText })).value;
  } catch (error) {
    notice(t('engineFailed', error.message), true);
    return null;
  }
}

async function openFile(file) {
  const name = file.name;
  const limit = { tooLarge: beyondJobLimit, tooLargeKey: 'fileTooLarge' };
  const text = await textOfFile(file, limit, notice, t);
  if (text === null) return;
  const read = await readJob(text);
  if (!read) return;
  const { fields: job, error } = read;
  if (!job) {
    notice(t('fileNotJob', name, error), true);
    return;
  }
  const unwritable = unwritableField(job);
  if (unwritable) {
    notice(t('fileNotJob', name, t('fieldLineBreak', unwritable)), true);
    return;
  }
  takeJob(job);
  notice(t('opened', name));
}

async function copyLink() {
  const address = `${location.origin}${location.pathname}${jobAddress(readForm(), state.lang)}`;
  ui.linkField.value = address;
  ui.linkOutput.hidden = false;
  try {
    await navigator.clipboard.writeText(address);
    notice(t('linkCopied'));
  } catch {
    ui.linkField.focus();
    ui.linkField.select();
    notice(t('linkShown'));
  }
}

function partOf(name) {
  return PART_NUMBERS.indexOf(Number(name.slice(2)));
}

// A list of sizes and counts pasted into a part field fills the part rows from there on.
function pasteParts(event, name) {
  const text = event.clipboardData?.getData('text/plain') ?? '';
  const start = partOf(name);
  const pasted = parsePastedParts(text, PART_NUMBERS.length - start);
  if (!pasted) return;
  event.preventDefault();
  if (pasted.error) {
    notice(message(state.lang, pasted.error), true);
    return;
  }
  pasted.rows.forEach(([size, count], i) => {
    const number = PART_NUMBERS[start + i];
    fields[`TM${number}`].value = size;
    fields[`AM${number}`].value = count;
  });
  keepForm();
  notice(t('pasted', pasted.rows.length));
}

function wire() {
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    if (state.mode === 'input') calculateForm();
  });
  form.addEventListener('input', keepForm);
  for (const name of FIELD_NAMES) {
    const field = fields[name];
    if (isFilteredField(name)) {
      // As the window's key filter: typed keys other than digits and the full stop do nothing;
      // pasted text is taken as it is, and the engine judges it.
      field.addEventListener('beforeinput', (event) => {
        if (event.inputType === 'insertText' && event.data && /[^0-9.]/.test(event.data)) {
          event.preventDefault();
        }
      });
    }
    if (/^(TM|AM)/.test(name)) field.addEventListener('paste', (event) => pasteParts(event, name));
  }
  ui.change.addEventListener('click', change);
  ui.reset.addEventListener('click', reset);
  ui.language.addEventListener('click', () => setLanguage(state.lang === 'E' ? 'D' : 'E'));
  ui.open.addEventListener('click', () => ui.openFile.click());
  ui.openFile.addEventListener('change', () => {
    const [file] = ui.openFile.files;
    ui.openFile.value = '';
    if (file) openFile(file);
  });
  ui.save.addEventListener('click', () => {
    download('spaltwerk.job', 'text/plain;charset=utf-8', jobFileText(readForm()));
    notice(t('saved', 'spaltwerk.job'));
  });
  ui.link.addEventListener('click', copyLink);
  ui.print.addEventListener('click', () => window.print());
  for (const choice of [ui.showWindow, ui.showMinimum]) {
    choice.addEventListener('change', () => {
      if (!choice.checked) return;
      state.view = choice.value;
      showPlan();
    });
  }
  // Either plan, as shown: the window's from the engine (its JSON, which carries the bound,
  // from the solver), the minimum's from the solver.
  const chosen = () => (minimum.fewer && state.view === 'minimum' ? 'minimum' : 'window');
  const save = (name, type, content) => {
    download(name, type, content);
    notice(t('saved', name));
  };
  ui.saveSvg.addEventListener('click', () => {
    const svg = chosen() === 'minimum' ? minimum.answer.minimum.svg : state.shown?.result.svg;
    if (svg) save(chosen() === 'minimum' ? 'spaltwerk-minimum.svg' : 'spaltwerk.svg', 'image/svg+xml', svg);
  });
  ui.saveJson.addEventListener('click', () => {
    const { answer } = minimum;
    if (!answer) return;
    if (chosen() === 'minimum') save('spaltwerk-minimum.json', 'application/json', answer.minimum.json);
    else save('spaltwerk.json', 'application/json', answer.window.json);
  });
  window.addEventListener('hashchange', () => openAddress());
  for (const [name, tab] of Object.entries(ui.tabs)) {
    tab.addEventListener('click', () => showForm(name));
    // As tabs do: the arrow keys move between them.
    tab.addEventListener('keydown', (event) => {
      if (event.key !== 'ArrowLeft' && event.key !== 'ArrowRight') return;
      event.preventDefault();
      showForm(name === 'window' ? 'cutlist' : 'window', { focus: true });
    });
  }
}

function start() {
  // support.js found no WebAssembly or no workers: the page shows its plain message instead.
  if (!document.documentElement.classList.contains('supported')) return;
  state.lang = loadLanguage() ?? 'D';
  ui.saveJson.hidden = !SOLVER;
  applyLanguage();
  wire();
  showForm(loadForm() ?? 'window');
  engine.start();
  const kept = loadJob();
  if (kept) fillForm(kept);
  const opened = openAddress();
  engine
    .call('version')
    .then(({ value }) => {
      ui.version.textContent = `Version ${value.version}`;
    })
    .catch(() => {});
  // The service worker copies every file for the next visit: after the page has loaded and
  // shown what its address asked for, so that it does not compete with the first plan.
  if ('serviceWorker' in navigator) {
    const loaded = new Promise((resolve) => window.addEventListener('load', resolve, { once: true }));
    Promise.all([loaded, opened]).then(() => navigator.serviceWorker.register('sw.js').catch(() => {}));
  }
}

start();

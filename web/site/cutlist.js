// The cut list form: the stock and part tables, the figures beside them, and the plan the
// solver's module makes of them in a worker of its own, loaded when a cut list is first asked
// for, with its saw list and labels (cutlist-views.js) and, where chosen, the rack's offcuts
// (rack-view.js). Whatever comes back, or from a file, an address or a paste, is shown as text
// (value, textContent, an <img> of the diagram): a name is data and never markup.

import { EngineClient } from './engine-client.js';
import { MAX_UNPACKED_BYTES, cutListAddress, parseCutListAddress } from './cutlist-address.js';
import { FIGURES, TABLES } from './cutlist-fields.js';
import { FORM_FILE, blankCutList, cutListJob, formOf, placeOf, stockTableJob } from './cutlist-job.js';
import { createCutListTables } from './cutlist-tables.js';
import { totalsElements } from './cutlist-totals.js';
import { VIEWS, createCutListViews } from './cutlist-views.js';
import { showDiagram } from './diagram.js';
import { download } from './download.js';
import { keepSolver } from './minimum.js';
import { today } from './print.js';
import { createRackView } from './rack-view.js';
import { loadCutList, saveCutList } from './cutlist-store.js';
import { bytesOfFile } from './text-file.js';
import { message } from './texts.js';

// The files the page saves: the job (as spaltwerk-batch reads it), its tables, the plan.
const SAVED = {
  parts: 'parts.csv',
  stock: 'stock.csv',
  planJson: 'cutlist-plan.json',
  planSvg: 'cutlist-plan.svg',
};

const byId = (id) => document.getElementById(id);

// available: whether this site holds the solver's module; lang(): the page's language;
// setLang(lang): switches the page's language (an address may ask for one); onPrintable():
// called when whether a plan could be printed changes.
export function createCutListPage({ available, lang, setLang, onPrintable }) {
  const form = byId('cutlist');
  const byTable = (suffix) => Object.fromEntries(TABLES.map((table) => [table, byId(`${table}-${suffix}`)]));
  const ui = {
    heads: byTable('head'),
    rows: byTable('rows'),
    add: byTable('add'),
    csvOpen: byTable('open'),
    csvSave: byTable('save'),
    // What a table's reader said of the file that filled the table.
    notes: byTable('notes'),
    materialNames: byId('cutlist-material-names'),
    materialSettings: byId('cutlist-material-settings'),
    figures: Object.fromEntries([...FIGURES, 'text'].map((key) => [key, byId(`cutlist-${key}`)])),
    calculate: byId('cutlist-calculate'),
    reset: byId('cutlist-reset'),
    open: byId('cutlist-open'),
    openFile: byId('cutlist-open-file'),
    save: byId('cutlist-save'),
    link: byId('cutlist-link'),
    linkOutput: byId('cutlist-link-output'),
    linkField: byId('cutlist-link-field'),
    notice: byId('cutlist-notice'),
    summary: byId('cutlist-summary'),
    message: byId('cutlist-message'),
    totals: byId('cutlist-totals'),
    lines: byId('cutlist-lines'),
    diagram: byId('cutlist-diagram'),
    print: byId('cutlist-print-button'),
    saveSvg: byId('cutlist-save-svg'),
    saveJson: byId('cutlist-save-json'),
  };
  const client = new EngineClient('minimum-worker.js');
  const state = {
    form: loadCutList() ?? blankCutList(),
    // The answer on screen, a plan or a refusal: { answer }; null before and after Reset.
    shown: null,
    // The diagram on screen, as showDiagram gives it.
    diagram: null,
    // Each calculation's number: an answer that a later one or a Reset overtook is dropped.
    request: 0,
    // Which file input a chosen file is for: 'json', 'parts' or 'stock'.
    opening: 'json',
  };
  const t = (key, ...args) => message(lang(), [key, ...args]);

  function notice(text, isError = false) {
    ui.notice.textContent = text;
    ui.notice.classList.toggle('error', isError);
  }

  // The cut list is kept as it is typed: a reload or a closed tab loses nothing.
  let keepSoon = null;
  function keep() {
    clearTimeout(keepSoon);
    keepSoon = setTimeout(keepNow, 150);
  }
  function keepNow() {
    clearTimeout(keepSoon);
    saveCutList(state.form);
  }

  const views = createCutListViews({
    ui: {
      choice: byId('cutlist-views'),
      views: Object.fromEntries(VIEWS.map((view) => [view, byId(`cutlist-${view}-view`)])),
      saw: byId('cutlist-saw'),
      layout: byId('labels-layout'),
      start: byId('labels-start'),
      startHint: byId('labels-start-hint'),
      startMessage: byId('labels-start-message'),
      labelsSave: byId('labels-save'),
      labelsSummary: byId('labels-summary'),
      printout: byId('cutlist-print'),
    },
    t,
    save,
  });

  const rack = createRackView({
    ui: {
      use: byId('rack-use'),
      status: byId('rack-status'),
      storage: byId('rack-storage'),
      table: byId('rack-table'),
      head: byId('rack-head'),
      rows: byId('rack-rows'),
      count: byId('rack-count'),
      confirm: byId('rack-confirm'),
      undo: byId('rack-undo'),
      export: byId('rack-export'),
      import: byId('rack-import'),
      importFile: byId('rack-import-file'),
      ask: byId('rack-ask'),
      askText: byId('rack-ask-text'),
      replace: byId('rack-import-replace'),
      cancel: byId('rack-import-cancel'),
    },
    available,
    t,
    // The rack's CSV both ways through the module: written as it writes a stock table, read as
    // spaltwerk-batch --stock reads one.
    files: {
      write: async (rows, say) => (await readFile(stockTableJob(rows), 'json', 'rack.json', say))?.stockCsv ?? null,
      read: async (bytes, name, say) => (await readFile(bytes, 'stock', name, say))?.cutList.stock ?? null,
    },
    download,
  });

  const tables = createCutListTables({
    heads: ui.heads,
    bodies: ui.rows,
    addButtons: ui.add,
    materialList: ui.materialNames,
    cells: () => state.form,
    t,
    changed: (now) => (now ? keepNow() : keep()),
    pasted: (rows, cut) => notice(t('cellsPasted', rows, cut)),
  });

  // The file's settings by material, which the form keeps but does not edit.
  function showMaterialSettings() {
    const { materials } = state.form;
    ui.materialSettings.textContent = materials.length > 0 ? t('materialSettings', materials) : '';
    ui.materialSettings.hidden = materials.length === 0;
  }

  function showNotes(table, lines) {
    ui.notes[table].textContent = lines.join('\n');
  }

  function renderForm() {
    for (const table of TABLES) tables.render(table);
    for (const [key, input] of Object.entries(ui.figures)) input.value = state.form[key];
    showMaterialSettings();
  }

  function clearInvalid() {
    for (const input of form.querySelectorAll('[aria-invalid]')) {
      input.removeAttribute('aria-invalid');
      input.removeAttribute('aria-describedby');
    }
  }

  // Marks the cell or figure a message names, and puts the cursor there.
  function markPlace(place, focus) {
    const input = place?.figure ? ui.figures[place.figure] : place && tables.cell(place.table, place.row, place.column);
    if (!input) return;
    input.setAttribute('aria-invalid', 'true');
    input.setAttribute('aria-describedby', 'cutlist-message');
    if (focus) {
      input.focus();
      input.select?.();
    }
  }

  // The views and their printout follow the answer shown.
  function showPrintable() {
    const plan = state.shown?.answer.result === 'plan';
    ui.print.disabled = !plan;
    views.show(plan ? state.shown.answer : null, plan ? state.diagram : null);
    onPrintable(plan);
  }

  function clearOutput() {
    state.shown = null;
    rack.planShown(null);
    ui.lines.textContent = '';
    ui.lines.hidden = true;
    ui.message.textContent = '';
    ui.summary.textContent = '';
    ui.totals.replaceChildren();
    state.diagram = showDiagram(ui.diagram, state.diagram, null);
    ui.diagram.hidden = true;
    ui.saveSvg.disabled = true;
    ui.saveJson.disabled = true;
    showPrintable();
  }

  // rackVersion: the version of the rack the answer was calculated with, undefined without it.
  function showAnswer(answer, rows, focus, rackVersion) {
    switch (answer.result) {
      case 'fileError':
        // A value the cut list cannot take: the output stays, the cell is marked.
        ui.message.textContent = answer.message;
        ui.summary.textContent = t('cutListBadCell');
        markPlace(placeOf(answer.place, rows), focus);
        return;
      case 'plan':
      case 'refused':
        break;
      default:
        client.stop();
        notice(t('cutListFailed', answer.message || answer.result), true);
        return;
    }
    clearOutput();
    state.shown = { answer };
    const plan = answer.result === 'plan';
    ui.message.textContent = plan ? '' : answer.message;
    ui.saveJson.disabled = false;
    if (plan) {
      ui.lines.textContent = answer.lines.join('\n');
      ui.lines.hidden = false;
      ui.summary.textContent = t('cutListSummary', answer.totals.wholes, answer.totals.cost);
      ui.totals.replaceChildren(...totalsElements(answer.totals, t));
      state.diagram = showDiagram(ui.diagram, state.diagram, answer.svg, answer.breaks, t('cutListDiagramAlt', answer.totals.wholes));
      ui.diagram.hidden = !state.diagram;
      ui.saveSvg.disabled = !state.diagram;
      if (focus) ui.lines.focus();
    } else {
      ui.summary.textContent = t('cutListRefused');
    }
    showPrintable();
    rack.planShown(plan ? { rack: answer.rack, version: rackVersion } : null);
  }

  // What to say where the module could not be had or failed: [key, ...args] of texts.js.
  const failure = (error) => (error.loading ? ['cutListUnavailable'] : ['cutListFailed', error.message]);
  function failed(error) {
    notice(t(...failure(error)), true);
  }

  // Stops the module's work under way: its worker ends, since a large cut list may take it
  // seconds that the next request needs.
  function stopWork() {
    if (client.busy) client.stop();
  }

  // The module's answer to a request; while it takes longer than a moment (the module loading,
  // a large cut list) the page says it is working. Rejects where the worker failed or stopped.
  async function call(op, args) {
    const before = ui.summary.textContent;
    const slow = setTimeout(() => {
      ui.summary.textContent = t('cutListWorking');
    }, 300);
    try {
      const { value } = await client.call(op, { ...args, lang: lang() });
      // The module answered: the service worker keeps it, so that the next visit has it offline.
      keepSolver();
      return value;
    } finally {
      clearTimeout(slow);
      if (ui.summary.textContent === t('cutListWorking')) ui.summary.textContent = before;
    }
  }

  async function calculate({ focus = true } = {}) {
    keepNow();
    if (!available) return;
    const request = ++state.request;
    stopWork();
    clearInvalid();
    notice('');
    ui.message.textContent = '';
    const offcuts = await rack.forPlan();
    if (request !== state.request) return;
    const { json, rows, rackFrom } = cutListJob(state.form, offcuts?.rows);
    ui.summary.textContent = '';
    // Where the rack's offcuts begin in the job's stock, so that the answer says what the rack
    // becomes; nothing where the job is planned without them.
    const rackArgs = offcuts ? { rackFrom: String(rackFrom), rackAdded: offcuts.added } : {};
    let answer;
    try {
      answer = await call('cutList', { jobJson: json, fileName: FORM_FILE, date: today(), ...rackArgs });
    } catch (error) {
      if (request !== state.request) return;
      failed(error);
      performance.mark('spaltwerk-cutlist');
      return;
    }
    if (request !== state.request) return;
    showAnswer(answer, rows, focus, offcuts?.version);
    // For scripts and the benchmark: an answer is on screen.
    performance.mark('spaltwerk-cutlist');
  }

  function reset() {
    state.request += 1;
    stopWork();
    state.form = blankCutList();
    renderForm();
    for (const table of TABLES) showNotes(table, []);
    clearInvalid();
    clearOutput();
    ui.linkOutput.hidden = true;
    notice('');
    clearTimeout(keepSoon);
    saveCutList(null);
    tables.focusCell('stock', 0, 'size');
  }

  // Reads a file through the module, for the form (kind json) or one table (parts, stock), its
  // content a text or a file's bytes: its answer, or null where it said why it could not (through
  // say(key, ...args), the form's notice unless given), or where a Calculate or Reset since
  // overtook it (then saying nothing).
  async function readFile(content, kind, fileName, say = (...said) => notice(t(...said), true)) {
    const request = state.request;
    let answer;
    try {
      answer = await call('cutListFiles', { content, kind, fileName });
    } catch (error) {
      if (request === state.request) say(...failure(error));
      return null;
    }
    if (request !== state.request) return null;
    if (answer.result === 'read') return answer;
    say('cutListFileRefused', answer.message ?? answer.result);
    return null;
  }

  // A job from outside (a file, an address) replaces the form's and is calculated at once.
  function takeCutList(cutList) {
    state.form = formOf(cutList);
    renderForm();
    for (const table of TABLES) showNotes(table, []);
    keepNow();
    return calculate();
  }

  async function openFile(file, kind) {
    const name = file.name;
    const bytes = await bytesOfFile(
      file,
      { tooLarge: (size) => size > MAX_UNPACKED_BYTES, tooLargeKey: 'cutListFileTooLarge' },
      notice,
      t,
    );
    if (bytes === null) return;
    // The bytes as they are: the readers judge the encoding (a table that is no UTF-8 they read
    // as Windows-1252 and say so in its notes; a JSON file's bad byte they name).
    const answer = await readFile(bytes, kind, name);
    if (!answer) return;
    if (kind === 'json') {
      notice(t('opened', name));
      await takeCutList(answer.cutList);
      return;
    }
    state.form[kind] = formOf(answer.cutList)[kind];
    tables.render(kind);
    showNotes(kind, answer.notes);
    keepNow();
    notice(t('opened', name));
  }

  // The form's job as the module writes it, for saving; a bad value is shown as by Calculate.
  async function writtenFiles() {
    clearInvalid();
    ui.message.textContent = '';
    const { json, rows } = cutListJob(state.form);
    const request = state.request;
    let answer;
    try {
      answer = await call('cutListFiles', { content: json, kind: 'json', fileName: FORM_FILE });
    } catch (error) {
      if (request === state.request) failed(error);
      return null;
    }
    if (request !== state.request) return null;
    if (answer.result === 'read') return answer;
    showAnswer(answer, rows, true);
    return null;
  }

  function save(name, type, content) {
    download(name, type, content);
    notice(t('saved', name));
  }

  // The form's job as an address. Where the module is had, the job is read first, as for Save:
  // a bad value is shown and marked, and no link is made that would open to a refusal.
  async function copyLink() {
    let json = cutListJob(state.form).json;
    if (available) {
      const files = await writtenFiles();
      if (!files) return;
      json = files.json;
    }
    const address = `${location.origin}${location.pathname}${await cutListAddress(json, lang() === 'E' ? 'E' : null)}`;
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

  // A #cutlist= address: fills the form and calculates; resolves once the answer is shown.
  async function openAddress(hash) {
    const asked = await parseCutListAddress(hash);
    if (asked.error) {
      notice(message(lang(), asked.error), true);
      return;
    }
    if (asked.lang) setLang(asked.lang);
    if (!available) return;
    const answer = await readFile(asked.json, 'json', t('addressFile'));
    if (answer) await takeCutList(answer.cutList);
  }

  function onInput(event) {
    const input = event.target;
    const { table, row, column } = input.dataset;
    if (table) state.form[table][Number(row)][column] = input.type === 'checkbox' ? input.checked : input.value;
    else {
      const key = Object.keys(ui.figures).find((name) => ui.figures[name] === input);
      if (!key) return;
      state.form[key] = input.value;
    }
    keep();
  }

  function wire() {
    form.addEventListener('submit', (event) => {
      event.preventDefault();
      calculate();
    });
    form.addEventListener('input', onInput);
    form.addEventListener('change', onInput);
    // Ctrl+Enter anywhere in the form calculates, also from a table's cell.
    form.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && event.ctrlKey) {
        event.preventDefault();
        calculate();
      }
    });
    for (const table of TABLES) {
      ui.csvOpen[table].addEventListener('click', () => {
        state.opening = table;
        ui.openFile.accept = '.csv,.tsv,.txt,text/csv,text/plain';
        ui.openFile.click();
      });
      ui.csvSave[table].addEventListener('click', async () => {
        const files = await writtenFiles();
        if (files) save(SAVED[table], 'text/csv;charset=utf-8', files[`${table}Csv`]);
      });
    }
    ui.reset.addEventListener('click', reset);
    ui.open.addEventListener('click', () => {
      state.opening = 'json';
      ui.openFile.accept = '.json,application/json';
      ui.openFile.click();
    });
    ui.openFile.addEventListener('change', () => {
      const [file] = ui.openFile.files;
      ui.openFile.value = '';
      if (file) openFile(file, state.opening);
    });
    ui.save.addEventListener('click', async () => {
      const files = await writtenFiles();
      if (files) save(FORM_FILE, 'application/json', files.json);
    });
    ui.link.addEventListener('click', copyLink);
    ui.print.addEventListener('click', () => window.print());
    ui.saveSvg.addEventListener('click', () => {
      if (state.shown?.answer.svg) save(SAVED.planSvg, 'image/svg+xml', state.shown.answer.svg);
    });
    ui.saveJson.addEventListener('click', () => {
      if (state.shown) save(SAVED.planJson, 'application/json', state.shown.answer.json);
    });
    window.addEventListener('pagehide', keepNow);
  }

  // The page's language changed: the tables are labelled anew, and a plan or refusal on screen
  // is calculated again in it, so that its lines, diagram and printout follow.
  function languageChanged() {
    for (const table of TABLES) tables.render(table);
    showMaterialSettings();
    views.languageChanged();
    rack.languageChanged();
    if (!available) notice(t('cutListNoSolver'));
    if (state.shown) calculate({ focus: false });
  }

  function start() {
    renderForm();
    clearOutput();
    wire();
    if (!available) {
      for (const button of [ui.calculate, ui.open, ui.save, ui.csvOpen.stock, ui.csvOpen.parts, ui.csvSave.stock, ui.csvSave.parts]) button.disabled = true;
      notice(t('cutListNoSolver'));
    }
  }

  return { start, openAddress, languageChanged, printable: () => state.shown?.answer.result === 'plan' };
}

// The rack of offcuts on the page: its table (material, length, count, where from, when added),
// whether the cut list plans with it, and its changes: Cut done (the rack becomes what the plan
// shown leaves of it), Undo of the last change, export and import of its CSV (written and read by
// the module, never by the page). The rack is kept by rack-store.js; another tab's change is
// shown as it happens. Every value is set as text.

import { RackStore } from './rack-store.js';
import { loadRackUse, saveRackUse } from './store.js';
import { bytesOfFile } from './text-file.js';

const RACK_FILE = 'rack.csv';
// The rack table's columns: keys of a stock row.
const COLUMNS = ['material', 'size', 'count', 'origin', 'added'];
// A rack's CSV is a stock table: no larger than the module reads.
const MAX_FILE_BYTES = 16 * 1024 * 1024;

// Today as the rack marks the offcuts put on it: 2026-12-18.
export function rackDate(now = new Date()) {
  const two = (n) => String(n).padStart(2, '0');
  return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

function cell(tag, text) {
  const element = document.createElement(tag);
  element.textContent = text;
  return element;
}

// ui: the rack's elements; available: whether the site holds the module that reads and writes
// its CSV; t(key, ...args): the page's texts; files: { write(rows, say): the rack's CSV,
// read(bytes, name, say): a stock CSV's rows }, each resolving to null where the module could
// not (having said why through say(key, ...args)); download(name, type, content): offers a file.
export function createRackView({ ui, available, t, files, download }) {
  const state = {
    // The store (rack-store.js) once open, and whether the browser refused a change it first
    // took (said so, rather than that it keeps nothing).
    store: null,
    lost: false,
    rack: null,
    // The rack the plan shown was calculated with ({ version }) and what it leaves of it
    // ({ rows }, the answer's); null without such a plan, or once it was confirmed.
    plan: null,
    // A file read for import, waiting for the user's answer: { rows, name, version }.
    asked: null,
    // What the rack said last, [key, ...args] of texts.js, so that it follows the language.
    said: null,
  };

  function say(key, ...args) {
    state.said = key ? [key, ...args] : null;
    ui.status.textContent = key ? t(key, ...args) : '';
  }

  function renderTable() {
    const head = document.createElement('tr');
    for (const column of COLUMNS) {
      const th = cell('th', t(`column_${column}`));
      th.scope = 'col';
      head.append(th);
    }
    ui.head.replaceChildren(head);
    const rows = state.rack?.rows ?? [];
    ui.rows.replaceChildren(
      ...rows.map((row) => {
        const tr = document.createElement('tr');
        tr.append(...COLUMNS.map((column) => cell('td', row[column])));
        return tr;
      }),
    );
    ui.table.hidden = rows.length === 0;
    ui.count.textContent = state.rack ? (rows.length === 0 ? t('rackEmpty') : t('rackCount', rows.length)) : '';
  }

  function render() {
    renderTable();
    ui.confirm.disabled = !state.plan?.rows;
    ui.undo.disabled = !state.rack?.previous;
    ui.export.disabled = !available || !state.rack;
    ui.import.disabled = !available || !state.rack;
    ui.use.disabled = !available;
    ui.ask.hidden = !state.asked;
    if (state.asked) ui.askText.textContent = t('rackImportAsk', state.asked.name, state.asked.rows.length);
    const notKept = state.store !== null && !state.store.kept;
    ui.storage.hidden = !notKept;
    ui.storage.textContent = notKept ? t(state.lost ? 'rackLost' : 'rackNotKept') : '';
  }

  const opened = RackStore.open().then(async (store) => {
    state.store = store;
    state.rack = await store.read();
    store.listen(async () => {
      state.rack = await store.read();
      say('rackChangedElsewhere');
      render();
    });
    render();
  });

  // Makes a change to the rack as seen in version, and says how it went.
  async function change(version, what, ...done) {
    const outcome = await state.store.change(version, what);
    state.rack = outcome.rack;
    state.lost ||= Boolean(outcome.lost);
    if (outcome.refused) say('rackRefused');
    else say(...done);
    render();
  }

  async function confirm() {
    const { plan } = state;
    if (!plan?.rows) return;
    // Once only: confirmed or refused, the plan shown has had its say on the rack.
    state.plan = null;
    await change(plan.version, { rows: plan.rows }, 'rackConfirmed');
  }

  async function exportCsv() {
    const csv = await files.write(state.rack.rows, say);
    if (csv === null) return;
    download(RACK_FILE, 'text/csv;charset=utf-8', csv);
    say('saved', RACK_FILE);
  }

  async function importFile(file) {
    const bytes = await bytesOfFile(file, { tooLarge: (size) => size > MAX_FILE_BYTES, tooLargeKey: 'cutListFileTooLarge' }, (text) => {
      state.said = null;
      ui.status.textContent = text;
    }, t);
    if (bytes === null) return;
    const rows = await files.read(bytes, file.name, say);
    if (rows === null) return;
    state.asked = { rows, name: file.name, version: state.rack.version };
    say(null);
    render();
    ui.replace.focus();
  }

  async function replaceByImport() {
    const { asked } = state;
    state.asked = null;
    await change(asked.version, { rows: asked.rows }, 'rackImported', asked.name);
    ui.import.focus();
  }

  ui.use.checked = loadRackUse();
  ui.use.addEventListener('change', () => saveRackUse(ui.use.checked));
  ui.confirm.addEventListener('click', confirm);
  ui.undo.addEventListener('click', () => change(state.rack.version, { undo: true }, 'rackUndone'));
  ui.export.addEventListener('click', exportCsv);
  ui.import.addEventListener('click', () => ui.importFile.click());
  ui.importFile.addEventListener('change', () => {
    const [file] = ui.importFile.files;
    ui.importFile.value = '';
    if (file) importFile(file);
  });
  ui.replace.addEventListener('click', replaceByImport);
  ui.cancel.addEventListener('click', () => {
    state.asked = null;
    say('rackImportCancelled');
    render();
    ui.import.focus();
  });
  render();

  return {
    // The rack to plan with, where the user chose so: { rows, version, added }; null otherwise.
    async forPlan() {
      await opened;
      if (!ui.use.checked || !available) return null;
      state.rack = await state.store.read();
      render();
      return { rows: state.rack.rows, version: state.rack.version, added: rackDate() };
    },
    // A plan is shown, { rack, version }: rack, the answer's, what it leaves of the rack where it
    // was calculated with the rack as it was in version (undefined otherwise); or none (null).
    planShown(plan) {
      state.plan = plan?.rack ? { rows: plan.rack.rows, version: plan.version } : null;
      if (plan) say(plan.rack ? 'rackPlanReady' : 'rackPlanWithout');
      else if (['rackPlanReady', 'rackPlanWithout'].includes(state.said?.[0])) say(null);
      render();
    },
    languageChanged() {
      if (state.said) ui.status.textContent = t(...state.said);
      render();
    },
  };
}

// The cut list form's job: the cells as typed, and the cut list's JSON (docs/cut-list.schema.json)
// that the solver's module reads from them. Every value goes to the module as the text typed,
// so that a bad one gets the module's message and place, exactly as spaltwerk-batch reads a file
// of that JSON.

import { COLUMNS, FIGURES, ROW_FIELDS, TABLES, blankValue, fieldOf, given, jobValue, withPoint } from './cutlist-fields.js';

// The name the form's job goes by in the module's messages, and the job file Save writes.
export const FORM_FILE = 'cutlist.json';

export function blankRow(table) {
  return Object.fromEntries(ROW_FIELDS[table].map((field) => [field.key, blankValue(field)]));
}

// The form: the figures and text line, the tables, and the settings by material that a file
// brought ({ name, lossPerCut, trim, remnant }, texts, '' where left out): not typed in the form,
// kept so that a file opened and saved again loses nothing.
export function blankCutList() {
  return { lossPerCut: '', trim: '', remnant: '', text: '', materials: [], stock: [blankRow('stock')], parts: [blankRow('parts')] };
}

export function isBlankRow(row) {
  return Object.values(row).every((value) => value === false || String(value).trim() === '');
}

// The job's JSON for the form, and for each table which of its rows each entry came from (blank
// rows are left out). rack: the rack's offcuts (rows of stock), put after the form's stock as
// offcuts; rackFrom, the number of the job's own stock entries, says where they begin.
export function cutListJob(form, rack = []) {
  const job = {};
  for (const figure of FIGURES) if (given(form[figure])) job[figure] = withPoint(form[figure]);
  if (form.text !== '') job.text = form.text;
  if (form.materials.length > 0) {
    job.materials = form.materials.map((material) => {
      const settings = { name: material.name };
      for (const figure of FIGURES) if (given(material[figure])) settings[figure] = material[figure];
      return settings;
    });
  }
  const rows = {};
  for (const table of TABLES) {
    job[table] = [];
    rows[table] = [];
    form[table].forEach((row, index) => {
      if (isBlankRow(row)) return;
      job[table].push(jobEntry(table, row));
      rows[table].push(index);
    });
  }
  const rackFrom = job.stock.length;
  for (const offcut of rack) job.stock.push(jobEntry('stock', { ...offcut, offcut: true }));
  return { json: JSON.stringify(job), rows, rackFrom };
}

// A job of stock rows alone (a rack's offcuts), from which the module writes their stock table.
export function stockTableJob(rows) {
  return JSON.stringify({ stock: rows.map((row) => jobEntry('stock', row)), parts: [] });
}

// A row's entry in the job: its values that are given.
function jobEntry(table, row) {
  const entry = {};
  for (const field of ROW_FIELDS[table]) {
    const value = jobValue(field, row[field.key]);
    if (value !== undefined) entry[field.key] = value;
  }
  return entry;
}

// The form of a job as the module read it ({ cutList } of its answer), or as it was kept; tables
// keep one row at least, to type into.
export function formOf(cutList) {
  const text = (value) => value ?? '';
  const table = (name) => {
    const rows = (cutList[name] ?? []).map((row) => ({ ...blankRow(name), ...pick(row, COLUMNS[name]) }));
    return rows.length > 0 ? rows : [blankRow(name)];
  };
  return {
    ...Object.fromEntries([...FIGURES, 'text'].map((key) => [key, text(cutList[key])])),
    materials: (cutList.materials ?? []).map((material) =>
      Object.fromEntries(['name', ...FIGURES].map((key) => [key, text(material[key])])),
    ),
    stock: table('stock'),
    parts: table('parts'),
  };
}

// The keys of an object that are given, of those asked for.
function pick(object, keys) {
  return Object.fromEntries(keys.filter((key) => object[key] !== undefined).map((key) => [key, object[key]]));
}

// The cell of the form that a place in the job's JSON (the module's answer's place: list, entry,
// field) names, for a job of cutListJob's with those rows: { table, row, column }, or { figure }
// (lossPerCut, trim, remnant, text) for a value of the job itself; null where it names none (a
// material's settings, the file's syntax).
export function placeOf(place, rows) {
  if (!place) return null;
  if (!place.list) return [...FIGURES, 'text'].includes(place.field) ? { figure: place.field } : null;
  const row = Object.hasOwn(rows, place.list) && Number.isInteger(place.entry) ? rows[place.list][place.entry] : undefined;
  return row === undefined || !fieldOf(place.list, place.field) ? null : { table: place.list, row, column: place.field };
}

// The materials named in the form, each once (compared after trimming blanks, as the module
// compares them), in the order first named: in the tables, then in the file's settings.
export function materialsOf(form) {
  const names = new Set();
  for (const table of TABLES) {
    const columns = ROW_FIELDS[table].filter((field) => field.kind === 'material').map((field) => field.key);
    for (const row of form[table]) for (const column of columns) names.add(row[column].trim());
  }
  for (const material of form.materials) names.add(material.name.trim());
  names.delete('');
  return [...names];
}

// The cut list's keys in one place: the fields of each table's row, in the order the table shows,
// pastes and keeps them (those it shows first), each named by its key in the job's JSON
// (docs/cut-list.schema.json), and what each kind of field holds. A new field of a row is one
// line in ROW_FIELDS (and its caption in texts.js, column_KEY).

// kind: 'number' (typed with a point or a decimal comma), 'text' (a name, as typed), 'material'
// (a text that offers the materials typed so far), 'check' (the checkbox), 'names' (names
// separated by "|" in one cell, a list in the job). required: written into the job even when
// blank, so that the module says what is missing where. inTable: false for a value the table
// does not show but keeps, so that a file opened and saved again loses nothing (a rack's offcut
// says where it came from and when).
export const ROW_FIELDS = {
  stock: [
    { key: 'size', kind: 'number', required: true },
    { key: 'count', kind: 'number' },
    { key: 'cost', kind: 'number' },
    { key: 'name', kind: 'text' },
    { key: 'offcut', kind: 'check' },
    { key: 'material', kind: 'material' },
    { key: 'origin', kind: 'text', inTable: false },
    { key: 'added', kind: 'text', inTable: false },
  ],
  parts: [
    { key: 'size', kind: 'number', required: true },
    { key: 'count', kind: 'number', required: true },
    { key: 'name', kind: 'text' },
    { key: 'material', kind: 'material' },
    { key: 'stock', kind: 'names' },
  ],
};

export const TABLES = Object.keys(ROW_FIELDS);
// Each table's keys, in its order: a row's values.
export const COLUMNS = Object.fromEntries(TABLES.map((table) => [table, ROW_FIELDS[table].map((field) => field.key)]));
// The fields each table shows as its columns, and pastes into.
export const TABLE_FIELDS = Object.fromEntries(TABLES.map((table) => [table, ROW_FIELDS[table].filter((field) => field.inTable !== false)]));
// The job's figures beside the tables, which a material's settings (kept from a file) may also
// give.
export const FIGURES = ['lossPerCut', 'trim', 'remnant'];

// The field of a table's column, or undefined where the table has none such.
export function fieldOf(table, column) {
  return Object.hasOwn(ROW_FIELDS, table) ? ROW_FIELDS[table].find((field) => field.key === column) : undefined;
}

export const given = (text) => String(text).trim() !== '';

// A number typed the German way, "1234,5", as the point the job's JSON takes; anything else as
// it stands, for the module to judge.
export function withPoint(text) {
  return /^\s*\d*,\d*\s*$/.test(text) && /\d/.test(text) ? text.replace(',', '.') : text;
}

// The names in a cell of names: split at "|", trimmed, blanks dropped.
function namesOf(text) {
  return text
    .split('|')
    .map((name) => name.trim())
    .filter((name) => name !== '');
}

const YES = /^\s*(1|x|ja|j|yes|y|true|wahr)\s*$/i;

// What each kind is: its blank value; a value kept in storage as the form takes it; a pasted
// cell as the form takes it; its value in the job's JSON, undefined where it is left out.
const KINDS = {
  number: { blank: '', kept: keptText, pasted: (cell) => cell, job: (text, required) => (required || given(text) ? withPoint(text) : undefined) },
  text: { blank: '', kept: keptText, pasted: (cell) => cell, job: (text) => (text !== '' ? text : undefined) },
  // A blank material is the job's one unnamed material.
  material: { blank: '', kept: keptText, pasted: (cell) => cell, job: (text) => (given(text) ? text : undefined) },
  check: { blank: false, kept: (value) => value === true, pasted: (cell) => YES.test(cell), job: (ticked) => (ticked ? true : undefined) },
  names: {
    blank: '',
    kept: keptText,
    pasted: (cell) => cell,
    job: (text) => {
      const names = namesOf(text);
      return names.length > 0 ? names : undefined;
    },
  },
};

function keptText(value) {
  return typeof value === 'string' ? value : '';
}

export const blankValue = (field) => KINDS[field.kind].blank;
export const keptValue = (field, value) => KINDS[field.kind].kept(value);
export const pastedValue = (field, cell) => KINDS[field.kind].pasted(cell);
export const jobValue = (field, value) => KINDS[field.kind].job(value, field.required === true);

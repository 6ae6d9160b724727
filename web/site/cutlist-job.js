// The cut list form's job: the cells as typed, and the cut list's JSON (docs/cut-list.schema.json)
// that the solver's module reads from them. Every value goes to the module as the text typed,
// so that a bad one gets the module's message, naming its place, exactly as spaltwerk-batch
// names it in a file of that JSON.

// The columns of the two tables, in the order shown, pasted and kept.
export const STOCK_COLUMNS = ['size', 'count', 'cost', 'name', 'offcut'];
export const PART_COLUMNS = ['size', 'count', 'name'];
export const COLUMNS = { stock: STOCK_COLUMNS, parts: PART_COLUMNS };
// The job's figures beside the tables.
export const FIGURES = ['lossPerCut', 'trim', 'remnant'];
// The cells that hold numbers (a decimal comma taken for a point).
const NUMBER_CELLS = new Set(['size', 'count', 'cost', ...FIGURES]);

// The name the form's job goes by in the module's messages, and the job file Save writes.
export const FORM_FILE = 'cutlist.json';

export function blankRow(table) {
  return Object.fromEntries(COLUMNS[table].map((column) => [column, column === 'offcut' ? false : '']));
}

export function blankCutList() {
  return { lossPerCut: '', trim: '', remnant: '', text: '', stock: [blankRow('stock')], parts: [blankRow('parts')] };
}

export function isBlankRow(row) {
  return Object.values(row).every((value) => value === false || String(value).trim() === '');
}

// A number typed the German way, "1234,5", as the point the job's JSON takes; anything else as
// it stands, for the module to judge.
export function withPoint(text) {
  return /^\s*\d*,\d*\s*$/.test(text) && /\d/.test(text) ? text.replace(',', '.') : text;
}

const given = (text) => String(text).trim() !== '';

// The job's JSON for the form, and for each table which of its rows each entry came from (blank
// rows are left out). A cell that must hold something (a size, a part's count) goes as typed
// even when blank, so that the module says what is missing where.
export function cutListJob(form) {
  const job = {};
  for (const figure of FIGURES) if (given(form[figure])) job[figure] = withPoint(form[figure]);
  if (form.text !== '') job.text = form.text;
  const rows = { stock: [], parts: [] };
  job.stock = [];
  form.stock.forEach((row, index) => {
    if (isBlankRow(row)) return;
    const entry = { size: withPoint(row.size) };
    if (given(row.count)) entry.count = withPoint(row.count);
    if (given(row.cost)) entry.cost = withPoint(row.cost);
    if (row.name !== '') entry.name = row.name;
    if (row.offcut) entry.offcut = true;
    job.stock.push(entry);
    rows.stock.push(index);
  });
  job.parts = [];
  form.parts.forEach((row, index) => {
    if (isBlankRow(row)) return;
    const entry = { size: withPoint(row.size), count: withPoint(row.count) };
    if (row.name !== '') entry.name = row.name;
    job.parts.push(entry);
    rows.parts.push(index);
  });
  return { json: JSON.stringify(job), rows };
}

// The form's cells of a job as the module read it ({ cutList } of its answer); tables keep one
// row at least, to type into.
export function formOf(cutList) {
  const table = (name) => {
    const rows = (cutList[name] ?? []).map((row) => ({ ...blankRow(name), ...row }));
    return rows.length > 0 ? rows : [blankRow(name)];
  };
  return {
    lossPerCut: cutList.lossPerCut ?? '',
    trim: cutList.trim ?? '',
    remnant: cutList.remnant ?? '',
    text: cutList.text ?? '',
    stock: table('stock'),
    parts: table('parts'),
  };
}

const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// The cell a message of the module names, for a job of cutListJob's with those rows: { table,
// row, column } or { figure } (lossPerCut, trim, remnant, text); null where it names none.
export function placeOf(message, rows, fileName = FORM_FILE) {
  const prefix = `^${escaped(fileName)}: `;
  const cell = new RegExp(`${prefix}(stock|parts)\\[(\\d+)\\]\\.(\\w+): `).exec(message);
  if (cell) {
    const [, table, index, column] = cell;
    const row = rows[table][Number(index)];
    return row === undefined || !COLUMNS[table].includes(column) ? null : { table, row, column };
  }
  const figure = new RegExp(`${prefix}(lossPerCut|trim|remnant|text): `).exec(message);
  return figure ? { figure: figure[1] } : null;
}

// Whether a cell of this column holds a number.
export const isNumberCell = (column) => NUMBER_CELLS.has(column);

// Cells pasted from a spreadsheet into the cut list's tables: rows split by line breaks, cells by
// tabs, a cell in double quotes where it holds either (as spreadsheets copy them). The block
// fills the table from the cell pasted into, rightwards and downwards, with rows added as needed.

import { TABLE_FIELDS, pastedValue } from './cutlist-fields.js';
import { blankRow } from './cutlist-job.js';

// The rows of cells of a pasted text; null for a single value, which the cell takes as it is.
export function pastedCells(text) {
  if (!/[\t\r\n]/.test(text.replace(/[\r\n]+$/, ''))) return null;
  const rows = [[]];
  let cell = '';
  let quoted = false;
  for (let i = 0; i < text.length; i += 1) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') {
        cell += '"';
        i += 1;
      } else if (c === '"') {
        quoted = false;
      } else {
        cell += c;
      }
    } else if (c === '"' && cell === '') {
      quoted = true;
    } else if (c === '\t') {
      rows[rows.length - 1].push(cell);
      cell = '';
    } else if (c === '\r' || c === '\n') {
      if (c === '\r' && text[i + 1] === '\n') i += 1;
      rows[rows.length - 1].push(cell);
      cell = '';
      rows.push([]);
    } else {
      cell += c;
    }
  }
  rows[rows.length - 1].push(cell);
  const blank = (row) => row.every((value) => value.trim() === '');
  while (rows.length > 0 && blank(rows[rows.length - 1])) rows.pop();
  // A heading row (no digit in any of its cells) names columns rather than holding a row.
  if (rows.length > 1 && rows[0].every((value) => !/\d/.test(value))) rows.shift();
  return rows.length > 0 ? rows : null;
}

// The table's rows with the cells pasted from (row, column) on: { rows, pasted, cut }, pasted
// the number of rows filled, cut whether cells lay beyond the table's last column.
export function pasteInto(rows, table, row, column, cells) {
  const fields = TABLE_FIELDS[table];
  const first = fields.findIndex((field) => field.key === column);
  const filled = rows.map((existing) => ({ ...existing }));
  let cut = false;
  cells.forEach((values, i) => {
    while (filled.length <= row + i) filled.push(blankRow(table));
    values.forEach((value, j) => {
      const field = fields[first + j];
      if (field === undefined) {
        cut ||= value.trim() !== '';
        return;
      }
      filled[row + i][field.key] = pastedValue(field, value);
    });
  });
  return { rows: filled, pasted: cells.length, cut };
}

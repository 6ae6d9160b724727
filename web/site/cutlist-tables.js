// The cut list's two tables on screen: one <tr> a row of the form's cells, rows added and
// removed by the pointer and the keyboard (Enter goes down a row and past the last one adds
// one, Ctrl+Delete removes one), spreadsheet cells pasted in. Cells are set as values: a name
// is text.

import { COLUMNS, blankRow, isNumberCell } from './cutlist-job.js';
import { pasteInto, pastedCells } from './cutlist-paste.js';

// bodies, addButtons: the tables' <tbody> and Add row buttons by 'stock' and 'parts'; cells():
// the form's rows by table (changed in place); t(key, ...args): the page's texts; changed(now):
// the rows changed (now: keep them at once); pasted(rows, cut): cells were pasted.
export function createCutListTables({ bodies, addButtons, cells, t, changed, pasted }) {
  function cell(table, row, column) {
    return bodies[table].children[row]?.querySelector(`[data-column="${column}"]`) ?? null;
  }

  function rowElement(table, row, index) {
    const tr = document.createElement('tr');
    const number = document.createElement('th');
    number.scope = 'row';
    number.textContent = String(index + 1);
    tr.append(number);
    for (const column of COLUMNS[table]) {
      const td = document.createElement('td');
      const input = document.createElement('input');
      Object.assign(input.dataset, { table, row: String(index), column });
      if (column === 'offcut') {
        input.type = 'checkbox';
        input.checked = row.offcut;
        td.className = 'check';
      } else {
        input.value = row[column];
        input.autocomplete = 'off';
        input.spellcheck = false;
        if (isNumberCell(column)) {
          input.className = 'number';
          input.inputMode = 'decimal';
        }
      }
      input.setAttribute('aria-label', t('cell', t(`column_${column}`), index + 1));
      td.append(input);
      tr.append(td);
    }
    const actions = document.createElement('td');
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.className = 'remove-row';
    remove.textContent = '×';
    Object.assign(remove.dataset, { table, row: String(index) });
    remove.setAttribute('aria-label', t('removeRow', index + 1));
    actions.append(remove);
    tr.append(actions);
    return tr;
  }

  function render(table) {
    const rows = document.createDocumentFragment();
    cells()[table].forEach((row, index) => rows.append(rowElement(table, row, index)));
    bodies[table].replaceChildren(rows);
  }

  function focusCell(table, row, column) {
    const input = cell(table, Math.min(row, cells()[table].length - 1), column);
    input?.focus();
    return input;
  }

  function addRow(table, column = COLUMNS[table][0]) {
    const rows = cells()[table];
    rows.push(blankRow(table));
    bodies[table].append(rowElement(table, rows.at(-1), rows.length - 1));
    changed(false);
    focusCell(table, rows.length - 1, column);
  }

  function removeRow(table, row, column) {
    const rows = cells()[table];
    rows.splice(row, 1);
    if (rows.length === 0) rows.push(blankRow(table));
    render(table);
    changed(false);
    if (column) focusCell(table, row, column);
    else (bodies[table].children[row]?.querySelector('.remove-row') ?? addButtons[table]).focus();
  }

  function onKeyDown(event) {
    const { table, row, column } = event.target.dataset;
    if (!table || !column) return;
    const index = Number(row);
    if (event.key === 'Enter' && !event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
      if (index + 1 < cells()[table].length) focusCell(table, index + 1, column);
      else addRow(table, column);
    } else if (event.key === 'Delete' && event.ctrlKey) {
      event.preventDefault();
      removeRow(table, index, column);
    }
  }

  function onPaste(event) {
    const { table, row, column } = event.target.dataset;
    if (!table || column === 'offcut') return;
    const block = pastedCells(event.clipboardData?.getData('text/plain') ?? '');
    if (!block) return;
    event.preventDefault();
    const filled = pasteInto(cells()[table], table, Number(row), column, block);
    cells()[table] = filled.rows;
    render(table);
    changed(true);
    focusCell(table, Number(row), column);
    pasted(filled.pasted, filled.cut);
  }

  for (const table of ['stock', 'parts']) {
    addButtons[table].addEventListener('click', () => addRow(table));
    bodies[table].addEventListener('click', (event) => {
      const button = event.target.closest('.remove-row');
      if (button) removeRow(table, Number(button.dataset.row));
    });
    bodies[table].addEventListener('keydown', onKeyDown);
    bodies[table].addEventListener('paste', onPaste);
  }

  return { render, cell, focusCell };
}

// The cut list's two tables on screen, made from their fields (cutlist-fields.js): a heading
// row, one <tr> a row of the form's cells, rows added and removed by the pointer and the
// keyboard (Enter goes down a row and past the last one adds one, Ctrl+Delete removes one),
// spreadsheet cells pasted in, a material cell offering the materials named so far. Cells are
// set as values: a name is text.

import { TABLES, TABLE_FIELDS, fieldOf } from './cutlist-fields.js';
import { blankRow, materialsOf } from './cutlist-job.js';
import { pasteInto, pastedCells } from './cutlist-paste.js';

// heads, bodies, addButtons: the tables' <thead>, <tbody> and Add row buttons by 'stock' and
// 'parts'; materialList: the <datalist> the material cells offer; cells(): the form (its rows
// changed in place); t(key, ...args): the page's texts; changed(now): the rows changed (now:
// keep them at once); pasted(rows, cut): cells were pasted.
export function createCutListTables({ heads, bodies, addButtons, materialList, cells, t, changed, pasted }) {
  function cell(table, row, column) {
    return bodies[table].children[row]?.querySelector(`[data-column="${column}"]`) ?? null;
  }

  function rowElement(table, row, index) {
    const tr = document.createElement('tr');
    const number = document.createElement('th');
    number.scope = 'row';
    number.textContent = String(index + 1);
    tr.append(number);
    for (const { key: column, kind } of TABLE_FIELDS[table]) {
      const td = document.createElement('td');
      const input = document.createElement('input');
      Object.assign(input.dataset, { table, row: String(index), column });
      if (kind === 'check') {
        input.type = 'checkbox';
        input.checked = row[column];
        td.className = 'check';
      } else {
        input.value = row[column];
        input.autocomplete = 'off';
        input.spellcheck = false;
        if (kind === 'number') {
          input.className = 'number';
          input.inputMode = 'decimal';
        }
        if (kind === 'material') input.setAttribute('list', materialList.id);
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

  function headRow(table) {
    const tr = document.createElement('tr');
    const hidden = (text) => {
      const th = document.createElement('th');
      th.scope = 'col';
      const span = document.createElement('span');
      span.className = 'vh';
      span.textContent = text;
      th.append(span);
      return th;
    };
    tr.append(hidden(t('rowNumber')));
    for (const { key: column } of TABLE_FIELDS[table]) {
      const th = document.createElement('th');
      th.scope = 'col';
      th.textContent = t(`column_${column}`);
      tr.append(th);
    }
    tr.append(hidden(t('removeRowHead')));
    return tr;
  }

  // The materials the material cells offer: those named in either table or the file's settings.
  function offerMaterials() {
    materialList.replaceChildren(
      ...materialsOf(cells()).map((name) => {
        const option = document.createElement('option');
        option.value = name;
        return option;
      }),
    );
  }

  function render(table) {
    heads[table].replaceChildren(headRow(table));
    const rows = document.createDocumentFragment();
    cells()[table].forEach((row, index) => rows.append(rowElement(table, row, index)));
    bodies[table].replaceChildren(rows);
    offerMaterials();
  }

  function focusCell(table, row, column) {
    const input = cell(table, Math.min(row, cells()[table].length - 1), column);
    input?.focus();
    return input;
  }

  function addRow(table, column = TABLE_FIELDS[table][0].key) {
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
    if (!table || fieldOf(table, column)?.kind === 'check') return;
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

  // A material typed is offered once it is committed, not while it is being typed.
  function onChange(event) {
    const { table, column } = event.target.dataset;
    if (table && fieldOf(table, column)?.kind === 'material') offerMaterials();
  }

  for (const table of TABLES) {
    addButtons[table].addEventListener('click', () => addRow(table));
    bodies[table].addEventListener('click', (event) => {
      const button = event.target.closest('.remove-row');
      if (button) removeRow(table, Number(button.dataset.row));
    });
    bodies[table].addEventListener('keydown', onKeyDown);
    bodies[table].addEventListener('paste', onPaste);
    bodies[table].addEventListener('change', onChange);
  }

  return { render, cell, focusCell, offerMaterials };
}

// The window's part rows, made from the one list of part numbers (fields.js): two blocks, 1 to
// 9 and 11 to 19 as the window's grid has them, each part its size and count field, named and
// labelled as the job file names them.

import { PART_NUMBERS } from './fields.js';

function field(name, number, textKey, label) {
  const caption = document.createElement('label');
  caption.htmlFor = name;
  const text = document.createElement('span');
  text.dataset.text = textKey;
  text.textContent = label;
  const hidden = document.createElement('span');
  hidden.className = 'vh';
  hidden.textContent = ` ${number}`;
  caption.append(text, hidden);
  const input = document.createElement('input');
  input.id = name;
  input.name = name;
  input.className = 'number';
  input.inputMode = 'numeric';
  input.autocomplete = 'off';
  input.spellcheck = false;
  input.enterKeyHint = 'go';
  return [caption, input];
}

function partRow(number) {
  const part = document.createElement('div');
  part.className = 'part';
  const shown = document.createElement('span');
  shown.className = 'part-number';
  shown.setAttribute('aria-hidden', 'true');
  shown.textContent = String(number);
  part.append(shown, ...field(`TM${number}`, number, 'size', 'Teilgröße'), ...field(`AM${number}`, number, 'count', 'Anzahl'));
  return part;
}

// Appends the two blocks of part rows to the container, in the window's tab order.
export function buildPartRows(container) {
  for (const numbers of [PART_NUMBERS.filter((n) => n < 10), PART_NUMBERS.filter((n) => n > 10)]) {
    const block = document.createElement('div');
    block.className = 'part-block';
    block.append(...numbers.map(partRow));
    container.append(block);
  }
}

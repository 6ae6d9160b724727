// The plan's labels drawn as A4 label sheets for print: one label a piece, as the module made it
// (its part's name, length and material, its bar and which piece of the part it is, the job's text
// line), placed where the chosen layout puts it (label-sheets.js). Every value is set as text; a
// line too long for its label ends in an ellipsis (the style sheet's).

import { labelPlaces } from './label-sheets.js';

const mm = (value) => `${value}mm`;

function line(className, text) {
  const span = document.createElement('span');
  span.className = className;
  span.textContent = text;
  return span;
}

function labelElement(label, layout, place, t) {
  const element = document.createElement('div');
  element.className = 'label';
  element.style.left = mm(place.left);
  element.style.top = mm(place.top);
  element.style.width = mm(layout.width);
  element.style.height = mm(layout.height);
  element.append(
    line('label-part', label.part),
    line('label-line', t('labelLength', label.length)),
    line('label-line', label.material),
    line('label-line', `${t('labelBar', label.bar)} · ${label.piece}/${label.of}`),
    line('label-text', label.text),
  );
  return element;
}

// Replaces what the container holds with the labels on their sheets, the first at label start of
// the first sheet; t(key, ...args): the page's texts.
export function drawLabelSheets(container, labels, layout, start, t) {
  const sheets = [];
  labelPlaces(layout, start, labels.length).forEach((place, i) => {
    if (!sheets[place.sheet]) {
      const sheet = document.createElement('div');
      sheet.className = 'sheet label-sheet';
      sheets[place.sheet] = sheet;
    }
    sheets[place.sheet].append(labelElement(labels[i], layout, place, t));
  });
  container.replaceChildren(...sheets);
}

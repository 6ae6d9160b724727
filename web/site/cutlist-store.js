// The cut list being typed, kept in this page's own storage (store.js) so that a reload or a
// closed tab loses nothing; Reset forgets it.

import { COLUMNS, FIGURES, formOf } from './cutlist-job.js';
import { storage } from './store.js';

const CUT_LIST_KEY = 'spaltwerk.cutlist';

// The kept cut list as the form holds it, every cell of the kind the form gives it, or null.
export function loadCutList() {
  try {
    const kept = JSON.parse(storage()?.getItem(CUT_LIST_KEY) ?? 'null');
    if (!kept || typeof kept !== 'object') return null;
    const text = (value) => (typeof value === 'string' ? value : '');
    const rows = (table) =>
      (Array.isArray(kept[table]) ? kept[table] : []).map((row) =>
        Object.fromEntries(COLUMNS[table].map((column) => [column, column === 'offcut' ? row?.[column] === true : text(row?.[column])])),
      );
    return formOf({ ...Object.fromEntries([...FIGURES, 'text'].map((key) => [key, text(kept[key])])), stock: rows('stock'), parts: rows('parts') });
  } catch {
    return null;
  }
}

// Keeps the cut list; null forgets it.
export function saveCutList(cutList) {
  try {
    if (cutList) storage()?.setItem(CUT_LIST_KEY, JSON.stringify(cutList));
    else storage()?.removeItem(CUT_LIST_KEY);
  } catch {
    // Full or forbidden: the form still holds the cut list.
  }
}

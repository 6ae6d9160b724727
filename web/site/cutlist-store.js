// The cut list being typed, kept in this page's own storage (store.js) so that a reload or a
// closed tab loses nothing; Reset forgets it.

import { FIGURES, ROW_FIELDS, TABLES, keptValue } from './cutlist-fields.js';
import { formOf } from './cutlist-job.js';
import { storage } from './store.js';

const CUT_LIST_KEY = 'spaltwerk.cutlist';

const text = (value) => (typeof value === 'string' ? value : '');
const list = (value) => (Array.isArray(value) ? value : []);

// The kept cut list as the form holds it, every cell of the kind the form gives it, or null.
export function loadCutList() {
  try {
    const kept = JSON.parse(storage()?.getItem(CUT_LIST_KEY) ?? 'null');
    if (!kept || typeof kept !== 'object') return null;
    const rows = (table) =>
      list(kept[table]).map((row) => Object.fromEntries(ROW_FIELDS[table].map((field) => [field.key, keptValue(field, row?.[field.key])])));
    const materials = list(kept.materials).map((material) =>
      Object.fromEntries(['name', ...FIGURES].map((key) => [key, text(material?.[key])])),
    );
    const figures = Object.fromEntries([...FIGURES, 'text'].map((key) => [key, text(kept[key])]));
    return formOf({ ...figures, materials, ...Object.fromEntries(TABLES.map((table) => [table, rows(table)])) });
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

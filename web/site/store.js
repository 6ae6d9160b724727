// The jobs being typed, kept in this page's own storage so that a reload or a closed tab loses
// nothing: the window's and the cut list; the chosen language and form. Storage may be switched
// off or full: then nothing is kept.

import { COLUMNS, FIGURES, formOf } from './cutlist-job.js';
import { FIELD_NAMES, blankJob, breaksLine, isBlank } from './fields.js';

const JOB_KEY = 'spaltwerk.job';
const LANGUAGE_KEY = 'spaltwerk.lang';
const CUT_LIST_KEY = 'spaltwerk.cutlist';
const FORM_KEY = 'spaltwerk.form';

function storage() {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

// The kept job, every field a string ("" where nothing was kept), or null.
export function loadJob() {
  try {
    const kept = JSON.parse(storage()?.getItem(JOB_KEY) ?? 'null');
    if (!kept || typeof kept !== 'object') return null;
    const job = blankJob();
    for (const name of FIELD_NAMES) {
      const value = kept[name];
      if (typeof value === 'string' && !breaksLine(value)) job[name] = value;
    }
    return job;
  } catch {
    return null;
  }
}

// Keeps the fields that hold something; with none, forgets the job.
export function saveJob(job) {
  const given = Object.fromEntries(
    FIELD_NAMES.filter((name) => !isBlank(name, job[name] ?? '')).map((name) => [name, job[name]]),
  );
  try {
    if (Object.keys(given).length === 0) storage()?.removeItem(JOB_KEY);
    else storage()?.setItem(JOB_KEY, JSON.stringify(given));
  } catch {
    // Full or forbidden: the form still holds the job.
  }
}

export function loadLanguage() {
  try {
    const lang = storage()?.getItem(LANGUAGE_KEY);
    return lang === 'E' || lang === 'D' ? lang : null;
  } catch {
    return null;
  }
}

export function saveLanguage(lang) {
  try {
    storage()?.setItem(LANGUAGE_KEY, lang);
  } catch {
    // Then the page starts in German next time.
  }
}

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

// The form last shown, 'window' or 'cutlist'; null where none was kept.
export function loadForm() {
  try {
    const form = storage()?.getItem(FORM_KEY);
    return form === 'window' || form === 'cutlist' ? form : null;
  } catch {
    return null;
  }
}

export function saveForm(form) {
  try {
    storage()?.setItem(FORM_KEY, form);
  } catch {
    // Then the page starts with the window's form next time.
  }
}

// The job being typed, kept in this page's own storage so that a reload or a closed tab loses
// nothing; the chosen language and form. Storage may be switched off or full: then nothing is
// kept (the cut list is kept by cutlist-store.js, on the same storage).

import { FIELD_NAMES, blankJob, breaksLine, isBlank } from './fields.js';

const JOB_KEY = 'spaltwerk.job';
const LANGUAGE_KEY = 'spaltwerk.lang';
const FORM_KEY = 'spaltwerk.form';

export function storage() {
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

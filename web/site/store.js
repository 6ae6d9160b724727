// The job being typed, kept in this page's own storage so that a reload or a closed tab loses
// nothing; the chosen language and form, the label sheet and whether the cut list plans with the
// rack. Storage may be switched off or full: then nothing is kept (the cut list is kept by
// cutlist-store.js, on the same storage; the rack by rack-store.js, in a database of its own).

import { FIELD_NAMES, blankJob, breaksLine, isBlank } from './fields.js';

const JOB_KEY = 'spaltwerk.job';
const LANGUAGE_KEY = 'spaltwerk.lang';
const FORM_KEY = 'spaltwerk.form';
const LABELS_KEY = 'spaltwerk.labels';
const RACK_USE_KEY = 'spaltwerk.rackUse';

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

// The label sheet's layout and the label to start at, as chosen last: { layout, start }, texts
// for the caller to judge; null where none was kept.
export function loadLabelChoice() {
  try {
    const kept = JSON.parse(storage()?.getItem(LABELS_KEY) ?? 'null');
    if (!kept || typeof kept !== 'object') return null;
    return { layout: String(kept.layout ?? ''), start: String(kept.start ?? '') };
  } catch {
    return null;
  }
}

export function saveLabelChoice({ layout, start }) {
  try {
    storage()?.setItem(LABELS_KEY, JSON.stringify({ layout, start }));
  } catch {
    // Then the first layout and label are offered next time.
  }
}

// Whether the cut list plans with the rack's offcuts, as chosen last.
export function loadRackUse() {
  try {
    return storage()?.getItem(RACK_USE_KEY) === 'yes';
  } catch {
    return false;
  }
}

export function saveRackUse(use) {
  try {
    storage()?.setItem(RACK_USE_KEY, use ? 'yes' : 'no');
  } catch {
    // Then the cut list plans without the rack next time.
  }
}

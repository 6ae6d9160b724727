// The job in the page's address: #Groesse=6000&Verlustname=4&TM1=2500&AM1=8&…&textfeld=…
// (form encoding, the job file's field names, lang=E for English). The address is data: it
// only ever fills the form's fields. Its fields are read as a job file by the engine's own
// reader, which names an unknown field or one named twice; here only what a job file's lines
// cannot carry is checked.

import { FIELD_NAMES, beyondJobLimit, breaksLine, isBlank, utf8Length } from './fields.js';

// What the address asks for: { jobText, lang } (the job file's text of its fields in the order
// given, null without any; lang null where not given), or { error: [key, ...args] } with the
// key of a message in texts.js; null when it holds nothing.
export function parseAddress(hash) {
  const query = hash.startsWith('#') ? hash.slice(1) : hash;
  if (query === '') return null;
  let params;
  try {
    params = new URLSearchParams(query);
  } catch {
    return { error: ['addressUnreadable'] };
  }
  let jobText = '';
  let lang = null;
  for (const [name, value] of params) {
    if (name === 'lang') {
      if (lang !== null) return { error: ['addressNamedTwice', name] };
      if (value !== 'D' && value !== 'E') return { error: ['addressLanguage', value] };
      lang = value;
      continue;
    }
    if (breaksLine(name) || breaksLine(value)) return { error: ['addressLineBreak', name] };
    jobText += `${name}=${value}\n`;
  }
  if (beyondJobLimit(utf8Length(jobText))) return { error: ['addressTooLarge'] };
  return { jobText: jobText === '' ? null : jobText, lang };
}

// What a cut list's address begins with (cutlist-address.js reads the rest).
export const CUT_LIST_PREFIX = 'cutlist=';

// Whether an address fragment holds a cut list rather than the window's job.
export const isCutListAddress = (hash) => hash.replace(/^#/, '').startsWith(CUT_LIST_PREFIX);

// The address fragment of a job: the given fields in field order, and lang=E for English.
export function jobAddress(job, lang) {
  const params = new URLSearchParams();
  for (const name of FIELD_NAMES) {
    const value = job[name] ?? '';
    if (!isBlank(name, value)) params.append(name, value);
  }
  if (lang === 'E') params.append('lang', 'E');
  return `#${params.toString()}`;
}

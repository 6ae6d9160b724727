// The job in the page's address: #Groesse=6000&Verlustname=4&TM1=2500&AM1=8&…&textfeld=…
// (form encoding, the job file's field names, lang=E for English). The address is data: it
// only ever fills the form's fields.

import { FIELD_NAMES, MAX_JOB_BYTES, blankJob, isBlank, isFieldName, jobFileText, utf8Length } from './fields.js';

// What the address asks for: { job, lang } (either may be null), or { error: [key, ...args] }
// with the key of a message in texts.js; null when it holds nothing.
export function parseAddress(hash) {
  const query = hash.startsWith('#') ? hash.slice(1) : hash;
  if (query === '') return null;
  let params;
  try {
    params = new URLSearchParams(query);
  } catch {
    return { error: ['addressUnreadable'] };
  }
  const job = blankJob();
  const seen = new Set();
  let lang = null;
  let fields = 0;
  for (const [name, value] of params) {
    if (seen.has(name)) return { error: ['addressNamedTwice', name] };
    seen.add(name);
    if (name === 'lang') {
      if (value !== 'D' && value !== 'E') return { error: ['addressLanguage', value] };
      lang = value;
      continue;
    }
    if (!isFieldName(name)) return { error: ['addressUnknownField', name] };
    if (/[\0\r\n]/.test(value)) return { error: ['addressLineBreak', name] };
    job[name] = value;
    fields += 1;
  }
  if (utf8Length(jobFileText(job)) > MAX_JOB_BYTES) return { error: ['addressTooLarge'] };
  return { job: fields > 0 ? job : null, lang };
}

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

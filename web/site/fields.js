// The job's fields, named as in the job file, in the window's tab order: the whole size, the
// loss, then part by part its size and count, last the text line. Saved job files and links
// list them in this order too.

export const PART_NUMBERS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19];

export const FIELD_NAMES = [
  'Groesse',
  'Verlustname',
  ...PART_NUMBERS.flatMap((n) => [`TM${n}`, `AM${n}`]),
  'textfeld',
];

// The fields whose typed keys are filtered to digits and the full stop (the window lets any
// key into the loss and the text line).
export function isFilteredField(name) {
  return name === 'Groesse' || /^(TM|AM)\d+$/.test(name);
}

// A job larger than this is no job a person typed: a job file, a link or the form's contents.
export const MAX_JOB_BYTES = 64 * 1024;

// Whether a job of that many bytes (its text's, a file's) is beyond that limit: the one rule.
export const beyondJobLimit = (bytes) => bytes > MAX_JOB_BYTES;

// All fields, each "" unless given.
export function blankJob() {
  return Object.fromEntries(FIELD_NAMES.map((name) => [name, '']));
}

// Whether a field's text holds a character that would break a job file's line (or end the text
// early in the engine): the one rule for the form, addresses, files and the kept job.
export const breaksLine = (text) => /[\0\r\n]/.test(text);

// Whether a field holds nothing: no text, or in a numeric field the one blank that the window
// keeps in an empty field. A job file, a link or the storage leaves such a field out.
export function isBlank(name, value) {
  return value === '' || (value === ' ' && name !== 'textfeld');
}

// The job file's text: one NAME=TEXT a line, in field order, blank fields left out.
export function jobFileText(job) {
  let text = '';
  for (const name of FIELD_NAMES) {
    const value = job[name] ?? '';
    if (!isBlank(name, value)) text += `${name}=${value}\n`;
  }
  return text;
}

// The first field whose text cannot stand in a job file line, or null.
export function unwritableField(job) {
  return FIELD_NAMES.find((name) => breaksLine(job[name] ?? '')) ?? null;
}

export function utf8Length(text) {
  return new TextEncoder().encode(text).length;
}

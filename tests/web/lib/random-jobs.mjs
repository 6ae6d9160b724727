// Seeded random job files: the same seed gives the same jobs on every machine. Most are jobs a
// person could type; some break a check (refusals), hold a text that is no whole number or lies
// beyond 32 bits (conversion errors), or break the file's format.

import { PART_NUMBERS } from '../../../web/site/fields.js';

// mulberry32: small, fast, and the same everywhere.
export function randomSource(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const int = (low, high) => low + Math.floor(next() * (high - low + 1));
  const chance = (p) => next() < p;
  const pick = (items) => items[int(0, items.length - 1)];
  const shuffled = (items) => {
    const copy = [...items];
    for (let i = copy.length - 1; i > 0; i -= 1) {
      const j = int(0, i);
      [copy[i], copy[j]] = [copy[j], copy[i]];
    }
    return copy;
  };
  return { next, int, chance, pick, shuffled };
}

const ODD_NUMBERS = ['12.5', '12x', ' 250', '250 ', '-0', '+17', '2147483647', '2147483648', '-2147483649', '4294967296', '99999999999999999999', '0x10', ''];
const TEXTS = [
  'Regal Keller',
  'Dachlatten Haus 12',
  'Größe & Maß <Eiche> "Buche" \'A\'',
  '<script>alert(1)</script>',
  '"><img src=x onerror=alert(1)>',
  'javascript:alert(1)',
  ']]><!-- -->&amp;&#x41;',
  'Zoë ñ 中文 🪚',
  ' führendes und folgendes Leerzeichen ',
  'x'.repeat(300),
];

// At most one fault a job, so that every kind of answer comes up often enough.
const FAULTS = [
  ['none', 55], ['odd number', 12], ['blank whole', 3], ['part too large', 4], ['size missing', 3],
  ['count missing', 3], ['count zero', 2], ['duplicate', 4], ['too many parts', 3],
  ['nothing', 3], ['tiny pieces', 4], ['file format', 2], ['negative loss', 2],
];

function weighted(random, table) {
  let left = random.next() * table.reduce((sum, [, weight]) => sum + weight, 0);
  for (const [name, weight] of table) {
    left -= weight;
    if (left < 0) return name;
  }
  return table[table.length - 1][0];
}

// One job file's text.
export function randomJob(random) {
  const fault = weighted(random, FAULTS);
  const fields = new Map();
  const whole = random.chance(0.5) ? random.int(100, 2000) : random.int(2000, 100000);
  if (fault !== 'blank whole') fields.set('Groesse', String(whole));
  if (!random.chance(0.1)) fields.set('Verlustname', String(fault === 'negative loss' ? random.int(-20, -1) : random.int(0, 12)));

  const types = fault === 'nothing' ? 0 : random.int(1, random.chance(0.2) ? 18 : 7);
  const slots = random.shuffled(PART_NUMBERS).slice(0, types);
  for (const slot of slots) {
    const size = fault === 'tiny pieces'
      ? random.int(1, Math.max(1, Math.floor(whole / 40)))
      : random.int(Math.max(1, Math.floor(whole / 40)), Math.max(1, Math.floor(whole * 0.7)));
    const count = fault === 'tiny pieces' ? random.int(29, 40) : random.int(1, random.chance(0.3) ? 60 : 8);
    fields.set(`TM${slot}`, String(size));
    fields.set(`AM${slot}`, String(count));
  }
  const slot = slots.length > 0 ? random.pick(slots) : null;
  if (slot !== null) {
    switch (fault) {
      case 'odd number':
        fields.set(random.pick([...fields.keys()]), random.pick(ODD_NUMBERS));
        break;
      case 'part too large':
        fields.set(`TM${slot}`, String(whole + random.int(0, 5)));
        break;
      case 'size missing':
        fields.delete(`TM${slot}`);
        break;
      case 'count missing':
        fields.delete(`AM${slot}`);
        break;
      case 'count zero':
        fields.set(`AM${slot}`, '0');
        break;
      case 'duplicate':
        if (slots.length > 1) fields.set(`TM${slot}`, fields.get(`TM${slots.find((other) => other !== slot)}`));
        break;
      case 'too many parts':
        fields.set(`AM${slot}`, String(random.int(1025, 1500)));
        break;
      default:
    }
  }
  if (random.chance(0.6)) fields.set('textfeld', random.pick(TEXTS));

  const lines = [...fields].map(([name, value]) => `${name}=${value}`);
  const text = random.chance(0.5) ? lines : random.shuffled(lines);
  if (random.chance(0.1)) text.splice(random.int(0, text.length), 0, '# a comment', '');
  if (fault === 'file format') text.splice(random.int(0, text.length), 0, random.pick(['bogus=1', 'no equals sign', 'TM3=1\nTM3=2']));
  const end = random.chance(0.1) ? '\r\n' : '\n';
  return text.join(end) + end;
}

export function randomJobs(seed, count) {
  const random = randomSource(seed);
  return Array.from({ length: count }, () => randomJob(random));
}

// A job as people bring them, always one the checks accept, drawn as the native tests'
// realistic jobs are (tests/support/random_jobs.cpp): wholes up to 1000, 100000 or 2^31 - 1,
// a loss of 0 to 5, 1 to 18 distinct part sizes in a band between 3.5 % and 90 % of the whole,
// 1 to 1024 parts spread over them. Jobs like these are where the window's plan most often has
// more wholes than needed.
export function realisticJob(random) {
  for (;;) {
    const whole = random.int(100, random.pick([1000, 100000, 2147483647]));
    const loss = random.int(0, 5);
    const low = 0.035 + 0.12 * random.next();
    const high = low + (0.9 - low) * (0.1 + 0.9 * random.next());
    const smallest = Math.max(1, Math.round(low * whole));
    const largest = Math.min(whole - 1, Math.round(high * whole));
    const wanted = random.int(1, 18);
    const parts = random.int(1, 1024);
    const sizes = new Set();
    for (let attempt = 0; attempt < 4 * wanted && sizes.size < wanted; attempt += 1) sizes.add(random.int(smallest, largest));
    if (sizes.size === 0 || parts < sizes.size) continue;
    const counts = [...sizes].map(() => 1);
    for (let extra = parts - sizes.size; extra > 0; extra -= 1) counts[random.int(0, sizes.size - 1)] += 1;
    // A size so small that a whole would hold more than 29 pieces is refused: drawn again.
    if (Math.min(...sizes) * 30 + 29 * loss <= whole) continue;
    const lines = [`Groesse=${whole}`, `Verlustname=${loss}`];
    [...sizes].forEach((size, i) => lines.push(`TM${PART_NUMBERS[i]}=${size}`, `AM${PART_NUMBERS[i]}=${counts[i]}`));
    return `${lines.join('\n')}\n`;
  }
}

export function realisticJobs(seed, count) {
  const random = randomSource(seed);
  return Array.from({ length: count }, () => realisticJob(random));
}

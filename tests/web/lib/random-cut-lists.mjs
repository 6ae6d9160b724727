// Seeded random cut lists as the form holds them (every cell a text as typed): most are jobs a
// workshop brings, some hold a cell the module refuses, a part no stock holds, stock that runs
// short, names that are markup, right to left, very long or control characters, a decimal
// comma, blank rows between the rows.

import { blankCutList, blankRow } from '../../../web/site/cutlist-job.js';
import { randomSource } from './random-jobs.mjs';

export const HOSTILE_NAMES = [
  '<script>alert(1)</script>',
  '"><img src=x onerror=alert(1)>',
  '\u202Egnurdeis\u202C שלום مرحبا',
  'Sparren & "Pfette" <Eiche>',
  'x'.repeat(300),
  'Zoë ñ 中文 🪚',
  'tab\there',
  ']]><!-- -->&amp;',
  '  ',
];
const NAMES = ['Sparren', 'Pfette', 'Kopfband', 'Latte', 'Regalboden', 'KVH 6 m', 'Lager', ''];
const BAD_NUMBERS = ['12x', '-40', '1.2345', '12,5,3', '', '1e3', 'zwölf', '99999999999999'];

const FAULTS = [
  ['none', 60], ['bad cell', 12], ['part too long', 6], ['short stock', 8], ['no stock', 2], ['hostile names', 12],
];

function weighted(random, table) {
  let left = random.next() * table.reduce((sum, [, weight]) => sum + weight, 0);
  for (const [name, weight] of table) {
    left -= weight;
    if (left < 0) return name;
  }
  return table[table.length - 1][0];
}

// A length with up to three places, written with a point or (sometimes) a comma.
function length(random, low, high, comma) {
  const value = random.int(low, high);
  const places = random.chance(0.25) ? `.${random.pick(['5', '25', '125'])}` : '';
  const text = `${value}${places}`;
  return comma && places ? text.replace('.', ',') : text;
}

// One cut list form.
export function randomCutList(random) {
  const fault = weighted(random, FAULTS);
  const form = blankCutList();
  const comma = random.chance(0.2);
  const names = fault === 'hostile names' ? HOSTILE_NAMES : NAMES;
  const stockTypes = fault === 'no stock' ? 0 : random.int(1, 4);
  const lengths = [];
  form.stock = [];
  for (let s = 0; s < stockTypes; s += 1) {
    const size = length(random, 1500, 12000, comma);
    lengths.push(Number(size.replace(',', '.')));
    const limited = fault === 'short stock' || random.chance(0.4);
    form.stock.push({
      size,
      count: limited ? String(random.int(fault === 'short stock' ? 0 : 1, fault === 'short stock' ? 2 : 8)) : '',
      cost: random.chance(0.5) ? length(random, 5, 80, comma) : '',
      name: random.chance(0.7) ? random.pick(names) : '',
      offcut: random.chance(0.15),
    });
    if (random.chance(0.1)) form.stock.push(blankRow('stock'));
  }
  if (form.stock.length === 0) form.stock.push(blankRow('stock'));
  const longest = Math.max(1500, ...lengths);
  const partTypes = random.int(1, 8);
  form.parts = [];
  for (let p = 0; p < partTypes; p += 1) {
    form.parts.push({
      size: length(random, Math.floor(longest / 25), Math.floor(longest * 0.7), comma),
      count: String(random.int(1, random.chance(0.3) ? 12 : 4)),
      name: random.chance(0.7) ? random.pick(names) : '',
    });
    if (random.chance(0.1)) form.parts.push(blankRow('parts'));
  }
  if (fault === 'part too long') random.pick(form.parts.filter((row) => row.size !== '')).size = String(Math.ceil(longest) + random.int(1, 500));
  if (fault === 'bad cell') {
    const table = random.pick(['stock', 'parts']);
    const row = random.pick(form[table].filter((r) => r.size !== ''));
    row[random.pick(table === 'stock' ? ['size', 'count', 'cost'] : ['size', 'count'])] = random.pick(BAD_NUMBERS);
  }
  if (random.chance(0.6)) form.lossPerCut = random.pick(['3', '4', '2.5', '0', comma ? '3,2' : '1']);
  if (random.chance(0.3)) form.trim = String(random.int(5, 20));
  if (random.chance(0.4)) form.remnant = String(random.int(3, 12) * 100);
  if (fault === 'bad cell' && random.chance(0.2)) form[random.pick(['lossPerCut', 'trim', 'remnant'])] = random.pick(BAD_NUMBERS.filter(Boolean));
  if (random.chance(0.5)) form.text = random.pick(['Dachstuhl Haus 3', 'Regal Keller', ...HOSTILE_NAMES]);
  return form;
}

export function randomCutLists(seed, count) {
  const random = randomSource(seed);
  return Array.from({ length: count }, () => randomCutList(random));
}

// Seeded random cut lists as the form holds them (every cell a text as typed): most are jobs a
// workshop brings, about a third of several materials with parts that name the stock they are cut
// from; some hold a cell the module refuses, a part no stock holds, stock that runs short, names
// that are markup, right to left, very long or control characters, a decimal comma, blank rows
// between the rows.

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
// Materials as typed: blanks around one, which the module trims.
const MATERIALS = ['KVH 60×160', 'Latte 30×50', ' Flachstahl 40×5 ', 'Rohr ø20'];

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
  // Several materials where there are stock types enough, each with stock of its own.
  const materials = stockTypes >= 2 && random.chance(0.5) ? random.shuffled(MATERIALS).slice(0, random.int(2, Math.min(3, stockTypes))) : [''];
  const lengths = [];
  form.stock = [];
  for (let s = 0; s < stockTypes; s += 1) {
    const size = length(random, 1500, 12000, comma);
    const material = materials[s % materials.length];
    lengths.push({ size: Number(size.replace(',', '.')), material });
    const limited = fault === 'short stock' || random.chance(0.4);
    form.stock.push({
      size,
      count: limited ? String(random.int(fault === 'short stock' ? 0 : 1, fault === 'short stock' ? 2 : 8)) : '',
      cost: random.chance(0.5) ? length(random, 5, 80, comma) : '',
      name: random.chance(0.7) ? random.pick(names) : '',
      offcut: random.chance(0.15),
      material,
    });
    if (random.chance(0.1)) form.stock.push(blankRow('stock'));
  }
  if (form.stock.length === 0) form.stock.push(blankRow('stock'));
  const longestOf = (material) => Math.max(1500, ...lengths.filter((stock) => stock.material === material).map((stock) => stock.size));
  const longest = Math.max(...materials.map(longestOf));
  const partTypes = random.int(1, 8);
  form.parts = [];
  for (let p = 0; p < partTypes; p += 1) {
    const material = random.pick(materials);
    const most = longestOf(material);
    const size = length(random, Math.floor(most / 25), Math.floor(most * 0.7), comma);
    // Some parts only from one or two stock types of their material that hold them, named in one
    // cell.
    const stockNames = form.stock
      .filter((stock) => stock.material === material && stock.name.trim() !== '' && Number(stock.size.replace(',', '.')) >= Number(size.replace(',', '.')))
      .map((stock) => stock.name);
    const only = stockNames.length > 0 && random.chance(0.3) ? random.shuffled(stockNames).slice(0, random.int(1, 2)).join(random.pick(['|', ' | '])) : '';
    form.parts.push({
      size,
      count: String(random.int(1, random.chance(0.3) ? 12 : 4)),
      name: random.chance(0.7) ? random.pick(names) : '',
      material,
      stock: only,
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

// The cut list form's own logic that needs no browser: the job's JSON made from the cells (with
// materials, a part's stock names and a file's settings by material), the cell an answer's place
// names, the materials a cell offers, the cut list kept in storage, cells pasted from a
// spreadsheet, and the cut list in the address (its bytes as node's zlib gives them, as a script
// outside the page would make a link).

import assert from 'node:assert/strict';
import { deflateRawSync, inflateRawSync } from 'node:zlib';
import { describe, test } from 'node:test';

import { isCutListAddress } from '../../web/site/address.js';
import { cutListAddress, parseCutListAddress } from '../../web/site/cutlist-address.js';
import { COLUMNS, withPoint } from '../../web/site/cutlist-fields.js';
import { blankCutList, blankRow, cutListJob, formOf, materialsOf, placeOf } from '../../web/site/cutlist-job.js';
import { pasteInto, pastedCells } from '../../web/site/cutlist-paste.js';
import { loadCutList, saveCutList } from '../../web/site/cutlist-store.js';
import { message } from '../../web/site/texts.js';
import { HOSTILE_NAMES } from './lib/random-cut-lists.mjs';

const form = (given) => formOf({ ...blankCutList(), ...given });

describe('the job\'s JSON from the form', () => {
  test('cells as typed, blank optional cells and rows left out, a decimal comma as a point', () => {
    const { json, rows } = cutListJob(form({
      lossPerCut: '3,5',
      trim: ' ',
      text: ' Regal ',
      stock: [{ size: '6000', count: '', cost: '27,5', name: 'KVH', offcut: false }, { size: '', count: '', cost: '', name: '', offcut: false }, { size: '2650', count: '1', cost: '', name: '', offcut: true }],
      parts: [{ size: '', count: '', name: '' }, { size: '2408', count: '5', name: '<b>Sparren</b>' }, { size: '', count: '', name: 'nur ein Name' }],
    }));
    assert.deepEqual(JSON.parse(json), {
      lossPerCut: '3.5',
      text: ' Regal ',
      stock: [{ size: '6000', cost: '27.5', name: 'KVH' }, { size: '2650', count: '1', offcut: true }],
      parts: [{ size: '2408', count: '5', name: '<b>Sparren</b>' }, { size: '', count: '', name: 'nur ein Name' }],
    });
    assert.deepEqual(rows, { stock: [0, 2], parts: [1, 2] });
  });

  const commas = [['1234,5', '1234.5'], [' 7, ', ' 7. '], [',5', '.5'], ['1.234,5', '1.234,5'], ['12,5,3', '12,5,3'], [',', ','], ['abc', 'abc']];
  for (const [typed, sent] of commas) {
    test(`"${typed}" goes as "${sent}"`, () => assert.equal(withPoint(typed), sent));
  }

  test('names of every kind stay the text they are', () => {
    const parts = HOSTILE_NAMES.map((name, i) => ({ size: String(100 + i), count: '1', name }));
    assert.deepEqual(JSON.parse(cutListJob(form({ parts })).json).parts.map((part) => part.name), HOSTILE_NAMES);
  });
});

describe('materials and a part\'s stock names in the job\'s JSON', () => {
  const materials = form({
    remnant: '500',
    materials: [{ name: 'Latte 30×50', lossPerCut: '2', trim: '0', remnant: '' }, { name: 'Flachstahl', lossPerCut: '', trim: '', remnant: '' }],
    stock: [
      { size: '6000', cost: '30', name: '6 m', material: ' KVH 60×160 ' },
      { size: '3000', name: 'Latte', material: 'Latte 30×50' },
      { size: '2000', name: 'ohne', material: '   ' },
    ],
    parts: [
      { size: '5500', count: '4', name: 'Sparren', material: 'KVH 60×160', stock: ' 6 m | | 5 m |' },
      { size: '750', count: '12', material: 'Latte 30×50', stock: ' | ' },
      { size: '', count: '', material: 'nur ein Material' },
    ],
  });

  test('a material where it is not blank, as typed; stock names split at | and trimmed; the file\'s settings kept', () => {
    assert.deepEqual(JSON.parse(cutListJob(materials).json), {
      remnant: '500',
      materials: [{ name: 'Latte 30×50', lossPerCut: '2', trim: '0' }, { name: 'Flachstahl' }],
      stock: [
        { size: '6000', cost: '30', name: '6 m', material: ' KVH 60×160 ' },
        { size: '3000', name: 'Latte', material: 'Latte 30×50' },
        { size: '2000', name: 'ohne' },
      ],
      parts: [
        { size: '5500', count: '4', name: 'Sparren', material: 'KVH 60×160', stock: ['6 m', '5 m'] },
        { size: '750', count: '12', material: 'Latte 30×50' },
        { size: '', count: '', material: 'nur ein Material' },
      ],
    });
  });

  test('the form of a module\'s answer takes only the tables\' columns, each row complete', () => {
    const read = formOf({ stock: [{ size: '6000', material: 'KVH', colour: 'rot' }], parts: [] });
    assert.deepEqual(read.stock, [{ ...blankRow('stock'), size: '6000', material: 'KVH' }]);
    assert.deepEqual(read.parts, [blankRow('parts')]);
    assert.deepEqual(read.materials, []);
    assert.deepEqual(Object.keys(read.stock[0]), COLUMNS.stock);
  });

  test('the materials a cell offers: each once, trimmed, in the order named, the file\'s settings last', () => {
    assert.deepEqual(materialsOf(materials), ['KVH 60×160', 'Latte 30×50', 'nur ein Material', 'Flachstahl']);
    assert.deepEqual(materialsOf(blankCutList()), []);
  });
});

describe('the cut list kept in storage', () => {
  const kept = new Map();
  const before = globalThis.window;
  const fake = { getItem: (key) => kept.get(key) ?? null, setItem: (key, value) => kept.set(key, String(value)), removeItem: (key) => kept.delete(key) };

  test('comes back as it was typed, materials and stock names with it; what is not the form\'s is dropped', (t) => {
    globalThis.window = { localStorage: fake };
    t.after(() => { globalThis.window = before; });
    const typed = form({
      text: 'Carport',
      materials: [{ name: 'Latte', lossPerCut: '2', trim: '', remnant: '' }],
      stock: [{ size: '6000', count: '', cost: '', name: '6 m', offcut: true, material: 'KVH' }],
      parts: [{ size: '5500', count: '4', name: 'Sparren', material: 'KVH', stock: '6 m|5 m' }],
    });
    saveCutList(typed);
    assert.deepEqual(loadCutList(), typed);
    kept.set('spaltwerk.cutlist', JSON.stringify({
      materials: [{ name: 7, lossPerCut: '2' }, null],
      stock: [{ size: 6000, offcut: 'yes', material: ['KVH'] }],
      parts: 'none',
    }));
    assert.deepEqual(loadCutList(), form({
      materials: [{ name: '', lossPerCut: '2', trim: '', remnant: '' }, { name: '', lossPerCut: '', trim: '', remnant: '' }],
      stock: [blankRow('stock')],
    }));
    saveCutList(null);
    assert.equal(loadCutList(), null);
  });
});

describe('the cell an answer\'s place names', () => {
  // The job's entries came from these rows of the form: blank rows lie between.
  const rows = { stock: [0, 3], parts: [2] };
  const at = (list, entry, field) => ({ file: 'cutlist.json', line: null, column: null, list, entry, field });
  const cases = [
    ['a stock entry\'s cost', at('stock', 1, 'cost'), { table: 'stock', row: 3, column: 'cost' }],
    ['a part\'s count', at('parts', 0, 'count'), { table: 'parts', row: 2, column: 'count' }],
    ['a part\'s material', at('parts', 0, 'material'), { table: 'parts', row: 2, column: 'material' }],
    ['a part\'s stock names', at('parts', 0, 'stock'), { table: 'parts', row: 2, column: 'stock' }],
    ['a figure of the job', at('', null, 'trim'), { figure: 'trim' }],
    ['the text line', at('', null, 'text'), { figure: 'text' }],
    ['an entry beyond the rows', at('parts', 5, 'size'), null],
    ['an entry not given', at('stock', null, 'size'), null],
    ['a material\'s settings, which have no cell', at('materials', 0, 'lossPerCut'), null],
    ['a key no column holds', at('stock', 0, 'colour'), null],
    ['a list the form has not', at('toString', 0, 'size'), null],
    ['the file\'s syntax', { file: 'cutlist.json', line: 1, column: 9, list: '', entry: null, field: '' }, null],
    ['no place at all', undefined, null],
  ];
  for (const [what, place, cell] of cases) {
    test(what, () => assert.deepEqual(placeOf(place, rows), cell));
  }
});

describe('cells pasted from a spreadsheet', () => {
  const cases = [
    ['a single value is the cell\'s', '2408', null],
    ['a single value with a line end too', '2408\r\n', null],
    ['rows of cells', '2408\t5\tSparren\r\n1100,5\t3\tPfette\r\n', [['2408', '5', 'Sparren'], ['1100,5', '3', 'Pfette']]],
    ['a heading row is left out', 'Länge\tAnzahl\n2408\t5\n', [['2408', '5']]],
    ['a quoted cell holds tabs, line breaks and quotes', '"a\tb\nc ""d"""\t2\n', [['a\tb\nc "d"', '2']]],
    ['blank rows at the end go', '1\t2\n\n\n', [['1', '2']]],
  ];
  for (const [what, text, cells] of cases) {
    test(what, () => assert.deepEqual(pastedCells(text), cells));
  }

  test('fill the table from the cell pasted into, adding rows, leaving out what lies right of it', () => {
    const row = (size, count, name) => ({ ...blankRow('parts'), size, count, name });
    const rows = [row('1', '1', 'a'), row('2', '2', 'b')];
    const pasted = pasteInto(rows, 'parts', 1, 'count', [['5', 'Sparren', '', '', 'extra'], ['3', 'Pfette']]);
    assert.deepEqual(pasted, {
      rows: [row('1', '1', 'a'), row('2', '5', 'Sparren'), row('', '3', 'Pfette')],
      pasted: 2,
      cut: true,
    });
    assert.equal(rows[1].count, '2', 'the rows given are left as they were');
    const stock = pasteInto([], 'stock', 0, 'size', [['6000', '', '27.5', 'KVH', 'ja'], ['2650', '1', '', 'Lager', 'nein']]);
    assert.deepEqual(stock.rows.map((row) => row.offcut), [true, false]);
  });

  test('fill the material and stock columns in the table\'s order', () => {
    const parts = pasteInto([blankRow('parts')], 'parts', 0, 'size', pastedCells('Länge\tAnzahl\tName\tMaterial\tStäbe\n5500\t4\tSparren\tKVH 60×160\t6 m|5 m\n750\t12\t\tLatte\t\n'));
    assert.deepEqual(parts.rows, [
      { size: '5500', count: '4', name: 'Sparren', material: 'KVH 60×160', stock: '6 m|5 m' },
      { size: '750', count: '12', name: '', material: 'Latte', stock: '' },
    ]);
    const stock = pasteInto([blankRow('stock')], 'stock', 0, 'name', [['6 m', 'x', 'KVH 60×160', 'zu viel']]);
    assert.deepEqual(stock, { rows: [{ ...blankRow('stock'), name: '6 m', offcut: true, material: 'KVH 60×160' }], pasted: 1, cut: true });
  });
});

describe('the cut list in the address', () => {
  test('a job and its language survive the address; node\'s zlib reads the same bytes', async () => {
    const json = JSON.stringify({ stock: [{ size: '6000' }], parts: HOSTILE_NAMES.map((name, i) => ({ size: String(100 + i), count: '1', name })) });
    for (const lang of ['D', 'E', null]) {
      const hash = await cutListAddress(json, lang);
      assert.match(hash, /^#cutlist=[A-Za-z0-9_-]+(&lang=[DE])?$/);
      assert.ok(isCutListAddress(hash));
      assert.deepEqual(await parseCutListAddress(hash), { json, lang });
      const packed = Buffer.from(hash.slice('#cutlist='.length).split('&')[0], 'base64url');
      assert.equal(inflateRawSync(packed).toString('utf8'), json);
    }
  });

  test('a 200-part cut list fits in a link of a few kilobytes', async () => {
    const parts = Array.from({ length: 200 }, (_, i) => ({ size: String(300 + 7 * i), count: String(1 + (i % 5)), name: `Teil ${i + 1}` }));
    const hash = await cutListAddress(cutListJob(form({ stock: [{ size: '6000' }, { size: '5000' }], parts })).json);
    assert.ok(hash.length < 4000, `${hash.length} characters`);
  });

  const made = (text) => `#cutlist=${deflateRawSync(Buffer.from(text)).toString('base64url')}`;
  const cases = [
    ['#cutlist=', { error: ['cutListAddressUnreadable'] }],
    ['#cutlist=!!!', { error: ['cutListAddressUnreadable'] }],
    ['#cutlist=AAAA', { error: ['cutListAddressUnreadable'] }],
    [`${made('{}')}&lang=F`, { error: ['addressLanguage', 'F'] }],
    [`${made('{}')}&x=1`, { error: ['cutListAddressUnknown', 'x'] }],
    [`${made('{}')}&lang=E&lang=D`, { error: ['cutListAddressUnknown', 'lang'] }],
    [made('{"text":"a\u0000b"}'), { error: ['cutListAddressUnreadable'] }],
    [`#cutlist=${deflateRawSync(Buffer.alloc(17 * 1024 * 1024, 32)).toString('base64url')}`, { error: ['cutListAddressTooLarge'] }],
    [`${made('{"stock":[]}')}&lang=D`, { json: '{"stock":[]}', lang: 'D' }],
  ];
  for (const [hash, expected] of cases) {
    test(hash.slice(0, 40), async () => {
      assert.deepEqual(await parseCutListAddress(hash), expected);
      if (expected.error) for (const lang of ['D', 'E']) assert.match(message(lang, expected.error), /\S/);
    });
  }
});

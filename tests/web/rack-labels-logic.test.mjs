// The page's own logic of the rack and the labels, in node: the rack's rule of versions (a change
// made only to the rack as it was seen, Undo of the last one), the rack read back from storage,
// the rack kept in memory where the browser has no IndexedDB (node has none), the rack's offcuts
// put after the form's stock in the job; the label sheets' margins and each label's place for a
// start, and the start a user types.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { blankCutList, cutListJob, formOf, stockTableJob } from '../../web/site/cutlist-job.js';
import { LABEL_LAYOUTS, labelPlaces, labelsPerSheet, sheetMargins, startLabel } from '../../web/site/label-sheets.js';
import { EMPTY_RACK, RackStore, changedRack, rackOf } from '../../web/site/rack-store.js';
import { rackDate } from '../../web/site/rack-view.js';

const offcut = (size, more = {}) => ({ size, count: '1', cost: '', name: '', offcut: true, material: 'KVH', origin: 'Carport', added: '2026-12-18', ...more });
const A = [offcut('1200')];
const B = [offcut('800'), offcut('450', { count: '3' })];

describe('the rack\'s versions', () => {
  const kept = { version: 4, rows: A, previous: null };
  const cases = [
    ['a change to the rack as seen', kept, 4, { rows: B }, { version: 5, rows: B, previous: A }],
    ['a change to a rack another tab changed since', kept, 3, { rows: B }, null],
    ['a change seen with a version yet to come', kept, 5, { rows: B }, null],
    ['undo of the last change', { version: 5, rows: B, previous: A }, 5, { undo: true }, { version: 6, rows: A, previous: null }],
    ['undo once more: nothing left to undo', { version: 6, rows: A, previous: null }, 6, { undo: true }, null],
    ['undo of a rack another tab changed since', { version: 5, rows: B, previous: A }, 4, { undo: true }, null],
    ['the first change, to the empty rack', EMPTY_RACK, 0, { rows: A }, { version: 1, rows: A, previous: [] }],
    ['emptied by a plan that used every offcut', kept, 4, { rows: [] }, { version: 5, rows: [], previous: A }],
  ];
  for (const [what, before, seen, change, after] of cases) {
    test(what, () => assert.deepEqual(changedRack(before, seen, change), after));
  }
});

describe('the rack read back from storage', () => {
  test('a kept rack comes back as it was', () => {
    const rack = { version: 7, rows: B, previous: A };
    assert.deepEqual(rackOf(structuredClone(rack)), rack);
  });

  const cases = [
    ['nothing kept yet', undefined, EMPTY_RACK],
    ['not a rack', 'rack', EMPTY_RACK],
    ['no version', { rows: A }, EMPTY_RACK],
    ['a version that is no whole number', { version: 1.5, rows: A, previous: null }, EMPTY_RACK],
    ['a negative version', { version: -1, rows: A, previous: null }, EMPTY_RACK],
    ['rows that are no list', { version: 2, rows: 'A', previous: null }, EMPTY_RACK],
    [
      'values of other kinds, and keys of no stock row',
      { version: 2, rows: [{ size: 1200, count: '2', offcut: 'yes', material: ['KVH'], colour: 'red' }, null], previous: 'A' },
      { version: 2, rows: [{ size: '', count: '2', cost: '', name: '', offcut: false, material: '', origin: '', added: '' }, { size: '', count: '', cost: '', name: '', offcut: false, material: '', origin: '', added: '' }], previous: null },
    ],
  ];
  for (const [what, value, rack] of cases) {
    test(what, () => assert.deepEqual(rackOf(value), rack));
  }
});

describe('the rack without IndexedDB', () => {
  test('is kept in memory, says so, and keeps to the rule of versions', async () => {
    assert.equal(globalThis.indexedDB, undefined, 'node has no IndexedDB');
    const store = await RackStore.open();
    assert.equal(store.kept, false);
    assert.deepEqual(await store.read(), EMPTY_RACK);
    assert.deepEqual(await store.change(0, { rows: A }), { rack: { version: 1, rows: A, previous: [] } });
    const refused = await store.change(0, { rows: B });
    assert.deepEqual(refused, { rack: { version: 1, rows: A, previous: [] }, refused: true });
    await store.change(1, { rows: B });
    assert.deepEqual(await store.change(2, { undo: true }), { rack: { version: 3, rows: A, previous: null } });
    assert.deepEqual(await store.read(), { version: 3, rows: A, previous: null });
  });
});

describe('the rack in the job', () => {
  const form = formOf({
    ...blankCutList(),
    stock: [{ size: '6000', name: 'KVH 6 m', material: 'KVH' }, { size: '' }, { size: '5000', material: 'KVH' }],
    parts: [{ size: '2400', count: '3', material: 'KVH' }],
  });

  test('its offcuts follow the form\'s own stock, as offcuts, with where they came from; rackFrom counts the form\'s entries', () => {
    const { json, rows, rackFrom } = cutListJob(form, [offcut('1200', { offcut: false }), offcut('450', { count: '', origin: '', added: '' })]);
    assert.equal(rackFrom, 2);
    assert.deepEqual(rows, { stock: [0, 2], parts: [0] });
    assert.deepEqual(JSON.parse(json).stock, [
      { size: '6000', name: 'KVH 6 m', material: 'KVH' },
      { size: '5000', material: 'KVH' },
      { size: '1200', count: '1', offcut: true, material: 'KVH', origin: 'Carport', added: '2026-12-18' },
      { size: '450', offcut: true, material: 'KVH' },
    ]);
  });

  test('without a rack the job is the form\'s alone', () => {
    const { json, rackFrom } = cutListJob(form);
    assert.equal(rackFrom, 2);
    assert.equal(JSON.parse(json).stock.length, 2);
  });

  test('the rack as a job of stock alone, each row as it is, for its table', () => {
    assert.deepEqual(JSON.parse(stockTableJob([offcut('1200', { offcut: false }), offcut('450.5')])), {
      stock: [
        { size: '1200', count: '1', material: 'KVH', origin: 'Carport', added: '2026-12-18' },
        { size: '450.5', count: '1', offcut: true, material: 'KVH', origin: 'Carport', added: '2026-12-18' },
      ],
      parts: [],
    });
    assert.deepEqual(JSON.parse(stockTableJob([])), { stock: [], parts: [] });
  });

  test('a new offcut is marked with the local date', () => {
    assert.equal(rackDate(new Date(2026, 0, 5, 23, 59)), '2026-01-05');
    assert.equal(rackDate(new Date(2026, 11, 31, 0, 1)), '2026-12-31');
  });
});

describe('the label sheets', () => {
  test('each layout\'s grid lies centred on A4, within the sheet', () => {
    const expected = {
      '3x8-70x37': { left: 0, top: 0.5, perSheet: 24 },
      '3x7-63.5x38.1': { left: 7.25, top: 15.15, perSheet: 21 },
      '2x7-99.1x38.1': { left: 4.65, top: 15.15, perSheet: 14 },
    };
    for (const [key, layout] of Object.entries(LABEL_LAYOUTS)) {
      const margins = sheetMargins(layout);
      assert.deepEqual({ ...margins, perSheet: labelsPerSheet(layout) }, expected[key], key);
      const places = labelPlaces(layout, 1, labelsPerSheet(layout));
      const last = places.at(-1);
      // The last label's far corner lies as far from the sheet's far edges as the first from its near ones.
      assert.ok(Math.abs(210 - (last.left + layout.width) - margins.left) < 1e-9, `${key}: across`);
      assert.ok(Math.abs(297 - (last.top + layout.height) - margins.top) < 1e-9, `${key}: down`);
      assert.ok(places.every((place) => place.sheet === 0), key);
    }
  });

  const layout = LABEL_LAYOUTS['3x7-63.5x38.1'];
  const cases = [
    ['from the first label', 1, 3, [{ sheet: 0, left: 7.25, top: 15.15 }, { sheet: 0, left: 73.25, top: 15.15 }, { sheet: 0, left: 139.25, top: 15.15 }]],
    ['from the fifth: the second row\'s middle', 5, 2, [{ sheet: 0, left: 73.25, top: 53.25 }, { sheet: 0, left: 139.25, top: 53.25 }]],
    ['from the last label, on to a second sheet', 21, 3, [{ sheet: 0, left: 139.25, top: 243.75 }, { sheet: 1, left: 7.25, top: 15.15 }, { sheet: 1, left: 73.25, top: 15.15 }]],
    ['no labels', 4, 0, []],
  ];
  for (const [what, start, count, places] of cases) {
    test(`3 × 7: ${what}`, () => assert.deepEqual(labelPlaces(layout, start, count), places));
  }

  test('labels on the first sheet and the sheets needed, for a start', () => {
    const eight = LABEL_LAYOUTS['3x8-70x37'];
    for (const [start, count, first, sheets] of [[1, 24, 24, 1], [1, 25, 24, 2], [10, 20, 15, 2], [24, 1, 1, 1], [24, 50, 1, 4]]) {
      const places = labelPlaces(eight, start, count);
      assert.deepEqual([places.filter((place) => place.sheet === 0).length, places.at(-1).sheet + 1], [first, sheets], `start ${start}, ${count} labels`);
    }
  });

  const starts = [['1', 1], [' 21 ', 21], ['7', 7], ['0', null], ['22', null], ['', null], ['2.5', null], ['-3', null], ['1e1', null], ['abc', null]];
  test('the start typed: a whole number from 1 to the labels a sheet holds', () => {
    for (const [text, start] of starts) assert.equal(startLabel(text, layout), start, JSON.stringify(text));
  });
});

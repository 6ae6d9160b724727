// The cut list form's own logic that needs no browser: the job's JSON made from the cells, the
// cell a message names, cells pasted from a spreadsheet, and the cut list in the address (its
// bytes as node's zlib gives them, as a script outside the page would make a link).

import assert from 'node:assert/strict';
import { deflateRawSync, inflateRawSync } from 'node:zlib';
import { describe, test } from 'node:test';

import { isCutListAddress } from '../../web/site/address.js';
import { cutListAddress, parseCutListAddress } from '../../web/site/cutlist-address.js';
import { blankCutList, cutListJob, formOf, placeOf, withPoint } from '../../web/site/cutlist-job.js';
import { pasteInto, pastedCells } from '../../web/site/cutlist-paste.js';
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

describe('the cell a message names', () => {
  const rows = { stock: [0, 3], parts: [2] };
  const cases = [
    ['cutlist.json: stock[1].cost: "12x" is not a decimal number with at most three places', { table: 'stock', row: 3, column: 'cost' }],
    ['cutlist.json: parts[0].count: "" ist keine ganze Zahl', { table: 'parts', row: 2, column: 'count' }],
    ['cutlist.json: trim: "-1" is negative', { figure: 'trim' }],
    ['cutlist.json: parts[5].size: beyond the rows', null],
    ['cutlist.json: line 1, column 9: syntax error', null],
    ['other.json: stock[0].size: "x" …', null],
  ];
  for (const [text, place] of cases) {
    test(text, () => assert.deepEqual(placeOf(text, rows), place));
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
    const rows = [{ size: '1', count: '1', name: 'a' }, { size: '2', count: '2', name: 'b' }];
    const pasted = pasteInto(rows, 'parts', 1, 'count', [['5', 'Sparren', 'extra'], ['3', 'Pfette']]);
    assert.deepEqual(pasted, {
      rows: [{ size: '1', count: '1', name: 'a' }, { size: '2', count: '5', name: 'Sparren' }, { size: '', count: '3', name: 'Pfette' }],
      pasted: 2,
      cut: true,
    });
    assert.equal(rows[1].count, '2', 'the rows given are left as they were');
    const stock = pasteInto([], 'stock', 0, 'size', [['6000', '', '27.5', 'KVH', 'ja'], ['2650', '1', '', 'Lager', 'nein']]);
    assert.deepEqual(stock.rows.map((row) => row.offcut), [true, false]);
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

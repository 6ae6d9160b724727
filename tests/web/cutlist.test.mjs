// The solver module's cut list in node against the native spaltwerk-batch: seeded random cut
// lists (a third of several materials, some parts cut only from named stock), written by the
// page's form as the job's JSON, give the same lines, JSON and SVG bytes, refusals and messages,
// in German and in English, and a bad value's place names its cell; the files the page saves
// (the job's JSON, a file's settings by material with it, the CSV lists) read back to the same
// bytes and plan as the command line plans them; files handed over as their bytes (a table in
// Windows-1252, a JSON file with a byte that is no UTF-8, files of megabytes and beyond the
// readers' 16 MB) get the command line's reading, notes and messages. Skipped, saying so, where
// the site was built without the solver.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';

import { FORM_FILE, cutListJob, formOf, placeOf } from '../../web/site/cutlist-job.js';
import { NO_SOLVER, hasSolver, loadMinimum } from './lib/minimum.mjs';
import { cutListDifferences, runNativeCutList, runNativeTables } from './lib/native.mjs';
import { GOLDEN, ROOT, SITE } from './lib/paths.mjs';
import { randomCutLists } from './lib/random-cut-lists.mjs';

const SEED = 24;
const RANDOM_CUT_LISTS = 200;
const EXAMPLES = join(ROOT, 'tests', 'formats', 'cut_plans');
const MEGABYTE = 1024 * 1024;
// A workshop's tables as its spreadsheet saved them: the parts in Windows-1252 with a column the
// reader passes over.
const WORKSHOP = {
  stock: readFileSync(join(GOLDEN, 'cut_lists', 'werkstatt-material.csv')),
  parts: readFileSync(join(GOLDEN, 'cut_lists', 'werkstatt-teile.csv')),
};

// A file of rows that would read, a row beyond the readers' limit of 16 MB.
function overLimit(head, row, tail = '') {
  const rows = Math.ceil((16 * MEGABYTE + 1 - head.length - tail.length) / row.length);
  return Buffer.from(`${head}${row.repeat(rows)}${tail}`);
}
const OVER_LIMIT = {
  parts: overLimit('length;count\n', '100;1\n'),
  stock: overLimit('length\n', '6000\n'),
  json: overLimit('{"stock": [{"size": 6000}], "parts": [', '{"size": 100, "count": 1}, ', '{"size": 100, "count": 1}]}'),
};

describe('the cut list in the solver module against spaltwerk-batch', { skip: !hasSolver(SITE) && NO_SOLVER }, () => {
  let solver;
  before(async () => {
    solver = await loadMinimum(SITE);
  });

  for (const name of ['roof', 'shelf', 'markup']) {
    for (const lang of ['D', 'E']) {
      test(`${name}.cutlist.json, ${lang}`, () => {
        const json = readFileSync(join(EXAMPLES, `${name}.cutlist.json`), 'utf8');
        const answer = solver.cutList(json, FORM_FILE, lang);
        assert.equal(answer.result, 'plan');
        assert.deepEqual(cutListDifferences(answer, json, lang), []);
      });
    }
  }

  test(`${RANDOM_CUT_LISTS} random cut lists (seed ${SEED}) as the form writes them, both languages`, (t) => {
    const seen = {};
    const failures = [];
    randomCutLists(SEED, RANDOM_CUT_LISTS).forEach((form, i) => {
      const { json, rows } = cutListJob(form);
      for (const lang of ['D', 'E']) {
        const answer = solver.cutList(json, FORM_FILE, lang);
        seen[answer.result] = (seen[answer.result] ?? 0) + 1;
        const found = cutListDifferences(answer, json, lang);
        // A value the module cannot take names, by its place, a cell of the form that holds it.
        if (answer.result === 'fileError') {
          if (!placeOf(answer.place, rows)) found.push(`no cell named by ${JSON.stringify(answer.place)}`);
        }
        if (found.length > 0) failures.push({ cutList: i, lang, found, json });
      }
    });
    assert.deepEqual(failures.slice(0, 3), [], `${failures.length} of ${2 * RANDOM_CUT_LISTS} differ`);
    // Every kind of answer comes up.
    assert.deepEqual(Object.keys(seen).sort(), ['fileError', 'plan', 'refused']);
    t.diagnostic(JSON.stringify(seen));
  });

  test('the cell an answer\'s place names is the one that holds the bad value, blank rows between', () => {
    const form = formOf({
      lossPerCut: '3',
      stock: [{ size: '6000', material: 'KVH' }, { size: '' }, { size: '5000', count: '2', cost: '12x', name: 'Latte', material: 'Latte' }],
      parts: [{ size: '', count: '', name: '' }, { size: '800', count: '2', material: 'KVH' }, { size: '700', count: '2,5', material: 'Latte', stock: 'Latte' }],
    });
    const { json, rows } = cutListJob(form);
    for (const lang of ['D', 'E']) {
      const answer = solver.cutList(json, FORM_FILE, lang);
      assert.equal(answer.result, 'fileError');
      assert.deepEqual(placeOf(answer.place, rows), { table: 'stock', row: 2, column: 'cost' });
      form.stock[2].cost = '12,5';
      const next = solver.cutList(cutListJob(form).json, FORM_FILE, lang);
      assert.deepEqual(placeOf(next.place, cutListJob(form).rows), { table: 'parts', row: 2, column: 'count' });
      form.stock[2].cost = '12x';
    }
    const figure = cutListJob({ ...form, trim: '-1' });
    assert.deepEqual(placeOf(solver.cutList(figure.json, FORM_FILE, 'E').place, figure.rows), { figure: 'trim' });
  });

  test('a workshop\'s tables handed over as their bytes (the parts in Windows-1252) read, note and plan as the command line has them', () => {
    for (const lang of ['D', 'E']) {
      const native = runNativeTables(WORKSHOP.parts, WORKSHOP.stock, {}, { lang });
      assert.equal(native.status, 0, native.stderr);
      const parts = solver.cutListFiles(WORKSHOP.parts, 'parts', 'parts.csv', lang);
      const stock = solver.cutListFiles(WORKSHOP.stock, 'stock', 'stock.csv', lang);
      assert.deepEqual([parts.result, stock.result], ['read', 'read']);
      // The file read as Windows-1252 and the column passed over, as spaltwerk-batch notes them.
      assert.equal([...parts.notes, ...stock.notes].map((line) => `note: ${line}\n`).join(''), native.stderr);
      assert.equal(parts.notes.length, 2);
      assert.equal(parts.cutList.parts[0].material, 'KVH 120×120');
      const planned = solver.cutList(cutListJob({ ...formOf(stock.cutList), parts: formOf(parts.cutList).parts }).json, FORM_FILE, lang);
      assert.equal(planned.result, 'plan');
      assert.equal(`${planned.lines.join('\n')}\n`, native.stdout.toString('utf8'));
    }
  });

  // Far beyond what emscripten's own string arguments can hand over on the module's stack.
  test('a parts table of 150 000 rows is read, and its job of the same size refused for too many part types as the command line refuses it', () => {
    const rows = Array.from({ length: 150_000 }, (_, i) => `${100 + (i % 5000)};1;Teil ${i}\n`);
    const table = Buffer.from(`Länge;Anzahl;Name\n${rows.join('')}`);
    assert.ok(table.length > 2 * MEGABYTE, `${table.length} bytes`);
    const read = solver.cutListFiles(table, 'parts', 'parts.csv', 'E');
    assert.equal(read.result, 'read');
    assert.equal(read.cutList.parts.length, 150_000);
    assert.deepEqual(read.cutList.parts.at(-1), { size: '5099', count: '1', name: 'Teil 149999', material: '', stock: '' });
    const json = JSON.stringify({ ...JSON.parse(read.json), stock: [{ size: 6000 }] });
    assert.ok(json.length > 2 * MEGABYTE, `${json.length} bytes`);
    const planned = solver.cutList(json, FORM_FILE, 'E');
    assert.equal(planned.result, 'refused');
    assert.match(planned.message, /part types/);
    assert.deepEqual(cutListDifferences(planned, json, 'E', FORM_FILE), []);
  });

  test('a job with settings by material, read into the form and written from it, is the same bytes', () => {
    const file = readFileSync(join(ROOT, 'tests', 'formats', 'cut_lists', 'written', 'materials.json'), 'utf8');
    const read = solver.cutListFiles(file, 'json', 'materials.json', 'D');
    assert.equal(read.result, 'read');
    assert.equal(read.json, file);
    const form = formOf(read.cutList);
    assert.equal(form.materials.length, 1);
    assert.equal(solver.cutListFiles(cutListJob(form).json, 'json', FORM_FILE, 'D').json, file);
    // The form's job plans as spaltwerk-batch plans the file.
    assert.deepEqual(cutListDifferences(solver.cutList(cutListJob(form).json, FORM_FILE, 'E'), file, 'E'), []);
  });

  test('the job saved as JSON and as CSV lists reads back to the same bytes and plans as the command line', () => {
    let plans = 0;
    for (const form of randomCutLists(SEED + 1, 60)) {
      const { json } = cutListJob(form);
      const files = solver.cutListFiles(json, 'json', FORM_FILE, 'E');
      if (files.result !== 'read') {
        assert.equal(files.result, 'fileError');
        assert.equal(runNativeCutList(json).status, 4);
        continue;
      }
      // The saved JSON: read back (as a file, and through the form it fills) it is the same.
      assert.equal(solver.cutListFiles(files.json, 'json', 'saved.json', 'E').json, files.json);
      const refilled = cutListJob(formOf(files.cutList)).json;
      assert.equal(solver.cutListFiles(refilled, 'json', FORM_FILE, 'E').json, files.json);
      // The saved tables: read back they are the same, and they plan as spaltwerk-batch plans them.
      const parts = solver.cutListFiles(files.partsCsv, 'parts', 'parts.csv', 'D');
      const stock = solver.cutListFiles(files.stockCsv, 'stock', 'stock.csv', 'D');
      assert.equal(parts.partsCsv, files.partsCsv);
      assert.equal(stock.stockCsv, files.stockCsv);
      const fromTables = { ...formOf(files.cutList), stock: formOf(stock.cutList).stock, parts: formOf(parts.cutList).parts, text: '' };
      const planned = solver.cutList(cutListJob(fromTables).json, FORM_FILE, 'E');
      const native = runNativeTables(files.partsCsv, files.stockCsv, files.cutList, { lang: 'E', format: 'json' });
      if (planned.result === 'plan') {
        assert.equal(native.status, 0, native.stderr);
        assert.equal(planned.json, native.stdout.toString('utf8'));
        plans += 1;
      } else {
        assert.equal(native.status, 1, native.stderr);
        assert.equal(native.stderr, `message: ${planned.message}\n`);
      }
    }
    assert.ok(plans > 20, `only ${plans} plans`);
  });

  // Files handed over as the page hands them: texts, or a file's bytes as they are.
  const broken = [
    ['a syntax error', '{"stock": [{"size": 6000}], "parts": [}', 'json', 'line 1, column 39'],
    ['an unknown key', '{"stock": [{"size": 6000}], "parts": [], "colour": "red"}', 'json', 'colour'],
    ['a byte that is no UTF-8', Buffer.from('{"stock": [{"size": 6000, "name": "L\xe4nge"}], "parts": []}', 'latin1'), 'json', 'not valid UTF-8'],
    ['a bad length', 'Länge;Anzahl\n12x;3\n', 'parts', '12x'],
    ['no length column', 'name,count\nSparren,3\n', 'stock', 'length'],
    ...Object.entries(OVER_LIMIT).map(([kind, content]) => ['more than 16 MB', content, kind, 'the file is larger than 16 MB']),
  ];
  // The other table of a run of the command line, which it reads without a fault.
  const GOOD = { parts: 'length,count\n100,1\n', stock: 'length\n6000\n' };
  for (const [what, content, kind, says] of broken) {
    test(`a ${kind} file with ${what} is refused with the command line's message`, () => {
      for (const lang of ['D', 'E']) {
        const fileName = kind === 'json' ? 'file.json' : `${kind}.csv`;
        const read = solver.cutListFiles(content, kind, fileName, lang);
        assert.equal(read.result, 'fileError');
        if (lang === 'E') assert.ok(read.message.includes(says), read.message);
        const native = kind === 'json'
          ? runNativeCutList(content, { lang, fileName })
          : runNativeTables(kind === 'parts' ? content : GOOD.parts, kind === 'stock' ? content : GOOD.stock, {}, { lang });
        assert.equal(native.status, kind === 'json' ? 4 : 5);
        assert.equal(native.stderr, `${read.message}\n`);
      }
    });
  }
});

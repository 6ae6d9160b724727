// The cut list form of the served site in Debian's headless chromium: a cut list typed key by
// key (of one material, and of several with a part cut only from a named stock), pasted from a
// spreadsheet, opened from files and from an address gives spaltwerk-batch's lines, JSON and
// diagram in both languages; saved back it is the same bytes, a file's settings by material
// with it; a table's file shows what its reader says of it; refusals and bad cells show the
// command line's messages, the cell marked from the answer's place; Reset stops the solver's
// work; the cut list is kept across a reload, works offline, fits a phone, prints, passes
// axe-core; hostile names stay text. Skipped, saying so, where the site was built without the
// solver.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { SOLVER_FILES } from '../../web/build-site.mjs';
import { TABLE_FIELDS } from '../../web/site/cutlist-fields.js';
import { FORM_FILE, blankCutList, cutListJob, formOf } from '../../web/site/cutlist-job.js';
import { message } from '../../web/site/texts.js';
import { PHONE, chooseFile, cutListAddress, cutListAnswered, cutListShown, downloaded, eventually, launchBrowser, serveSite, showCutList, withPage } from './lib/browser.mjs';
import { NO_SOLVER, hasSolver, loadMinimum } from './lib/minimum.mjs';
import { runNativeCutList, runNativeTables } from './lib/native.mjs';
import { ROOT, SITE } from './lib/paths.mjs';
import { HOSTILE_NAMES } from './lib/random-cut-lists.mjs';

const require = createRequire(import.meta.url);
const AXE = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const ROOF = readFileSync(join(ROOT, 'tests', 'formats', 'cut_plans', 'roof.cutlist.json'), 'utf8');
// Two materials, one part only from a named stock, and settings of one material of its own.
const MATERIALS = readFileSync(join(ROOT, 'tests', 'formats', 'cut_lists', 'written', 'materials.json'), 'utf8');
// A workshop's tables as its spreadsheet saved them: four materials; the parts in Windows-1252
// with a column the reader passes over.
const WORKSHOP = {
  stock: readFileSync(join(ROOT, 'tests', 'golden', 'cut_lists', 'werkstatt-material.csv')),
  parts: readFileSync(join(ROOT, 'tests', 'golden', 'cut_lists', 'werkstatt-teile.csv')),
};
// A job whose name holds a byte that is no UTF-8 (an "ä" in Latin-1).
const NOT_UTF8_JSON = Buffer.from('{"stock": [{"size": 6000, "name": "L\xe4nge"}], "parts": []}', 'latin1');
const MARKUP = '<script>window.__pwned=1</script>"><img src=x onerror="window.__pwned=1">';

let browser;
let server;
let solver;
const scratch = mkdtempSync(join(tmpdir(), 'spaltwerk-cutlist-test-'));

const skip = !hasSolver(SITE) && NO_SOLVER;

before(async () => {
  if (skip) return;
  [browser, server, solver] = await Promise.all([launchBrowser(), serveSite(), loadMinimum(SITE)]);
});

after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(scratch, { recursive: true, force: true });
});

const address = (json, lang) => cutListAddress(server.url, json, lang);
// The form of a job's JSON, as the module reads it.
const formFrom = (json) => formOf(solver.cutListFiles(json, 'json', FORM_FILE, 'E').cutList);
// A table's rows as the page shows them: the table's columns alone.
const shownRows = (form, table) => form[table].map((row) => Object.fromEntries(TABLE_FIELDS[table].map(({ key }) => [key, row[key]])));

// The lines, diagram and JSON on the page are spaltwerk-batch's for the same cut list's JSON.
async function assertNative(page, json, lang) {
  const native = runNativeCutList(json, { lang });
  assert.equal(native.status, 0, native.stderr);
  const seen = await cutListShown(page);
  assert.equal(`${seen.lines}\n`, native.stdout.toString('utf8'));
  assert.equal(seen.message, '');
  assert.match(seen.totals, /\S/);
  const svg = await downloaded(page, '#cutlist-save-svg');
  assert.equal(svg.name, 'cutlist-plan.svg');
  assert.ok(svg.bytes.equals(runNativeCutList(json, { lang, format: 'svg' }).stdout), 'the diagram differs');
  const planJson = await downloaded(page, '#cutlist-save-json');
  assert.ok(planJson.bytes.equals(runNativeCutList(json, { lang, format: 'json' }).stdout), 'the plan\'s JSON differs');
  const image = await page.evaluate(() => {
    const img = document.querySelector('#cutlist-diagram img');
    return img.decode().then(() => ({ width: img.naturalWidth, alt: img.alt }));
  });
  assert.ok(image.width > 0, 'the diagram does not render');
  assert.match(image.alt, /\S/);
}

// Types cells one after the other, Tab between them, as a person does.
async function typeCells(page, cells) {
  for (const [i, cell] of cells.entries()) {
    if (i > 0) await page.keyboard.press('Tab');
    if (cell) await page.keyboard.type(cell);
  }
}

describe('the cut list on the page', { skip }, () => {
  test('typed key by key, rows added with the keyboard, in both languages', async () => {
    for (const lang of ['D', 'E']) {
      await withPage(browser, server.url, {}, async ({ page }) => {
        await page.goto(`${server.url}#lang=${lang}`);
        await showCutList(page);
        await page.focus('#stock-rows input[data-column=size]');
        await typeCells(page, ['6000', '4', '27,5', 'KVH 6 m']);
        // Past the offcut and the material to the row's remove button, then Add row: the new
        // row's first cell takes the focus.
        for (let i = 0; i < 4; i += 1) await page.keyboard.press('Tab');
        await page.keyboard.press('Enter');
        await typeCells(page, ['2650', '1', '', 'Lager', '']);
        await page.keyboard.press('Space');
        await page.focus('#parts-rows input[data-column=size]');
        await typeCells(page, ['2408', '5', 'Sparren']);
        // Enter in the last row adds one, in the same column.
        await page.keyboard.press('Enter');
        await page.keyboard.type('Pfette');
        await page.keyboard.press('Shift+Tab');
        await page.keyboard.type('3');
        await page.keyboard.press('Shift+Tab');
        await page.keyboard.type('1100,5');
        await page.focus('#cutlist-lossPerCut');
        await typeCells(page, ['3', '10', '500', 'Dachstuhl <Haus> 3']);
        await cutListAnswered(page, () => page.keyboard.press('Enter'));
        const form = {
          ...blankCutList(),
          lossPerCut: '3', trim: '10', remnant: '500', text: 'Dachstuhl <Haus> 3',
          stock: [
            { size: '6000', count: '4', cost: '27,5', name: 'KVH 6 m', offcut: false, material: '' },
            { size: '2650', count: '1', cost: '', name: 'Lager', offcut: true, material: '' },
          ],
          parts: [{ size: '2408', count: '5', name: 'Sparren', material: '', stock: '' }, { size: '1100,5', count: '3', name: 'Pfette', material: '', stock: '' }],
        };
        const seen = await cutListShown(page);
        assert.deepEqual([seen.stock, seen.parts], [form.stock, form.parts]);
        assert.equal(seen.focused, 'cutlist-lines');
        await assertNative(page, cutListJob(form).json, lang);
      });
    }
  });

  test('cells pasted from a spreadsheet fill a table from the cell pasted into', async () => {
    await withPage(browser, server.url, { permissions: ['clipboard-read', 'clipboard-write'] }, async ({ page }) => {
      await page.goto(server.url);
      await showCutList(page);
      await page.evaluate(() => navigator.clipboard.writeText('Länge\tAnzahl\tName\r\n2408\t5\tSparren\r\n1100,5\t3\tPfette\r\n780\t5\t"Kopf\tband"\r\n'));
      await page.focus('#parts-rows input[data-column=size]');
      await page.keyboard.press('Control+V');
      await page.evaluate(() => navigator.clipboard.writeText('6000\t\t27.5\tKVH\tnein\n2650\t1\t\tLager\tja\n'));
      await page.focus('#stock-rows input[data-column=size]');
      await page.keyboard.press('Control+V');
      const seen = await cutListShown(page);
      assert.deepEqual(seen.parts, [
        { size: '2408', count: '5', name: 'Sparren', material: '', stock: '' },
        { size: '1100,5', count: '3', name: 'Pfette', material: '', stock: '' },
        { size: '780', count: '5', name: 'Kopf\tband', material: '', stock: '' },
      ]);
      assert.deepEqual(seen.stock.map((row) => row.offcut), [false, true]);
      assert.equal(seen.notice, message('D', ['cellsPasted', 2, false]));
      await cutListAnswered(page, () => page.click('#cutlist-calculate'));
      const form = { ...blankCutList(), stock: seen.stock, parts: seen.parts };
      await assertNative(page, cutListJob(form).json, 'D');
    });
  });

  test('several materials typed key by key: a material cell offers those named, a part is cut only from the stock it names', async () => {
    // A row as typed: a cell each, Tab between; the offcut checkbox left as it is.
    const row = (table, cells) => Object.fromEntries(TABLE_FIELDS[table].map(({ key }, i) => [key, key === 'offcut' ? false : cells[i]]));
    const stock = [
      ['6000', '', '30', '6 m', '', 'KVH 60×160'],
      ['5000', '', '26', '5 m', '', 'KVH 60×160'],
      ['3000', '', '', 'Latte', '', 'Latte 30×50'],
    ];
    const parts = [
      ['5500', '4', 'Sparren', 'KVH 60×160', '6 m'],
      ['2400', '3', 'Pfette', ' KVH 60×160 ', ''],
      ['750', '12', 'Lattung', 'Latte 30×50', ''],
    ];
    await withPage(browser, server.url, {}, async ({ page }) => {
      await page.goto(server.url);
      await showCutList(page);
      for (const [table, rows] of [['stock', stock], ['parts', parts]]) {
        await page.focus(`#${table}-rows input[data-column=size]`);
        for (const [i, cells] of rows.entries()) {
          // Add row puts the cursor in the new row's first cell.
          if (i > 0) await page.click(`#${table}-add`);
          await typeCells(page, cells);
        }
      }
      await page.fill('#cutlist-lossPerCut', '3');
      const offered = await page.evaluate(() => {
        const input = document.querySelector('#parts-rows input[data-column=material]');
        return { list: input.list?.id, names: [...input.list.options].map((option) => option.value) };
      });
      assert.deepEqual(offered, { list: 'cutlist-material-names', names: ['KVH 60×160', 'Latte 30×50'] });
      await cutListAnswered(page, () => page.click('#cutlist-calculate'));
      const form = { ...blankCutList(), lossPerCut: '3', stock: stock.map((cells) => row('stock', cells)), parts: parts.map((cells) => row('parts', cells)) };
      const seen = await cutListShown(page);
      assert.deepEqual([seen.stock, seen.parts], [form.stock, form.parts]);
      const json = cutListJob(form).json;
      assert.deepEqual(JSON.parse(json).parts[0].stock, ['6 m']);
      await assertNative(page, json, 'D');
      // The totals: a line for each material, then its stock.
      assert.deepEqual(
        await page.$$eval('#cutlist-totals .material-total th', (cells) => cells.map((cell) => cell.textContent)),
        [message('D', ['totalsMaterial', 'KVH 60×160']), message('D', ['totalsMaterial', 'Latte 30×50'])],
      );
      await cutListAnswered(page, () => page.click('#language'));
      await assertNative(page, json, 'E');
    });
  });

  test('cells with a material and a stock column pasted from a spreadsheet fill a table in its column order', async () => {
    await withPage(browser, server.url, { permissions: ['clipboard-read', 'clipboard-write'] }, async ({ page }) => {
      await page.goto(server.url);
      await showCutList(page);
      await page.evaluate(() => navigator.clipboard.writeText('Länge\tAnzahl\tPreis\tName\tRest\tMaterial\r\n6000\t\t30\t6 m\tnein\tKVH 60×160\r\n5000\t\t26\t5 m\tnein\tKVH 60×160\r\n3000\t\t\tLatte\tnein\tLatte 30×50\r\n'));
      await page.focus('#stock-rows input[data-column=size]');
      await page.keyboard.press('Control+V');
      await page.evaluate(() => navigator.clipboard.writeText('5500\t4\tSparren\tKVH 60×160\t6 m\n750\t12\tLattung\tLatte 30×50\t\n'));
      await page.focus('#parts-rows input[data-column=size]');
      await page.keyboard.press('Control+V');
      const seen = await cutListShown(page);
      assert.deepEqual(seen.stock.map((row) => [row.name, row.material]), [['6 m', 'KVH 60×160'], ['5 m', 'KVH 60×160'], ['Latte', 'Latte 30×50']]);
      assert.deepEqual(seen.parts, [
        { size: '5500', count: '4', name: 'Sparren', material: 'KVH 60×160', stock: '6 m' },
        { size: '750', count: '12', name: 'Lattung', material: 'Latte 30×50', stock: '' },
      ]);
      assert.equal(seen.notice, message('D', ['cellsPasted', 2, false]));
      assert.deepEqual(await page.$$eval('#cutlist-material-names option', (options) => options.map((option) => option.value)), ['KVH 60×160', 'Latte 30×50']);
      await cutListAnswered(page, () => page.click('#cutlist-calculate'));
      await assertNative(page, cutListJob({ ...blankCutList(), stock: seen.stock, parts: seen.parts }).json, 'D');
    });
  });

  test('a job with settings by material opened from a file: planned as the command line plans it, the settings said and kept, saved and linked back the same bytes', async () => {
    const canonical = solver.cutListFiles(MATERIALS, 'json', FORM_FILE, 'D');
    assert.equal(canonical.json, MATERIALS);
    await withPage(browser, server.url, { permissions: ['clipboard-read', 'clipboard-write'] }, async ({ context, page }) => {
      await page.goto(server.url);
      await showCutList(page);
      await cutListAnswered(page, () => chooseFile(page, '#cutlist-open', { name: 'materials.json', mimeType: 'application/json', buffer: Buffer.from(MATERIALS) }));
      await assertNative(page, MATERIALS, 'D');
      const settings = await page.textContent('#cutlist-material-settings');
      assert.equal(settings, message('D', ['materialSettings', formFrom(MATERIALS).materials]));
      assert.ok(settings.includes('„Latte 30×50“: Schnittverlust 2, Besäumung 0'), settings);
      // Kept across a reload with the rest of the form.
      await page.reload();
      await page.waitForSelector('#parts-rows tr:nth-child(2)');
      assert.equal(await page.textContent('#cutlist-material-settings'), settings);
      const saved = await downloaded(page, '#cutlist-save');
      assert.equal(saved.bytes.toString('utf8'), MATERIALS);
      const partsCsv = await downloaded(page, '#parts-save');
      assert.equal(partsCsv.bytes.toString('utf8'), canonical.partsCsv);
      await page.click('#cutlist-link');
      await page.waitForFunction(() => document.getElementById('cutlist-notice').textContent !== '');
      const link = await page.inputValue('#cutlist-link-field');
      const other = await context.newPage();
      await cutListAnswered(other, () => other.goto(link), { fresh: true });
      assert.equal((await downloaded(other, '#cutlist-save')).bytes.toString('utf8'), MATERIALS);
    });
  });

  test('a table\'s file: what its reader says of it shows under that table until the table is replaced or the form reset', async () => {
    const figures = { lossPerCut: '4', trim: '10', remnant: '800' };
    const native = runNativeTables(WORKSHOP.parts, WORKSHOP.stock, figures);
    assert.equal(native.status, 0, native.stderr);
    // spaltwerk-batch says them as notes: the file read as Windows-1252, the column passed over
    // (naming the files as it has them, parts.csv and stock.csv, as the page is given them here).
    const notes = native.stderr.trimEnd().split('\n').map((line) => line.replace(/^note: /, ''));
    assert.equal(notes.length, 2);
    await withPage(browser, server.url, {}, async ({ page }) => {
      await page.goto(server.url);
      await showCutList(page);
      const noted = () => page.evaluate(() => ({ stock: document.getElementById('stock-notes').textContent, parts: document.getElementById('parts-notes').textContent }));
      await chooseFile(page, '#stock-open', { name: 'stock.csv', mimeType: 'text/csv', buffer: WORKSHOP.stock });
      await page.waitForFunction(() => document.getElementById('cutlist-notice').textContent.includes('stock.csv'));
      await chooseFile(page, '#parts-open', { name: 'parts.csv', mimeType: 'text/csv', buffer: WORKSHOP.parts });
      await page.waitForFunction(() => document.getElementById('parts-notes').textContent !== '');
      assert.deepEqual(await noted(), { stock: '', parts: notes.join('\n') });
      assert.equal(await page.getAttribute('#parts-notes', 'role'), 'status');
      for (const [key, value] of Object.entries(figures)) await page.fill(`#cutlist-${key}`, value);
      await cutListAnswered(page, () => page.click('#cutlist-calculate'));
      const seen = await cutListShown(page);
      assert.equal(`${seen.lines}\n`, native.stdout.toString('utf8'));
      assert.equal(seen.parts[0].material, 'KVH 120×120');
      await page.evaluate(AXE);
      const { violations } = await page.evaluate(() => window.axe.run(document));
      assert.deepEqual(violations.map((v) => v.id), []);
      // A job's file replaces both tables and their notes; so does Reset.
      await cutListAnswered(page, () => chooseFile(page, '#cutlist-open', { name: 'roof.json', mimeType: 'application/json', buffer: Buffer.from(ROOF) }));
      assert.deepEqual(await noted(), { stock: '', parts: '' });
      await chooseFile(page, '#parts-open', { name: 'parts.csv', mimeType: 'text/csv', buffer: WORKSHOP.parts });
      await page.waitForFunction(() => document.getElementById('parts-notes').textContent !== '');
      await page.click('#cutlist-reset');
      assert.deepEqual(await noted(), { stock: '', parts: '' });
    });
  });

  test('a job opened from a file calculates, and saved back is the same bytes; so are its CSV lists', async () => {
    const canonical = solver.cutListFiles(ROOF, 'json', FORM_FILE, 'D');
    await withPage(browser, server.url, {}, async ({ page }) => {
      await page.goto(server.url);
      await showCutList(page);
      await cutListAnswered(page, () => chooseFile(page, '#cutlist-open', { name: 'roof.json', mimeType: 'application/json', buffer: Buffer.from(canonical.json) }));
      await assertNative(page, canonical.json, 'D');
      const saved = await downloaded(page, '#cutlist-save');
      assert.equal(saved.name, FORM_FILE);
      assert.equal(saved.bytes.toString('utf8'), canonical.json);
      for (const table of ['parts', 'stock']) {
        const csv = canonical[`${table}Csv`];
        await page.click(`#${table}-add`);
        await chooseFile(page, `#${table}-open`, { name: `${table}.csv`, mimeType: 'text/csv', buffer: Buffer.from(csv) });
        await page.waitForFunction((name) => document.getElementById('cutlist-notice').textContent.includes(name), `${table}.csv`);
        const again = await downloaded(page, `#${table}-save`);
        assert.equal(again.name, `${table}.csv`);
        assert.equal(again.bytes.toString('utf8'), csv);
      }
      // A file the module cannot read changes nothing and says why, as the command line does:
      // broken, or with a byte that is no UTF-8 (handed over as it is, so that the reader names it).
      const before = await cutListShown(page);
      for (const content of [Buffer.from('{"stock": [}'), NOT_UTF8_JSON]) {
        const shownBefore = (await cutListShown(page)).notice;
        await chooseFile(page, '#cutlist-open', { name: 'broken <b>.json', mimeType: 'application/json', buffer: content });
        await page.waitForFunction((text) => document.getElementById('cutlist-notice').textContent !== text, shownBefore);
        const after = await cutListShown(page);
        assert.deepEqual([after.stock, after.parts, after.lines], [before.stock, before.parts, before.lines]);
        const native = runNativeCutList(content, { fileName: 'broken <b>.json' });
        assert.equal(native.status, 4);
        assert.equal(after.notice, message('D', ['cutListFileRefused', native.stderr.trimEnd()]));
        assert.equal(await page.evaluate(() => document.getElementById('cutlist-notice').classList.contains('error')), true);
      }
    });
  });

  test('an address fills the form and calculates, in its language; Link gives it back', async () => {
    await withPage(browser, server.url, { permissions: ['clipboard-read', 'clipboard-write'] }, async ({ context, page }) => {
      await cutListAnswered(page, () => page.goto(address(ROOF, 'E')), { fresh: true });
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
      const seen = await cutListShown(page);
      assert.equal(seen.tab, 'tab-cutlist');
      assert.deepEqual([seen.stock, seen.parts], [shownRows(formFrom(ROOF), 'stock'), shownRows(formFrom(ROOF), 'parts')]);
      await assertNative(page, ROOF, 'E');
      // The address is taken out, so that a reload shows what is typed since.
      assert.equal(await page.evaluate(() => location.hash), '');
      await page.click('#cutlist-link');
      await page.waitForFunction(() => document.getElementById('cutlist-notice').textContent !== '');
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      assert.equal(await page.inputValue('#cutlist-link-field'), copied);
      assert.match(copied, /#cutlist=[A-Za-z0-9_-]+&lang=E$/);
      const other = await context.newPage();
      await cutListAnswered(other, () => other.goto(copied), { fresh: true });
      assert.equal((await cutListShown(other)).lines, seen.lines);
    });
  });

  test('a bad address, or one whose job the module refuses to read, changes nothing and says why', async () => {
    await withPage(browser, server.url, {}, async ({ page }) => {
      await page.goto(server.url);
      for (const [hash, expected] of [
        ['#cutlist=!!', message('D', ['cutListAddressUnreadable'])],
        [address('{"stock": 5}').slice(server.url.length), message('D', ['cutListFileRefused', solver.cutListFiles('{"stock": 5}', 'json', 'Adresse', 'D').message])],
      ]) {
        await page.evaluate((h) => { location.hash = h; }, hash);
        await page.waitForFunction((text) => document.getElementById('cutlist-notice').textContent === text, expected);
      }
      const seen = await cutListShown(page);
      assert.deepEqual(seen.parts, [blankCutList().parts[0]]);
    });
  });

  const refusals = [
    ['a part no stock holds', { stock: [{ size: '2000' }], parts: [{ size: '2500', count: '1', name: MARKUP }] }],
    ['stock that runs short', { stock: [{ size: '3000', count: '1' }], parts: [{ size: '1000', count: '7' }] }],
  ];
  for (const [what, given] of refusals) {
    test(`${what}: the command line's message, no plan`, async () => {
      const json = cutListJob(formOf(given)).json;
      for (const lang of ['D', 'E']) {
        await withPage(browser, server.url, {}, async ({ page }) => {
          await cutListAnswered(page, () => page.goto(address(json, lang)), { fresh: true });
          const native = runNativeCutList(json, { lang });
          assert.equal(native.status, 1);
          const seen = await cutListShown(page);
          assert.equal(`message: ${seen.message}\n`, native.stderr);
          assert.equal(seen.linesSeen, false);
          assert.equal(seen.diagram, null);
          assert.equal(seen.summary, message(lang, ['cutListRefused']));
          assert.equal(await page.isDisabled('#cutlist-print-button'), true);
          const saved = await downloaded(page, '#cutlist-save-json');
          assert.ok(saved.bytes.equals(runNativeCutList(json, { lang, format: 'json' }).stdout));
          assert.equal(await page.evaluate(() => window.__pwned), undefined);
        });
      }
    });
  }

  const badCells = [
    ['a cost that is no number', ROOF, '#stock-rows tr:nth-child(2) input[data-column=cost]', '12x', 'stock[1].cost', (form) => { form.stock[1].cost = '12x'; }],
    ['a count with places', ROOF, '#parts-rows tr:nth-child(3) input[data-column=count]', '2,5', 'parts[2].count', (form) => { form.parts[2].count = '2,5'; }],
    ['a negative trim', ROOF, '#cutlist-trim', '-5', 'cutlist-trim', (form) => { form.trim = '-5'; }],
    ['a bad length in a row of a material of its own', MATERIALS, '#stock-rows tr:nth-child(3) input[data-column=size]', '3000x', 'stock[2].size', (form) => { form.stock[2].size = '3000x'; }],
  ];
  for (const [what, job, selector, value, cell, spoil] of badCells) {
    test(`${what}: the command line's message, the cell marked from the answer's place and focused, the plan kept`, async () => {
      await withPage(browser, server.url, {}, async ({ page }) => {
        await cutListAnswered(page, () => page.goto(address(job, 'D')), { fresh: true });
        const plan = (await cutListShown(page)).lines;
        await page.fill(selector, value);
        await cutListAnswered(page, () => page.click('#cutlist-calculate'));
        const form = formFrom(job);
        spoil(form);
        const native = runNativeCutList(cutListJob(form).json);
        assert.equal(native.status, 4);
        const seen = await cutListShown(page);
        assert.equal(`${seen.message}\n`, native.stderr);
        assert.equal(seen.summary, message('D', ['cutListBadCell']));
        assert.deepEqual(seen.invalid, [cell]);
        assert.equal(seen.focused, cell);
        assert.equal(seen.lines, plan);
        // Link reads the job first, as Save does: no address is made that would open refused.
        await page.evaluate(() => { document.getElementById('cutlist-message').textContent = ''; });
        await page.click('#cutlist-link');
        await page.waitForFunction(() => document.getElementById('cutlist-message').textContent !== '');
        const linked = await cutListShown(page);
        assert.equal(`${linked.message}\n`, native.stderr);
        assert.deepEqual(linked.invalid, [cell]);
        assert.equal(await page.isHidden('#cutlist-link-output'), true);
        await page.evaluate(AXE);
        const { violations } = await page.evaluate(() => window.axe.run(document));
        assert.deepEqual(violations.map((v) => v.id), []);
      });
    });
  }

  test('Reset while the solver works stops it: its answer never lands, the form is blank', async () => {
    await withPage(browser, server.url, { serviceWorkers: 'block' }, async ({ page }) => {
      let release;
      const held = new Promise((resolve) => { release = resolve; });
      await page.route('**/spaltwerk-minimum.wasm', async (route) => {
        await held;
        await route.continue().catch(() => {});
      });
      // The address fills the form and calculates, while the module is held back.
      await page.goto(address(ROOF, 'D'));
      await page.waitForFunction((text) => document.getElementById('cutlist-summary').textContent === text, message('D', ['cutListWorking']));
      // The page stays usable while the module loads and works.
      await page.fill('#cutlist-text', 'still typing');
      await page.click('#cutlist-reset');
      release();
      await page.unroute('**/spaltwerk-minimum.wasm');
      await new Promise((resolve) => setTimeout(resolve, 1500));
      const seen = await cutListShown(page);
      assert.equal(await page.evaluate(() => performance.getEntriesByName('spaltwerk-cutlist').length), 0);
      assert.deepEqual([seen.lines, seen.summary, seen.message, seen.figures.text], ['', '', '', '']);
      assert.deepEqual(seen.parts, blankCutList().parts);
      assert.equal(await page.evaluate(() => localStorage.getItem('spaltwerk.cutlist')), null);
      // The next calculation starts afresh and is the first to land.
      await cutListAnswered(page, () => page.goto(address(ROOF, 'D')));
      await assertNative(page, ROOF, 'D');
    });
  });

  test('what is typed is kept across a reload, with the form shown; a switch of language calculates again', async () => {
    await withPage(browser, server.url, {}, async ({ page }) => {
      await cutListAnswered(page, () => page.goto(address(ROOF, 'D')), { fresh: true });
      await page.fill('#parts-rows tr:nth-child(2) input[data-column=name]', 'Pfette <neu>');
      await page.reload();
      // The cut list's form loads with the page that shows it.
      await page.waitForSelector('#parts-rows tr:nth-child(4)');
      const seen = await cutListShown(page);
      assert.equal(seen.tab, 'tab-cutlist');
      assert.equal(seen.parts[1].name, 'Pfette <neu>');
      await cutListAnswered(page, () => page.click('#cutlist-calculate'));
      const json = cutListJob({ ...formFrom(ROOF), parts: seen.parts }).json;
      await assertNative(page, json, 'D');
      await cutListAnswered(page, () => page.click('#language'));
      await assertNative(page, json, 'E');
    });
  });

  test('fits a 360 px phone: only the tables and the lines scroll sideways', async () => {
    await withPage(browser, server.url, { viewport: PHONE }, async ({ page }) => {
      await cutListAnswered(page, () => page.goto(address(ROOF, 'D')), { fresh: true });
      const layout = await page.evaluate(() => ({
        width: document.documentElement.scrollWidth,
        diagram: document.querySelector('#cutlist-diagram img').getBoundingClientRect().right,
        calculate: document.getElementById('cutlist-calculate').getBoundingClientRect().right,
      }));
      assert.ok(layout.width <= PHONE.width, `the page is ${layout.width} px wide`);
      assert.ok(layout.diagram <= PHONE.width && layout.calculate <= PHONE.width, JSON.stringify(layout));
    });
  });

  test('prints the plan by stock type, then the diagram, on A4 sheets', async () => {
    await withPage(browser, server.url, {}, async ({ page }) => {
      await cutListAnswered(page, () => page.goto(address(ROOF, 'E')), { fresh: true });
      await page.waitForFunction(() => [...document.querySelectorAll('#cutlist-print img')].every((img) => img.complete && img.naturalWidth > 0));
      const file = join(scratch, 'cutlist.pdf');
      writeFileSync(file, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
      const pages = execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' }).split('\f');
      const date = await page.evaluate(() => new Intl.DateTimeFormat(undefined, { dateStyle: 'short' }).format(new Date()));
      const { report } = solver.cutList(ROOF, FORM_FILE, 'E', date);
      const squeeze = (text) => text.replace(/\s+/g, ' ').trim();
      report.pages.forEach((steps, i) => {
        for (const step of steps) assert.ok(squeeze(pages[i]).includes(squeeze(step.text)), `page ${i + 1} lacks "${step.text}"`);
      });
      const pageCount = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [file], { encoding: 'utf8' }))[1]);
      assert.equal(pageCount, report.pages.length + 1, 'the diagram on a sheet of its own after the plan');
      // The window's form prints its own result, not the cut list's.
      await page.click('#tab-window');
      const windowPdf = await page.pdf({ preferCSSPageSize: true });
      assert.ok(!windowPdf.equals(readFileSync(file)));
    });
  });

  test('offline after one visit that planned a cut list', async () => {
    const own = await serveSite();
    try {
      await withPage(browser, own.url, {}, async ({ context, page }) => {
        await cutListAnswered(page, () => page.goto(cutListAddress(own.url, ROOF, 'D')), { fresh: true });
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        const kept = () =>
          page.evaluate(async (files) => {
            const [name] = await caches.keys();
            const cache = await caches.open(name);
            return (await Promise.all(files.map((file) => cache.match(file)))).every(Boolean);
          }, SOLVER_FILES);
        await eventually(kept, { what: 'the solver kept by the service worker' });
        await own.close();
        await context.setOffline(true);
        await page.goto('about:blank');
        await cutListAnswered(page, () => page.goto(cutListAddress(own.url, ROOF, 'E')), { fresh: true });
        await assertNative(page, ROOF, 'E');
      });
    } finally {
      await own.close();
    }
  });
});

describe('the cut list\'s accessibility', { skip }, () => {
  const states = [
    ['the empty form', 'D', null, undefined],
    ['a plan in English', 'E', ROOF, undefined],
    ['a refusal', 'D', '{"stock": [{"size": 100}], "parts": [{"size": 200, "count": 1}]}', undefined],
    ['a plan of several materials, with their settings', 'D', MATERIALS, undefined],
    ['a plan on a phone', 'D', ROOF, PHONE],
  ];
  for (const [what, lang, json, viewport] of states) {
    test(`axe-core finds no violation: ${what}`, async () => {
      await withPage(browser, server.url, { viewport }, async ({ page }) => {
        if (json) await cutListAnswered(page, () => page.goto(address(json, lang)), { fresh: true });
        else {
          await page.goto(server.url);
          await showCutList(page);
          await page.waitForSelector('#parts-rows input');
        }
        await page.evaluate(AXE);
        const { violations } = await page.evaluate(() => window.axe.run(document));
        assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`), []);
      });
    });
  }
});

describe('hostile names', { skip }, () => {
  test('markup, right to left and very long names are text in the tables, lines, diagram and printout', async () => {
    const form = formOf({
      text: MARKUP,
      stock: [{ size: '6000', name: MARKUP }],
      parts: HOSTILE_NAMES.map((name, i) => ({ size: String(500 + 10 * i), count: '2', name })),
    });
    const json = cutListJob(form).json;
    await withPage(browser, server.url, {}, async ({ page }) => {
      await cutListAnswered(page, () => page.goto(address(json, 'D')), { fresh: true });
      await assertNative(page, json, 'D');
      const seen = await cutListShown(page);
      assert.deepEqual(seen.parts.map((row) => row.name), HOSTILE_NAMES);
      assert.equal(seen.stock[0].name, MARKUP);
      assert.equal(seen.figures.text, MARKUP);
      const found = await page.evaluate(() => ({
        pwned: window.__pwned,
        scripts: document.querySelectorAll('script:not([src])').length,
        images: [...document.images].filter((img) => !img.src.startsWith('blob:') && !img.src.endsWith('spaltwerk.svg')).length,
      }));
      assert.deepEqual(found, { pwned: undefined, scripts: 0, images: 0 });
    });
  });

  // Beyond what the module's stack could take: the worker hands file and job over in its heap.
  test('a parts table of 3 MB fills its table, and its job is refused with the command line\'s message', async () => {
    const rows = Array.from({ length: 2000 }, (_, i) => `${100 + i};1;${'Teil '.repeat(300)}${i}\n`);
    const partsCsv = Buffer.from(`Länge;Anzahl;Name\n${rows.join('')}`);
    assert.ok(partsCsv.length > 3_000_000, `${partsCsv.length} bytes`);
    await withPage(browser, server.url, {}, async ({ page }) => {
      await page.goto(server.url);
      await showCutList(page);
      await page.fill('#stock-rows input[data-column=size]', '6000');
      await chooseFile(page, '#parts-open', { name: 'parts.csv', mimeType: 'text/csv', buffer: partsCsv });
      await page.waitForFunction(() => document.getElementById('parts-rows').children.length === 2000, null, { timeout: 60000 });
      await cutListAnswered(page, () => page.click('#cutlist-calculate'));
      const seen = await cutListShown(page);
      assert.equal(seen.parts[1999].name, `${'Teil '.repeat(300)}1999`);
      const { parts } = formOf(solver.cutListFiles(partsCsv, 'parts', 'parts.csv', 'D').cutList);
      const json = cutListJob({ ...blankCutList(), stock: [{ ...blankCutList().stock[0], size: '6000' }], parts }).json;
      assert.ok(json.length > 3_000_000, `${json.length} bytes`);
      assert.equal(`message: ${seen.message}\n`, runNativeCutList(json).stderr);
    });
  });

  test('10,000 rows are shown as text, refused with the command line\'s message, and Reset clears them', async () => {
    const rows = Array.from({ length: 10000 }, (_, i) => `${100 + (i % 4000)},1,"${i === 9999 ? MARKUP.replace(/"/g, '""') : `Teil ${i + 1}`}"`);
    rows[9998] = '9000,1,zu lang';
    const partsCsv = `length,count,name\n${rows.join('\n')}\n`;
    await withPage(browser, server.url, {}, async ({ page }) => {
      await page.goto(server.url);
      await showCutList(page);
      await page.fill('#stock-rows input[data-column=size]', '6000');
      await chooseFile(page, '#parts-open', { name: 'parts.csv', mimeType: 'text/csv', buffer: Buffer.from(partsCsv) });
      await page.waitForFunction(() => document.getElementById('parts-rows').children.length === 10000, null, { timeout: 60000 });
      await cutListAnswered(page, () => page.click('#cutlist-calculate'));
      const seen = await cutListShown(page);
      assert.equal(seen.parts[9999].name, MARKUP);
      const { parts } = formOf(solver.cutListFiles(partsCsv, 'parts', 'parts.csv', 'D').cutList);
      const json = cutListJob({ ...blankCutList(), stock: [{ ...blankCutList().stock[0], size: '6000' }], parts }).json;
      assert.equal(`message: ${seen.message}\n`, runNativeCutList(json).stderr);
      assert.equal(await page.evaluate(() => window.__pwned), undefined);
      await page.click('#cutlist-reset');
      assert.equal((await cutListShown(page)).parts.length, 1);
    });
  });
});

// The rack of offcuts, the saw list and the labels of the served site in Debian's headless
// chromium: Cut done puts what the plan leaves on the rack, kept in IndexedDB across a reload,
// Undo takes it back; a plan with the rack plans with its offcuts; the rack exported and
// imported (after asking) byte for byte; two tabs never overwrite each other's rack, and follow
// each other's changes; a browser that keeps no IndexedDB, or refuses a write, is said so and the
// rack lasts the visit; the saw list and the label sheets printed to PDF and read back; the label
// sheet and start kept; axe-core on the new controls. Skipped, saying so, where the site was built
// without the solver.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { FORM_FILE, cutListJob, formOf } from '../../web/site/cutlist-job.js';
import { rackDate } from '../../web/site/rack-view.js';
import { message } from '../../web/site/texts.js';
import { PHONE, chooseFile, cutListAddress, cutListAnswered, cutListShown, downloaded, launchBrowser, openPage, serveSite, withPage } from './lib/browser.mjs';
import { NO_SOLVER, hasSolver, loadMinimum } from './lib/minimum.mjs';
import { ROOT, SITE } from './lib/paths.mjs';
import { SHELF } from './lib/shelf-job.mjs';

const require = createRequire(import.meta.url);
const AXE = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const ROOF = readFileSync(join(ROOT, 'tests', 'formats', 'cut_plans', 'roof.cutlist.json'), 'utf8');
const HAND_WRITTEN_RACK =
  'length,count,cost,name,offcut,material,origin,added\n' +
  '3000,,,,no,KVH 60×160,Garage,2026-11-02\n' +
  '1200.5,2,,Rest,yes,Latte 30×50,,\n' +
  '900,4,,,yes,Eiche 20×200,Treppe,2026-10-30\n';

let browser;
let server;
let solver;
const scratch = mkdtempSync(join(tmpdir(), 'spaltwerk-rack-test-'));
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
const rackCells = (rows) => rows.map((row) => [row.material, row.size, row.count, row.origin, row.added]);
const squeeze = (text) => text.replace(/\s+/g, ' ').trim();

// The module's answer in node for the job with the rack's rows after its stock, as the page asks.
function withRack(json, rows, lang) {
  const job = cutListJob(formOf(solver.cutListFiles(json, 'json', FORM_FILE, lang).cutList), rows);
  return solver.cutList(job.json, FORM_FILE, lang, '', String(job.rackFrom), rackDate());
}

// What the page shows of the rack, and what its database keeps.
function rackShown(page) {
  return page.evaluate(async () => {
    const byId = (id) => document.getElementById(id);
    const kept = await new Promise((resolve) => {
      if (!window.indexedDB) return resolve(null);
      const opening = indexedDB.open('spaltwerk-rack', 1);
      opening.onerror = () => resolve(null);
      opening.onsuccess = () => {
        const database = opening.result;
        const reading = database.transaction('rack').objectStore('rack').get('rack');
        reading.onsuccess = () => {
          database.close();
          resolve(reading.result ?? null);
        };
        reading.onerror = () => resolve(null);
      };
    }).catch(() => null);
    return {
      rows: [...byId('rack-rows').children].map((tr) => [...tr.children].map((td) => td.textContent)),
      status: byId('rack-status').textContent,
      storage: byId('rack-storage').hidden ? '' : byId('rack-storage').textContent,
      confirm: !byId('rack-confirm').disabled,
      undo: !byId('rack-undo').disabled,
      kept,
    };
  });
}

// Waits until the rack's table shows these rows.
const rackRows = (page, rows) =>
  page.waitForFunction((expected) => JSON.stringify([...document.getElementById('rack-rows').children].map((tr) => [...tr.children].map((td) => td.textContent))) === expected, JSON.stringify(rows));

async function planWithRack(page) {
  if (!(await page.isChecked('#rack-use'))) await page.check('#rack-use');
  await cutListAnswered(page, () => page.click('#cutlist-calculate'));
}

// Cut done, and the rack's answer to it said.
async function confirmCut(page) {
  await page.click('#rack-confirm');
  await page.waitForFunction(() => document.getElementById('rack-confirm').disabled && document.getElementById('rack-status').textContent !== '');
}

describe('the rack of offcuts', { skip }, () => {
  test('Cut done puts the plan\'s remnants on the rack, kept across a reload; the next plan takes its offcuts; Undo goes back one change', async () => {
    const first = withRack(SHELF, [], 'D');
    const second = withRack(SHELF, first.rack.rows, 'D');
    assert.equal(first.rack.rows.length, 1);
    assert.notDeepEqual(second.rack.rows, first.rack.rows);
    await withPage(browser, server.url, {}, async ({ page }) => {
      await cutListAnswered(page, () => page.goto(address(SHELF, 'D')), { fresh: true });
      // Calculated without the rack: nothing to confirm.
      let seen = await rackShown(page);
      assert.deepEqual([seen.rows, seen.confirm, seen.undo, seen.status], [[], false, false, message('D', ['rackPlanWithout'])]);
      await planWithRack(page);
      seen = await rackShown(page);
      assert.deepEqual([seen.confirm, seen.status], [true, message('D', ['rackPlanReady'])]);
      await confirmCut(page);
      seen = await rackShown(page);
      assert.deepEqual(seen.rows, rackCells(first.rack.rows));
      assert.deepEqual(seen.kept, { version: 1, rows: first.rack.rows, previous: [] });
      assert.equal(seen.status, message('D', ['rackConfirmed']));

      await page.reload();
      await rackRows(page, rackCells(first.rack.rows));
      assert.equal(await page.isChecked('#rack-use'), true, 'the choice to plan with the rack is kept');
      // Calculated again, with the rack's offcut, as the module plans it.
      await cutListAnswered(page, () => page.click('#cutlist-calculate'));
      assert.equal((await cutListShown(page)).lines, second.lines.join('\n'));
      await confirmCut(page);
      seen = await rackShown(page);
      assert.deepEqual([seen.rows, seen.kept.version, seen.undo], [rackCells(second.rack.rows), 2, true]);

      await page.click('#rack-undo');
      await rackRows(page, rackCells(first.rack.rows));
      seen = await rackShown(page);
      assert.deepEqual([seen.kept, seen.undo, seen.status], [{ version: 3, rows: first.rack.rows, previous: null }, false, message('D', ['rackUndone'])]);
    });
  });

  test('exported and imported byte for byte; an import asks first and Cancel keeps the rack; a file the reader refuses changes nothing', async () => {
    await withPage(browser, server.url, {}, async ({ page }) => {
      await cutListAnswered(page, () => page.goto(address(SHELF, 'E')), { fresh: true });
      await page.waitForSelector('#rack-import:not([disabled])');
      const empty = await downloaded(page, '#rack-export');
      assert.deepEqual([empty.name, empty.bytes.toString('utf8')], ['rack.csv', 'length,count,cost,name,offcut\n']);
      const file = { name: 'lager.csv', mimeType: 'text/csv', buffer: Buffer.from(HAND_WRITTEN_RACK) };

      await chooseFile(page, '#rack-import', file);
      await page.waitForSelector('#rack-ask:not([hidden])');
      assert.equal(await page.textContent('#rack-ask-text'), message('E', ['rackImportAsk', 'lager.csv', 3]));
      assert.equal(await page.evaluate(() => document.activeElement.id), 'rack-import-replace');
      await page.click('#rack-import-cancel');
      let seen = await rackShown(page);
      assert.deepEqual([seen.rows, seen.kept, seen.status], [[], null, message('E', ['rackImportCancelled'])]);

      await chooseFile(page, '#rack-import', file);
      await page.click('#rack-import-replace');
      await page.waitForFunction(() => document.getElementById('rack-rows').children.length === 3);
      seen = await rackShown(page);
      assert.deepEqual(seen.rows[0], ['KVH 60×160', '3000', '', 'Garage', '2026-11-02']);
      assert.equal(seen.status, message('E', ['rackImported', 'lager.csv']));
      const exported = await downloaded(page, '#rack-export');
      assert.equal(exported.bytes.toString('utf8'), HAND_WRITTEN_RACK);

      // A file the stock table's reader refuses: its message, and the rack as it was.
      await chooseFile(page, '#rack-import', { name: 'kaputt.csv', mimeType: 'text/csv', buffer: Buffer.from('length,count\n12x,1\n') });
      await page.waitForFunction(() => /kaputt\.csv/.test(document.getElementById('rack-status').textContent));
      const refused = solver.cutListFiles('length,count\n12x,1\n', 'stock', 'kaputt.csv', 'E');
      assert.equal(await page.textContent('#rack-status'), message('E', ['cutListFileRefused', refused.message]));
      assert.equal((await rackShown(page)).kept.rows.length, 3);
      assert.equal(await page.isHidden('#rack-ask'), true);

      // The rack opened as the stock table keeps where its offcuts came from: saved, the same bytes.
      await chooseFile(page, '#stock-open', file);
      await page.waitForFunction(() => document.getElementById('stock-rows').children.length === 3);
      const stock = await downloaded(page, '#stock-save');
      assert.equal(stock.bytes.toString('utf8'), HAND_WRITTEN_RACK);

      await page.click('#rack-undo');
      await rackRows(page, []);
      assert.equal(await page.textContent('#rack-count'), message('E', ['rackEmpty']));
    });
  });

  test('two tabs: a Cut done in one after the other changed the rack is refused and nothing is lost; each follows the other\'s changes', async () => {
    const { context, page: first, problems } = await openPage(browser, server.url);
    try {
      const second = await context.newPage();
      await cutListAnswered(first, () => first.goto(address(SHELF, 'D')), { fresh: true });
      await planWithRack(first);
      // The second tab calculates with the same rack (the choice is kept for both).
      await cutListAnswered(second, () => second.goto(address(SHELF, 'D')), { fresh: true });
      assert.equal((await rackShown(second)).confirm, true);

      const firstPlan = withRack(SHELF, [], 'D');
      await confirmCut(first);
      await rackRows(second, rackCells(firstPlan.rack.rows));
      assert.equal((await rackShown(second)).status, message('D', ['rackChangedElsewhere']));

      await confirmCut(second);
      let seen = await rackShown(second);
      assert.equal(seen.status, message('D', ['rackRefused']));
      assert.deepEqual(seen.kept, { version: 1, rows: firstPlan.rack.rows, previous: [] });
      assert.deepEqual(seen.rows, rackCells(firstPlan.rack.rows));

      // Calculated again with the rack as it is now, the second tab's Cut done is taken.
      const secondPlan = withRack(SHELF, firstPlan.rack.rows, 'D');
      await cutListAnswered(second, () => second.click('#cutlist-calculate'));
      await confirmCut(second);
      seen = await rackShown(second);
      assert.deepEqual([seen.status, seen.kept.version, seen.rows], [message('D', ['rackConfirmed']), 2, rackCells(secondPlan.rack.rows)]);
      await rackRows(first, rackCells(secondPlan.rack.rows));
      // And the first tab's Undo of a change it has seen is taken too.
      await first.click('#rack-undo');
      await rackRows(second, rackCells(firstPlan.rack.rows));
      assert.deepEqual(await problems(), []);
      await second.close();
    } finally {
      await context.close();
    }
  });

  // Scripts that run before the page's own: the browser without IndexedDB, refusing it, or
  // refusing a write (as a full disk does).
  const refusals = [
    ['no IndexedDB', () => Object.defineProperty(window, 'indexedDB', { get: () => undefined, configurable: true }), 'rackNotKept'],
    [
      'IndexedDB refused, as by a private window',
      () => Object.defineProperty(window, 'indexedDB', { get: () => ({ open: () => { throw new DOMException('refused', 'SecurityError'); } }), configurable: true }),
      'rackNotKept',
    ],
    [
      'a write refused, as on a full disk',
      () => {
        IDBObjectStore.prototype.put = function refuse() {
          this.transaction.abort();
        };
      },
      'rackLost',
    ],
  ];
  for (const [what, script, said] of refusals) {
    test(`${what}: the page says so, the rack lasts the visit and is exported`, async () => {
      await withPage(browser, server.url, {}, async ({ context, page }) => {
        await context.addInitScript(script);
        await cutListAnswered(page, () => page.goto(address(SHELF, 'E')), { fresh: true });
        await page.waitForSelector('#rack-export:not([disabled])');
        if (said === 'rackNotKept') assert.equal((await rackShown(page)).storage, message('E', ['rackNotKept']));
        await planWithRack(page);
        await confirmCut(page);
        const answer = withRack(SHELF, [], 'E');
        const seen = await rackShown(page);
        assert.deepEqual([seen.rows, seen.storage, seen.status], [rackCells(answer.rack.rows), message('E', [said]), message('E', ['rackConfirmed'])]);
        const exported = await downloaded(page, '#rack-export');
        assert.equal(exported.bytes.toString('utf8'), answer.rack.csv);
        // Undo works in memory as well.
        await page.click('#rack-undo');
        await rackRows(page, []);
      });
    });
  }
});

// The printed sheets as text, a string a page, and how many pages the PDF has.
async function printed(page, name) {
  await page.waitForFunction(() => [...document.querySelectorAll('#cutlist-print img')].every((img) => img.complete && img.naturalWidth > 0));
  const file = join(scratch, name);
  writeFileSync(file, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
  const pages = execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' }).split('\f').slice(0, -1);
  const count = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [file], { encoding: 'utf8' }))[1]);
  assert.equal(pages.length, count);
  return pages;
}

describe('the saw list and the labels', { skip }, () => {
  test('the saw list beside the plan, in both languages, printed as its own printout', async () => {
    await withPage(browser, server.url, {}, async ({ page }) => {
      await cutListAnswered(page, () => page.goto(address(ROOF, 'E')), { fresh: true });
      assert.equal(await page.isHidden('#cutlist-saw'), true);
      await page.check('#cutlist-view-saw');
      const date = await page.evaluate(() => new Intl.DateTimeFormat(undefined, { dateStyle: 'short' }).format(new Date()));
      const answer = solver.cutList(ROOF, FORM_FILE, 'E', date);
      assert.equal(await page.textContent('#cutlist-saw'), answer.sawLines.join('\n'));
      assert.deepEqual(await page.evaluate(() => ['cutlist-plan-view', 'cutlist-saw-view', 'cutlist-labels-view'].map((id) => document.getElementById(id).hidden)), [true, false, true]);
      const pages = await printed(page, 'saw.pdf');
      assert.equal(pages.length, answer.sawReport.pages.length, 'the saw list alone, without the diagram');
      answer.sawReport.pages.forEach((steps, i) => {
        for (const step of steps) assert.ok(squeeze(pages[i]).includes(squeeze(step.text)), `page ${i + 1} lacks "${step.text}"`);
      });
      // Every line of the saw list is printed: each bar's box, its cuts and marks.
      const all = squeeze(pages.join(' '));
      for (const line of answer.sawLines.filter((text) => text.trim() !== '')) assert.ok(all.includes(squeeze(line)), `the printout lacks "${line}"`);
      // The view stays chosen when the language changes; the saw list follows it.
      await cutListAnswered(page, () => page.click('#language'));
      assert.equal(await page.textContent('#cutlist-saw'), solver.cutList(ROOF, FORM_FILE, 'D', date).sawLines.join('\n'));
      assert.equal(await page.isChecked('#cutlist-view-saw'), true);
      // Back on the plan, Print prints the plan's printout and its diagram again.
      await page.check('#cutlist-view-plan');
      assert.equal((await printed(page, 'plan.pdf')).length, solver.cutList(ROOF, FORM_FILE, 'D', date).report.pages.length + 1);
    });
  });

  test('labels: the CSV saved; printed on the chosen sheet from the chosen label on, every label\'s texts read back; sheet and start kept', async () => {
    const long = `${'Dachstuhl Haus 3, Hinterhof links, '.repeat(6)}ENDE`;
    const json = JSON.stringify({ ...JSON.parse(ROOF), text: long });
    const answer = solver.cutList(json, FORM_FILE, 'E');
    assert.equal(answer.labels.length, 15);
    await withPage(browser, server.url, {}, async ({ page }) => {
      await cutListAnswered(page, () => page.goto(address(json, 'E')), { fresh: true });
      await page.check('#cutlist-view-labels');
      const csv = await downloaded(page, '#labels-save');
      assert.deepEqual([csv.name, csv.bytes.toString('utf8')], ['cutlist-labels.csv', answer.labelsCsv]);

      await page.selectOption('#labels-layout', '3x7-63.5x38.1');
      await page.fill('#labels-start', '15');
      assert.equal(await page.textContent('#labels-summary'), message('E', ['labelsSummary', 15, 2, 15]));
      const pages = await printed(page, 'labels.pdf');
      const barLines = (text) => text.match(/Bar \d+ · \d+\/\d+/g) ?? [];
      // Labels 15 to 21 of the first sheet, the other eight on the second.
      assert.deepEqual(pages.map((text) => barLines(text).length), [7, 8]);
      const all = squeeze(pages.join(' '));
      for (const label of answer.labels) {
        for (const text of [label.part, `Length ${label.length}`, `Bar ${label.bar} · ${label.piece}/${label.of}`]) {
          assert.ok(all.includes(text), `no "${text}" printed`);
        }
      }
      // The job's text line, too long for a label, ends in an ellipsis.
      assert.ok(all.includes('Dachstuhl Haus 3, Hinterhof'), 'the text line\'s start');
      assert.ok(all.includes('…') && !all.includes('ENDE'), 'the text line cut short');

      // A start beyond the sheet is said and changes nothing.
      await page.fill('#labels-start', '22');
      assert.equal(await page.getAttribute('#labels-start', 'aria-invalid'), 'true');
      assert.equal(await page.textContent('#labels-start-message'), message('E', ['labelsStartBad', 21]));
      assert.deepEqual((await printed(page, 'labels-kept.pdf')).map((text) => barLines(text).length), [7, 8]);

      await page.reload();
      await page.waitForSelector('#stock-rows input[data-column=size]');
      assert.deepEqual([await page.inputValue('#labels-layout'), await page.inputValue('#labels-start')], ['3x7-63.5x38.1', '15']);
      // A smaller sheet takes the start to its last label.
      await cutListAnswered(page, () => page.click('#cutlist-calculate'));
      await page.check('#cutlist-view-labels');
      await page.selectOption('#labels-layout', '2x7-99.1x38.1');
      assert.equal(await page.inputValue('#labels-start'), '14');
      assert.deepEqual((await printed(page, 'labels-two.pdf')).map((text) => barLines(text).length), [1, 14]);
    });
  });
});

describe('the rack, saw list and labels\' accessibility', { skip }, () => {
  const states = [
    ['the saw list', PHONE, async (page) => page.check('#cutlist-view-saw')],
    ['the labels\' choices, a start out of range', undefined, async (page) => {
      await page.check('#cutlist-view-labels');
      await page.fill('#labels-start', '30');
    }],
    ['the rack with offcuts, an import asked', PHONE, async (page) => {
      await planWithRack(page);
      await confirmCut(page);
      await chooseFile(page, '#rack-import', { name: 'lager.csv', mimeType: 'text/csv', buffer: Buffer.from(HAND_WRITTEN_RACK) });
      await page.waitForSelector('#rack-ask:not([hidden])');
    }],
  ];
  for (const [what, viewport, action] of states) {
    test(`axe-core finds no violation: ${what}`, async () => {
      await withPage(browser, server.url, { viewport }, async ({ page }) => {
        await cutListAnswered(page, () => page.goto(address(SHELF, 'D')), { fresh: true });
        await action(page);
        await page.evaluate(AXE);
        const { violations } = await page.evaluate(() => window.axe.run(document));
        assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`), []);
        const width = await page.evaluate(() => document.documentElement.scrollWidth);
        assert.ok(width <= (viewport ?? { width: 1280 }).width, `the page is ${width} px wide`);
      });
    });
  }

  test('the new controls are reached by the keyboard in the order they stand', async () => {
    await withPage(browser, server.url, {}, async ({ page }) => {
      await cutListAnswered(page, () => page.goto(address(SHELF, 'D')), { fresh: true });
      await page.focus('#cutlist-text');
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'rack-use');
      await page.keyboard.press('Space');
      assert.equal(await page.isChecked('#rack-use'), true);
      // The views by the arrow keys, as radio buttons go.
      await page.focus('#cutlist-view-plan');
      await page.keyboard.press('ArrowRight');
      assert.equal(await page.isChecked('#cutlist-view-saw'), true);
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'labels-layout');
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'labels-start');
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'labels-save');
      await page.keyboard.press('Tab');
      // Past the disabled Cut done and Undo to the rack's export.
      assert.equal(await page.evaluate(() => document.activeElement.id), 'rack-export');
    });
  });
});

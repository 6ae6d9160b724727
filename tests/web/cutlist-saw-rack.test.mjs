// The saw list, the labels and the rack of offcuts that the solver module's cut list gives the
// page, in node against the native spaltwerk-batch: the saw list's lines are --format saw's, the
// labels' CSV is --format labels', on the example cut lists and seeded random ones, in German and
// English; a rack carried through a run of cut lists, planned with as the page plans with it (its
// rows after the form's stock, rackFrom where they begin), becomes after each plan the bytes that
// --rack FILE --commit writes, and its rows written back as a stock table are those bytes again.
// Skipped, saying so, where the site was built without the solver.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';

import { FORM_FILE, cutListJob, formOf, stockTableJob } from '../../web/site/cutlist-job.js';
import { NO_SOLVER, hasSolver, loadMinimum } from './lib/minimum.mjs';
import { runNativeCutList, runNativeRack } from './lib/native.mjs';
import { ROOT, SITE } from './lib/paths.mjs';
import { randomCutLists } from './lib/random-cut-lists.mjs';

const EXAMPLES = join(ROOT, 'tests', 'formats', 'cut_plans');
const SEED = 31;
const RANDOM_CUT_LISTS = 60;
const RACK_RUN = 40;
// spaltwerk-batch marks the offcuts it puts on a rack with today's date in UTC.
const TODAY = new Date().toISOString().slice(0, 10);
// A rack as a workshop might have written it: an offcut without a count (one piece), one not
// marked as an offcut, one of a material no part of the job is made of.
const HAND_WRITTEN_RACK =
  'length,count,cost,name,offcut,material,origin,added\n' +
  '3000,,,,no,KVH 60×160,Garage,2026-11-02\n' +
  '1200.5,2,,Rest,yes,Latte 30×50,,\n' +
  '900,4,,,yes,Eiche 20×200,Treppe,2026-10-30\n';

const text = (bytes) => bytes.toString('utf8');

describe('the saw list, labels and rack in the solver module against spaltwerk-batch', { skip: !hasSolver(SITE) && NO_SOLVER }, () => {
  let solver;
  before(async () => {
    solver = await loadMinimum(SITE);
  });

  // The saw list's lines and the labels' CSV of a plan, against the program's for the same JSON.
  function sawAndLabelsDiffer(answer, json, lang) {
    const found = [];
    const saw = runNativeCutList(json, { lang, format: 'saw' });
    const labels = runNativeCutList(json, { lang, format: 'labels' });
    if (saw.status !== 0 || labels.status !== 0) return [`native exit ${saw.status}, ${labels.status}`];
    if (`${answer.sawLines.join('\n')}\n` !== text(saw.stdout)) found.push('saw list differs');
    if (answer.labelsCsv !== text(labels.stdout)) found.push('labels differ');
    // The labels as data: one a piece of the plan, in the saw list's order of bars, each the
    // piece-th of its part's of.
    const pieces = JSON.parse(answer.json).plan.wholes.reduce((sum, whole) => sum + whole.pieces.length, 0);
    if (answer.labels.length !== pieces) found.push(`${answer.labels.length} labels for ${pieces} pieces`);
    answer.labels.forEach((label, i) => {
      const inOrder = label.bar >= 1 && label.bar >= (answer.labels[i - 1]?.bar ?? 1);
      if (!inOrder || !(label.piece >= 1 && label.piece <= label.of)) found.push(`label ${i + 1}: ${JSON.stringify(label)}`);
    });
    if (!(answer.sawReport?.pages.length > 0)) found.push('no printout of the saw list');
    return found;
  }

  for (const name of ['roof', 'shelf', 'markup']) {
    for (const lang of ['D', 'E']) {
      test(`${name}.cutlist.json, ${lang}: the saw list and labels`, () => {
        const json = readFileSync(join(EXAMPLES, `${name}.cutlist.json`), 'utf8');
        const answer = solver.cutList(json, FORM_FILE, lang);
        assert.equal(answer.result, 'plan');
        assert.deepEqual(sawAndLabelsDiffer(answer, json, lang), []);
        // Without a rack named, the answer says nothing of one.
        assert.equal(answer.rack, undefined);
      });
    }
  }

  test(`${RANDOM_CUT_LISTS} random cut lists (seed ${SEED}) as the form writes them: the saw list and labels, both languages`, (t) => {
    const failures = [];
    let plans = 0;
    randomCutLists(SEED, RANDOM_CUT_LISTS).forEach((form, i) => {
      const { json } = cutListJob(form);
      for (const lang of ['D', 'E']) {
        const answer = solver.cutList(json, FORM_FILE, lang);
        if (answer.result !== 'plan') {
          if (answer.sawLines !== undefined || answer.labels !== undefined) failures.push({ cutList: i, lang, found: ['no plan, yet a saw list or labels'] });
          continue;
        }
        plans += 1;
        const found = sawAndLabelsDiffer(answer, json, lang);
        if (found.length > 0) failures.push({ cutList: i, lang, found, json });
      }
    });
    assert.deepEqual(failures.slice(0, 3), [], `${failures.length} differ`);
    assert.ok(plans >= RANDOM_CUT_LISTS, `only ${plans} plans`);
    t.diagnostic(`${plans} plans`);
  });

  // The rack as the page keeps it: the rows the module read from its CSV, or gave after a plan.
  const rowsOfCsv = (csv) => {
    const read = solver.cutListFiles(csv, 'stock', 'rack.csv', 'E');
    assert.equal(read.result, 'read', read.message);
    return read.cutList.stock;
  };
  // The rows written back as the page exports them: the module's stock table of them.
  const csvOfRows = (rows) => solver.cutListFiles(stockTableJob(rows), 'json', 'rack.json', 'E').stockCsv;

  test(`a rack carried through ${RACK_RUN} random cut lists becomes after each plan what --rack --commit writes`, (t) => {
    let nativeRack = null;
    let rows = [];
    const seen = { plan: 0, kept: 0, used: 0 };
    const failures = [];
    randomCutLists(SEED + 1, RACK_RUN).forEach((form, i) => {
      const lang = i % 2 === 0 ? 'D' : 'E';
      const job = cutListJob(form, rows);
      const answer = solver.cutList(job.json, FORM_FILE, lang, '', String(job.rackFrom), TODAY);
      const native = runNativeRack(cutListJob(form).json, nativeRack, { lang });
      if (answer.result !== 'plan') {
        // A refused job leaves the rack as it was; so does the program.
        if (native.status === 0) failures.push({ cutList: i, found: `result ${answer.result}, native plans` });
        if (answer.rack !== undefined) failures.push({ cutList: i, found: 'a rack without a plan' });
        return;
      }
      seen.plan += 1;
      if (native.status !== 0) failures.push({ cutList: i, found: `native exit ${native.status}: ${native.stderr}` });
      if (!native.rack || answer.rack.csv !== text(native.rack)) failures.push({ cutList: i, found: 'rack differs', module: answer.rack.csv, native: native.rack && text(native.rack) });
      if (csvOfRows(answer.rack.rows) !== answer.rack.csv) failures.push({ cutList: i, found: 'rows written back differ' });
      if (answer.rack.rows.length > rows.length) seen.kept += 1;
      if (JSON.parse(answer.json).plan.wholes.some((whole) => whole.stock >= job.rackFrom)) seen.used += 1;
      nativeRack = native.rack;
      rows = answer.rack.rows;
    });
    assert.deepEqual(failures.slice(0, 3), []);
    // The run puts offcuts on the rack and plans with them again.
    assert.ok(seen.plan >= RACK_RUN / 2 && seen.kept > 0 && seen.used > 0, JSON.stringify(seen));
    t.diagnostic(JSON.stringify(seen));
  });

  test('a hand-written rack, imported as the page imports it, plans and becomes what --rack --commit makes of it', () => {
    const json = JSON.stringify({
      lossPerCut: 4,
      remnant: 300,
      text: 'Gartenhaus',
      stock: [{ size: 6000, name: 'KVH 6 m', material: 'KVH 60×160' }, { size: 4000, name: 'Latte 4 m', material: 'Latte 30×50' }],
      parts: [{ size: 2600, count: 3, name: 'Pfosten', material: 'KVH 60×160' }, { size: 560, count: 5, name: 'Riegel', material: 'Latte 30×50' }],
    });
    for (const lang of ['D', 'E']) {
      const rows = rowsOfCsv(HAND_WRITTEN_RACK);
      // Read and written back, the rack is the same bytes; so is the file opened as the stock
      // table, where the form keeps where each offcut came from and when.
      assert.equal(csvOfRows(rows), HAND_WRITTEN_RACK);
      const stockForm = formOf({ stock: rows });
      assert.deepEqual(stockForm.stock.map((row) => [row.origin, row.added]), [['Garage', '2026-11-02'], ['', ''], ['Treppe', '2026-10-30']]);
      assert.equal(solver.cutListFiles(cutListJob(stockForm).json, 'json', FORM_FILE, lang).stockCsv, HAND_WRITTEN_RACK);
      const job = cutListJob(formOf(solver.cutListFiles(json, 'json', FORM_FILE, lang).cutList), rows);
      const answer = solver.cutList(job.json, FORM_FILE, lang, '', String(job.rackFrom), TODAY);
      const [native, saw, labels] = ['text', 'saw', 'labels'].map((format) => runNativeRack(json, HAND_WRITTEN_RACK, { lang, format }));
      for (const run of [native, saw, labels]) assert.equal(run.status, 0, run.stderr);
      assert.equal(answer.result, 'plan');
      assert.equal(answer.rack.csv, text(native.rack));
      // The offcut without a count was one piece, and the plan used it: it left the rack.
      assert.ok(!answer.rack.csv.includes('Garage'), answer.rack.csv);
      assert.deepEqual(rowsOfCsv(answer.rack.csv), answer.rack.rows);
      // The saw list and labels of a plan with the rack are the program's (which says after the
      // saw list what the rack becomes).
      assert.ok(text(saw.stdout).startsWith(`${answer.sawLines.join('\n')}\n\n`), text(saw.stdout));
      assert.equal(answer.labelsCsv, text(labels.stdout));
    }
  });

  test('a rackFrom that names no place in the job\'s stock gives no rack', () => {
    const json = readFileSync(join(EXAMPLES, 'roof.cutlist.json'), 'utf8');
    for (const rackFrom of ['5', '-1', 'x', '1.5', ' 2']) {
      const answer = solver.cutList(json, FORM_FILE, 'D', '', rackFrom, TODAY);
      assert.equal(answer.result, 'plan');
      assert.equal(answer.rack, undefined, rackFrom);
    }
    assert.deepEqual(solver.cutList(json, FORM_FILE, 'D', '', '4', TODAY).rack, { rows: [], csv: 'length,count,cost,name,offcut\n' });
  });
});

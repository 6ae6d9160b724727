// The fewest wholes on the served site, in Debian's headless chromium: after the window's plan,
// the page says whether it is minimal or how many wholes fewer will do, and shows the minimum
// plan as spaltwerk-batch --minimum gives it (lines, diagram, JSON, printout), in both
// languages; a Reset, Change, new job or language while the solver works cancels it; the
// solver loads only on demand, is kept for offline use once it loaded, and a solver that cannot
// load is said to be missing while the plan stays. The solver's parts are skipped, saying so,
// where the site was built without it; a site without it is tested either way.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { SOLVER_FILES, buildSite } from '../../web/build-site.mjs';
import { jobAddress } from '../../web/site/address.js';
import { fewerWholes, verdict } from '../../web/site/minimum.js';
import { message } from '../../web/site/texts.js';
import {
  PHONE,
  answered,
  downloaded,
  eventually,
  launchBrowser,
  minimumShown,
  serveSite,
  shown,
  solverAnswered,
  withPage,
} from './lib/browser.mjs';
import { loadEngine } from './lib/engine.mjs';
import { NO_SOLVER, hasSolver, loadMinimum } from './lib/minimum.mjs';
import { nativeMinimum, runNative } from './lib/native.mjs';
import { GOLDEN, HEAVY, ROOT, SITE } from './lib/paths.mjs';

const require = createRequire(import.meta.url);
const AXE = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

let browser;
let server;
let engine;
let solver;
const scratch = mkdtempSync(join(tmpdir(), 'spaltwerk-web-minimum-'));

before(async () => {
  [browser, server, engine, solver] = await Promise.all([launchBrowser(), serveSite(), loadEngine(SITE), loadMinimum(SITE)]);
});

after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(scratch, { recursive: true, force: true });
});

const golden = (name) => readFileSync(join(GOLDEN, name), 'utf8');
const heavy = (name) => readFileSync(join(HEAVY, name), 'utf8');
const addressOf = (origin, jobText, lang) => `${origin}${jobAddress(engine.readJob(jobText).fields, lang)}`;
const address = (jobText, lang) => addressOf(server.url, jobText, lang);

// The window's plan is not minimal (4 wholes, 3 will do); not minimal either, and slow enough in
// the solver to be caught at work (46 wholes, 45 will do); minimal (12); minimal only as far as
// the bound cannot prove (8 wholes, bound 7).
const FEWER = golden('minimum_fewer_wholes.job');
const SLOW = heavy('heavy_10_types.job');
const MINIMAL = golden('diagram_twelve_wholes.job');
const UNPROVEN = golden('minimum_bound_not_tight.job');

// What the page must say of a job, from spaltwerk-batch's figures alone.
function expectedStatus(native, lang) {
  const answer = {
    windowWholes: native.windowWholes,
    lowerBound: native.stats.lower_bound,
    proven: native.stats.proven === 1,
    minimum: { wholes: native.stats.wholes },
  };
  return { text: message(lang, verdict(answer)), fewer: fewerWholes(answer), answer };
}

const today = (page) => page.evaluate(() => new Intl.DateTimeFormat(undefined, { dateStyle: 'short' }).format(new Date()));
const printed = (page) =>
  page.evaluate(() => ({
    texts: [...document.querySelectorAll('#print .report-text')].map((span) => span.textContent),
    diagram: document.querySelector('#print img')?.getAttribute('src') ?? null,
  }));
const reportTexts = (report) => report.pages.flat().map((step) => step.text);

// Holds back the solver's module until release(): the solver is then at work, for as long as a
// test needs. Only the first request is held; later ones (a fresh worker's) pass.
async function holdSolver(page) {
  let release;
  const held = new Promise((resolve) => {
    release = resolve;
  });
  let first = true;
  await page.route('**/spaltwerk-minimum.wasm', async (route) => {
    if (!first) return route.continue();
    first = false;
    await held;
    // The worker that asked may be gone by now.
    await route.continue().catch(() => {});
  });
  return release;
}

const working = (page, lang) =>
  page.waitForFunction((text) => document.getElementById('minimum-status').textContent === text, message(lang, ['minimumWorking']));

describe('the fewest wholes beside the window\'s plan', { skip: !hasSolver(SITE) && NO_SOLVER }, () => {
  const cases = [
    ['minimum_fewer_wholes.job', FEWER, 'D'],
    ['heavy_16_types.job', heavy('heavy_16_types.job'), 'E'],
    ['diagram_twelve_wholes.job', MINIMAL, 'E'],
    ['backtracking_fewer_wholes.job', golden('backtracking_fewer_wholes.job'), 'D'],
    ['minimum_bound_not_tight.job', UNPROVEN, 'E'],
  ];
  for (const [name, jobText, lang] of cases) {
    test(`${name} (${lang}): what the page says and shows is spaltwerk-batch's`, async () => {
      const native = nativeMinimum(jobText, lang);
      assert.equal(native.status, 0, native.stderr);
      const expected = expectedStatus(native, lang);
      await withPage(browser, server.url, {}, async ({ page }) => {
        await solverAnswered(page, () => page.goto(address(jobText, lang)), { fresh: true });
        const date = await today(page);
        const windowAnswer = engine.calculate(jobText, lang, date);
        let seen = await minimumShown(page);
        assert.equal(seen.status, expected.text);
        assert.equal(seen.failed, false);
        assert.equal(seen.answers, 1);
        // The window's plan stays as it was, and so does the choice until the user makes it.
        assert.equal(`${(await shown(page)).lines}\n`, runNative(jobText, { lang }).stdout.toString('utf8'));
        assert.equal(seen.linesSeen, true);
        assert.equal(seen.saveJson, 'enabled');
        const windowJson = await downloaded(page, '#save-json');
        assert.equal(windowJson.name, 'spaltwerk.json');
        assert.ok(windowJson.bytes.equals(native.windowJson), 'the window\'s JSON differs from spaltwerk-batch --format json');
        assert.deepEqual((await printed(page)).texts, reportTexts(windowAnswer.report));
        if (expected.fewer === 0) {
          assert.equal(seen.choice, null);
          assert.equal(seen.minimumLinesSeen, false);
          assert.equal(seen.minimumDiagram, null);
          return;
        }
        assert.deepEqual(seen.choice, [
          message(lang, ['windowPlan', native.windowWholes]),
          message(lang, ['minimumPlan', native.stats.wholes, native.stats.proven === 1]),
        ]);
        assert.equal(seen.view, 'window');
        assert.equal(seen.minimumLinesSeen, false);

        await page.click('#show-minimum');
        seen = await minimumShown(page);
        assert.equal(seen.view, 'minimum');
        assert.equal(seen.linesSeen, false);
        assert.equal(seen.minimumLinesSeen, true);
        assert.equal(seen.minimumDiagramSeen, true);
        assert.equal(`${seen.minimumLines}\n`, native.lines);
        assert.equal(seen.summary, message(lang, ['minimumSummary', native.stats.wholes, native.stats.waste, native.stats.proven === 1, native.stats.lower_bound]));
        const svg = await downloaded(page, '#save-svg');
        assert.equal(svg.name, 'spaltwerk-minimum.svg');
        assert.ok(svg.bytes.equals(native.svg), 'the diagram differs from spaltwerk-batch --minimum --format svg');
        const json = await downloaded(page, '#save-json');
        assert.equal(json.name, 'spaltwerk-minimum.json');
        assert.ok(json.bytes.equals(native.json), 'the JSON differs from spaltwerk-batch --minimum --format json');
        // Print prints the plan shown: the minimum's report, then its diagram.
        const printout = await printed(page);
        assert.deepEqual(printout.texts, reportTexts(solver.minimum(jobText, lang, date).minimum.report));
        assert.equal(printout.diagram, seen.minimumDiagram);
        const drawn = await page.evaluate(() => document.querySelector('#minimum-diagram img').naturalWidth);
        assert.ok(drawn > 0, 'the minimum diagram is not drawn');

        await page.click('#show-window');
        seen = await minimumShown(page);
        assert.equal(seen.linesSeen, true);
        assert.equal(seen.minimumLinesSeen, false);
        assert.equal(seen.summary, message(lang, ['summary', windowAnswer.wholes, windowAnswer.waste]));
        const windowSvg = await downloaded(page, '#save-svg');
        assert.equal(windowSvg.name, 'spaltwerk.svg');
        assert.ok(windowSvg.bytes.equals(runNative(jobText, { lang, format: 'svg' }).stdout));
        assert.deepEqual((await printed(page)).texts, reportTexts(windowAnswer.report));
      });
    });
  }

  test('markup in the text line stays text in the minimum plan, its diagram and printout', async () => {
    const markup = '<script>window.__pwned=1</script>"><img src=x onerror="window.__pwned=1">';
    const jobText = `${FEWER}textfeld=${markup}\n`;
    const native = nativeMinimum(jobText, 'D');
    await withPage(browser, server.url, {}, async ({ page }) => {
      await solverAnswered(page, () => page.goto(address(jobText, 'D')), { fresh: true });
      await page.click('#show-minimum');
      assert.ok((await downloaded(page, '#save-svg')).bytes.equals(native.svg));
      assert.ok((await downloaded(page, '#save-json')).bytes.equals(native.json));
      const dom = await page.evaluate(() => ({
        pwned: window.__pwned,
        handlers: document.querySelectorAll('[onerror], [onload], [onclick]').length,
        images: [...document.images].filter((img) => !/^(blob:|http:\/\/127\.0\.0\.1:\d+\/icons\/)/.test(img.src)).length,
      }));
      assert.deepEqual(dom, { pwned: undefined, handlers: 0, images: 0 });
      assert.ok((await printed(page)).texts.includes(markup));
    });
  });

  test('the minimum plan printed to PDF: its report\'s pages, then its diagram', async () => {
    await withPage(browser, server.url, {}, async ({ page }) => {
      await solverAnswered(page, () => page.goto(address(FEWER, 'E')), { fresh: true });
      await page.click('#show-minimum');
      await page.waitForFunction(() => [...document.querySelectorAll('#print img')].every((img) => img.complete && img.naturalWidth > 0));
      const file = join(scratch, 'minimum.pdf');
      writeFileSync(file, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
      const pages = execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' }).split('\f');
      const { report } = solver.minimum(FEWER, 'E', await today(page)).minimum;
      const squeeze = (text) => text.replace(/\s+/g, ' ').trim();
      report.pages.forEach((steps, i) => {
        for (const step of steps) assert.ok(squeeze(pages[i]).includes(squeeze(step.text)), `page ${i + 1} lacks "${step.text}"`);
      });
      // Three wholes of 16 and no fourth: the minimum's, not the window's.
      assert.match(squeeze(pages[0]), /\(03\) \* 16 \* =/);
      assert.doesNotMatch(squeeze(pages[0]), /\(04\)/);
      const pageCount = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [file], { encoding: 'utf8' }))[1]);
      assert.equal(pageCount, report.pages.length + 1, 'the report\'s pages and one of the diagram');
    });
  });

  test('the chosen plan stays chosen when the language changes, and follows it', async () => {
    await withPage(browser, server.url, {}, async ({ page }) => {
      await solverAnswered(page, () => page.goto(address(FEWER, 'D')), { fresh: true });
      await page.click('#show-minimum');
      await solverAnswered(page, () => page.click('#language'));
      const seen = await minimumShown(page);
      const native = nativeMinimum(FEWER, 'E');
      assert.equal(seen.status, expectedStatus(native, 'E').text);
      assert.equal(seen.view, 'minimum');
      assert.equal(`${seen.minimumLines}\n`, native.lines);
      const svg = await downloaded(page, '#save-svg');
      assert.ok(svg.bytes.equals(native.svg), 'the diagram is not the English one');
    });
  });
});

describe('while the solver works', { skip: !hasSolver(SITE) && NO_SOLVER }, () => {
  test('the page says so, stays usable, and Reset leaves a clean page', async () => {
    await withPage(browser, server.url, { serviceWorkers: 'block' }, async ({ page }) => {
      const release = await holdSolver(page);
      await answered(page, () => page.goto(address(SLOW, 'D')), { fresh: true });
      await working(page, 'D');
      // The window's plan is there to read and save meanwhile.
      assert.equal(`${(await shown(page)).lines}\n`, runNative(SLOW).stdout.toString('utf8'));
      assert.equal((await downloaded(page, '#save-svg')).name, 'spaltwerk.svg');
      await page.click('#reset');
      release();
      const clean = {
        lines: '',
        message: '',
        summary: '',
        mode: 'input',
        diagram: null,
      };
      const cleanMinimum = { status: '', choice: null, minimumLines: '', minimumDiagram: null, answers: 0, saveJson: 'disabled' };
      const pageNow = async () => {
        const all = await shown(page);
        const minimum = await minimumShown(page);
        return {
          page: Object.fromEntries(Object.keys(clean).map((key) => [key, all[key]])),
          minimum: Object.fromEntries(Object.keys(cleanMinimum).map((key) => [key, minimum[key]])),
          printout: await page.evaluate(() => document.getElementById('print').childElementCount),
          numbers: Object.entries(all.fields).filter(([name, value]) => name !== 'textfeld' && value !== ''),
        };
      };
      const expected = { page: clean, minimum: cleanMinimum, printout: 0, numbers: [] };
      assert.deepEqual(await pageNow(), expected);
      // The next job's answer is the only one the page ever shows: the old search never lands.
      const next = golden('three_wholes_no_rest.job');
      const answers = await solverAnswered(page, () => page.goto(address(next, 'D')));
      assert.equal(answers, 1);
      assert.equal((await minimumShown(page)).status, expectedStatus(nativeMinimum(next, 'D'), 'D').text);
    });
  });

  const cancels = [
    ['Change', async (page) => page.click('#change'), 'D'],
    ['a new job', async (page) => page.evaluate((hash) => (location.hash = hash), jobAddress(engine.readJob(FEWER).fields, 'D')), 'D'],
    ['a switch of language', async (page) => page.click('#language'), 'E'],
  ];
  for (const [what, act, lang] of cancels) {
    test(`${what} cancels it`, async () => {
      await withPage(browser, server.url, { serviceWorkers: 'block' }, async ({ page }) => {
        const release = await holdSolver(page);
        await answered(page, () => page.goto(address(SLOW, 'D')), { fresh: true });
        await working(page, 'D');
        await answered(page, () => act(page)).catch(async () => {
          // Change calculates nothing: there is no answer to wait for.
          assert.equal(what, 'Change');
        });
        release();
        if (what === 'Change') {
          const seen = await minimumShown(page);
          assert.equal(seen.status, message('D', ['minimumStopped']));
          assert.equal(`${(await shown(page)).lines}\n`, runNative(SLOW).stdout.toString('utf8'));
          // Calculate again: the search starts afresh and is the first to land.
          assert.equal(await solverAnswered(page, () => page.click('#calculate')), 1);
          assert.equal((await minimumShown(page)).status, expectedStatus(nativeMinimum(SLOW, 'D'), 'D').text);
          return;
        }
        const jobText = what === 'a new job' ? FEWER : SLOW;
        await page.waitForFunction(() => performance.getEntriesByName('spaltwerk-minimum').length > 0, null, { timeout: 60000 });
        const seen = await minimumShown(page);
        assert.equal(seen.answers, 1);
        const native = nativeMinimum(jobText, lang);
        assert.equal(seen.status, expectedStatus(native, lang).text);
        await page.click('#show-minimum');
        assert.equal(`${(await minimumShown(page)).minimumLines}\n`, native.lines);
      });
    });
  }
});

describe('loading the solver', { skip: !hasSolver(SITE) && NO_SOLVER }, () => {
  test('only once a plan is on screen, never for an empty form or a refusal', async () => {
    const requested = [];
    const own = await serveSite(SITE, ({ path }) => requested.push(path));
    const solverRequests = () => requested.filter((path) => /spaltwerk-minimum|minimum-worker/.test(path));
    try {
      await withPage(browser, own.url, { serviceWorkers: 'block' }, async ({ page }) => {
        await page.goto(own.url);
        await answered(page, () => page.goto(addressOf(own.url, golden('refused_double_subset.job'), 'D')));
        assert.deepEqual(solverRequests(), []);
        // Whatever the solver's module is asked for, the plan is already there.
        const linesWhenAsked = [];
        await page.route('**/spaltwerk-minimum.*', async (route) => {
          linesWhenAsked.push(await page.evaluate(() => document.getElementById('lines').textContent));
          await route.continue();
        });
        await solverAnswered(page, () => page.goto(addressOf(own.url, FEWER, 'D')));
        assert.deepEqual(linesWhenAsked, Array(SOLVER_FILES.length).fill(runNative(FEWER).stdout.toString('utf8').replace(/\n$/, '')));
        assert.deepEqual(solverRequests().map((path) => path.replace(/^\//, '')).sort(), ['minimum-worker.js', ...SOLVER_FILES].sort());
      });
    } finally {
      await own.close();
    }
  });

  // Aborted: as with no network on a first visit (or a worker that cannot start).
  for (const file of ['spaltwerk-minimum.js', 'spaltwerk-minimum.wasm', 'minimum-worker.js']) {
    test(`a solver whose ${file} cannot load says so and leaves the plan; the next calculation tries again`, async () => {
      await withPage(browser, server.url, { serviceWorkers: 'block' }, async ({ page }) => {
        await page.route(`**/${file}`, (route) => route.abort('internetdisconnected'));
        await solverAnswered(page, () => page.goto(address(FEWER, 'E')), { fresh: true });
        const seen = await minimumShown(page);
        assert.equal(seen.status, message('E', ['minimumUnavailable']));
        assert.equal(seen.failed, true);
        assert.equal(seen.choice, null);
        assert.equal(seen.saveJson, 'disabled');
        assert.equal(`${(await shown(page)).lines}\n`, runNative(FEWER, { lang: 'E' }).stdout.toString('utf8'));
        assert.equal(await page.isEnabled('#print-button'), true);
        await page.unroute(`**/${file}`);
        await page.click('#change');
        await solverAnswered(page, () => page.click('#calculate'));
        assert.equal((await minimumShown(page)).status, expectedStatus(nativeMinimum(FEWER, 'E'), 'E').text);
      });
    });
  }

  // A module that loads but fails: its call throws (a trap in the solver), or it answers that
  // something inside went wrong. Stand-ins for the module's script, served in its place.
  const failures = [
    ['throws', "throw new Error('unreachable executed')", 'unreachable executed'],
    ['answers an internal error', 'return \'{"result":"internalError","message":"internal error"}\'', 'internal error'],
  ];
  for (const [what, body, detail] of failures) {
    test(`a solver that ${what} says it failed and leaves the plan; the next calculation tries again`, async () => {
      await withPage(browser, server.url, { serviceWorkers: 'block' }, async ({ page }) => {
        // As much of a module as the workers use: a heap for the request's texts, and the call.
        const standIn = `var createSpaltwerkMinimum = () => Promise.resolve({ HEAPU8: new Uint8Array(1 << 20), _malloc: () => 8, _free: () => {}, ccall: () => { ${body}; } });`;
        await page.route('**/spaltwerk-minimum.js', (route) => route.fulfill({ contentType: 'text/javascript', body: standIn }));
        await solverAnswered(page, () => page.goto(address(FEWER, 'D')), { fresh: true });
        const seen = await minimumShown(page);
        assert.equal(seen.status, message('D', ['minimumFailed', detail]));
        assert.equal(seen.failed, true);
        assert.equal(seen.choice, null);
        assert.equal(`${(await shown(page)).lines}\n`, runNative(FEWER).stdout.toString('utf8'));
        await page.unroute('**/spaltwerk-minimum.js');
        await page.click('#change');
        await solverAnswered(page, () => page.click('#calculate'));
        assert.equal((await minimumShown(page)).status, expectedStatus(nativeMinimum(FEWER, 'D'), 'D').text);
      });
    });
  }

  // Copied at once (the page's first visit, before its service worker took over) or kept as it
  // passes the service worker (a later calculation): either way the next visit has it offline.
  const visits = [
    ['whose first visit used it', async (page, url) => solverAnswered(page, () => page.goto(addressOf(url, FEWER, 'D')), { fresh: true })],
    ['that used it under the service worker', async (page, url) => {
      await page.goto(url);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      return solverAnswered(page, () => page.goto(addressOf(url, FEWER, 'D')));
    }],
  ];
  for (const [what, visit] of visits) {
    test(`offline after one visit ${what}`, async () => {
      const own = await serveSite();
      try {
        await withPage(browser, own.url, {}, async ({ context, page }) => {
          await visit(page, own.url);
          await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
          const kept = () =>
            page.evaluate(async (files) => {
              const [name] = await caches.keys();
              const cache = await caches.open(name);
              return (await Promise.all(files.map((file) => cache.match(file)))).every(Boolean);
            }, SOLVER_FILES);
          await eventually(kept, { what: 'the solver kept by the service worker' });
          // No server and no network: only what the service worker kept.
          await own.close();
          await context.setOffline(true);
          await page.goto('about:blank');
          const jobText = heavy('heavy_16_types.job');
          await solverAnswered(page, () => page.goto(addressOf(own.url, jobText, 'E')), { fresh: true });
          const native = nativeMinimum(jobText, 'E');
          const seen = await minimumShown(page);
          assert.equal(seen.status, expectedStatus(native, 'E').text);
          await page.click('#show-minimum');
          assert.equal(`${(await minimumShown(page)).minimumLines}\n`, native.lines);
        });
      } finally {
        await own.close();
      }
    });
  }

  test('a new version of the site replaces the kept solver with its own', async () => {
    const modules = join(scratch, 'modules');
    const served = join(scratch, 'versions');
    mkdirSync(modules, { recursive: true });
    for (const file of ['spaltwerk-engine.js', 'spaltwerk-engine.wasm', ...SOLVER_FILES]) copyFileSync(join(SITE, file), join(modules, file));
    const build = () => buildSite({ site: join(ROOT, 'web', 'site'), icon: join(ROOT, 'app', 'resources', 'spaltwerk.svg'), engine: modules, out: served });
    const first = build();
    const own = await serveSite(served);
    const keptSolver = (page) =>
      page.evaluate(async () => {
        const names = await caches.keys();
        const kept = await (await caches.open(names[0])).match('spaltwerk-minimum.js');
        return { names, text: kept ? await kept.text() : null };
      });
    try {
      await withPage(browser, own.url, {}, async ({ page }) => {
        await solverAnswered(page, () => page.goto(addressOf(own.url, FEWER, 'D')), { fresh: true });
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        await eventually(async () => (await keptSolver(page)).text !== null, { what: 'the first solver kept' });
        const marked = `${readFileSync(join(modules, 'spaltwerk-minimum.js'), 'utf8')}\n// the second build\n`;
        writeFileSync(join(modules, 'spaltwerk-minimum.js'), marked);
        const second = build();
        assert.notEqual(second.version, first.version);
        await page.reload(); // served by the old version, which finds the new one
        await eventually(async () => (await keptSolver(page)).names.join() === `spaltwerk-${second.version}`, { what: 'the new version replacing the old cache' });
        await page.goto('about:blank');
        await solverAnswered(page, () => page.goto(addressOf(own.url, FEWER, 'E')), { fresh: true });
        await eventually(async () => (await keptSolver(page)).text === marked, { what: 'the new solver kept' });
        assert.equal((await minimumShown(page)).status, expectedStatus(nativeMinimum(FEWER, 'E'), 'E').text);
      });
    } finally {
      await own.close();
    }
  });

  test('the service worker copies the site without the solver, which it keeps only once asked for', async () => {
    const own = await serveSite();
    try {
      await withPage(browser, own.url, {}, async ({ page }) => {
        await page.goto(own.url);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        const files = await page.evaluate(async () => {
          const [name] = await caches.keys();
          return (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname.slice(1));
        });
        assert.ok(files.includes('spaltwerk-engine.wasm') && files.includes('minimum-worker.js'), files.join());
        for (const file of SOLVER_FILES) assert.ok(!files.includes(file), `${file} is copied before it is needed`);
      });
    } finally {
      await own.close();
    }
  });
});

describe('the fewest wholes for everyone', { skip: !hasSolver(SITE) && NO_SOLVER }, () => {
  const states = [
    ['the minimum plan shown', 'E', FEWER, undefined, async (page) => page.click('#show-minimum')],
    ['the minimum plan on a phone', 'D', SLOW, PHONE, async (page) => page.click('#show-minimum')],
    ['a plan that is minimal', 'D', MINIMAL, undefined, async () => {}],
    ['a solver that could not load', 'E', FEWER, PHONE, async () => {}, 'spaltwerk-minimum.wasm'],
  ];
  for (const [what, lang, jobText, viewport, act, abort] of states) {
    test(`axe-core finds no violation: ${what}`, async () => {
      await withPage(browser, server.url, { viewport, serviceWorkers: 'block' }, async ({ page }) => {
        if (abort) await page.route(`**/${abort}`, (route) => route.abort());
        await solverAnswered(page, () => page.goto(address(jobText, lang)), { fresh: true });
        await act(page);
        await page.evaluate(AXE);
        const { violations } = await page.evaluate(() => window.axe.run(document));
        assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`), []);
        if (viewport === PHONE) {
          const width = await page.evaluate(() => document.documentElement.scrollWidth);
          assert.ok(width <= PHONE.width, `the page is ${width} px wide`);
        }
      });
    });
  }

  test('axe-core finds no violation while the solver works', async () => {
    await withPage(browser, server.url, { serviceWorkers: 'block' }, async ({ page }) => {
      const release = await holdSolver(page);
      await answered(page, () => page.goto(address(SLOW, 'E')), { fresh: true });
      await working(page, 'E');
      await page.evaluate(AXE);
      const { violations } = await page.evaluate(() => window.axe.run(document));
      assert.deepEqual(violations.map((v) => v.id), []);
      // Said politely: a status, not an alert.
      assert.equal(await page.getAttribute('#minimum-status', 'role'), 'status');
      release();
    });
  });

  test('the keyboard reaches the downloads, the choice of plan and its lines in order', async () => {
    await withPage(browser, server.url, {}, async ({ page }) => {
      await solverAnswered(page, () => page.goto(address(FEWER, 'D')), { fresh: true });
      await page.focus('#print-button');
      const order = [];
      for (let i = 0; i < 4; i += 1) {
        await page.keyboard.press('Tab');
        order.push(await page.evaluate(() => document.activeElement.id));
      }
      assert.deepEqual(order, ['save-svg', 'save-json', 'show-window', 'lines']);
      await page.keyboard.press('Shift+Tab');
      await page.keyboard.press('ArrowRight');
      assert.equal((await minimumShown(page)).view, 'minimum');
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'minimum-lines');
    });
  });
});

test('a site built without the solver says nothing of it, offers no JSON and asks for nothing', async () => {
  const engineOnly = join(scratch, 'engine-only');
  const served = join(scratch, 'no-solver');
  mkdirSync(engineOnly, { recursive: true });
  for (const file of ['spaltwerk-engine.js', 'spaltwerk-engine.wasm']) copyFileSync(join(SITE, file), join(engineOnly, file));
  const built = buildSite({ site: join(ROOT, 'web', 'site'), icon: join(ROOT, 'app', 'resources', 'spaltwerk.svg'), engine: engineOnly, out: served });
  assert.equal(built.solver, false);
  const requested = [];
  const own = await serveSite(served, ({ path }) => requested.push(path));
  try {
    await withPage(browser, own.url, {}, async ({ page }) => {
      await answered(page, () => page.goto(addressOf(own.url, FEWER, 'D')), { fresh: true });
      // The service worker registers after the plan: by the time it has copied the site, the
      // page would have asked for the solver long since.
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      const seen = await minimumShown(page);
      assert.deepEqual([seen.status, seen.choice, seen.saveJson, seen.answers], ['', null, 'hidden', 0]);
      assert.deepEqual(requested.filter((path) => /spaltwerk-minimum|minimum-worker/.test(path)), []);
    });
  } finally {
    await own.close();
  }
});

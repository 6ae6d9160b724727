// Debian's chromium, headless, through playwright-core; the built site on a server of our own.
// Every page is watched: a dialog, a script error, a blocked policy or a request that leaves the
// site is a problem the test reports.

import assert from 'node:assert/strict';
import { deflateRawSync } from 'node:zlib';

import { chromium } from 'playwright-core';

import { startServer } from '../../../web/serve.mjs';
import { CHROMIUM, SITE } from './paths.mjs';

// Quiet on a machine without a network: no updates, syncs or prefetches of its own.
export const CHROMIUM_ARGS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// playwright-core starts the browser with a fresh profile folder of its own each time.
export function launchBrowser() {
  return chromium.launch({ executablePath: CHROMIUM, args: CHROMIUM_ARGS });
}

export function serveSite(root = SITE, log = undefined) {
  return startServer({ root, port: 0, log });
}

export const PHONE = { width: 360, height: 740 };
export const DESKTOP = { width: 1280, height: 800 };

// A fresh context (its own storage and service worker) and one page in it.
export async function openPage(browser, origin, { viewport = DESKTOP, permissions = [], serviceWorkers = 'allow' } = {}) {
  const context = await browser.newContext({ viewport, acceptDownloads: true, permissions, serviceWorkers });
  const problems = [];
  context.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith(origin) && !url.startsWith('blob:') && !url.startsWith('data:')) {
      problems.push(`request to ${url}`);
    }
  });
  await context.addInitScript(() => {
    window.__violations = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      window.__violations.push(`${event.violatedDirective}: ${event.blockedURI}`);
    });
  });
  const page = await context.newPage();
  page.on('dialog', (dialog) => {
    problems.push(`dialog: ${dialog.message()}`);
    dialog.dismiss().catch(() => {});
  });
  page.on('pageerror', (error) => problems.push(`script error: ${error.message}`));
  page.on('console', (entry) => {
    if (entry.type() === 'error') problems.push(`console: ${entry.text()}`);
  });
  const check = async () => {
    const violations = page.isClosed() ? [] : await page.evaluate(() => window.__violations);
    return [...problems, ...violations.map((v) => `policy violation ${v}`)];
  };
  return { context, page, problems: check };
}

// Runs body({ context, page }) on a fresh page and closes it, whatever happens; the page must
// have had no problem.
export async function withPage(browser, origin, options, body) {
  const { context, page, problems } = await openPage(browser, origin, options);
  try {
    await body({ context, page });
    assert.deepEqual(await problems(), []);
  } finally {
    await context.close();
  }
}

// Polls until check() holds, for things the page cannot wait for by itself.
export async function eventually(check, { timeout = 60000, what = 'the condition' } = {}) {
  const deadline = Date.now() + timeout;
  while (!(await check())) {
    if (Date.now() > deadline) throw new Error(`${what} did not come true within ${timeout} ms`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const answers = (page) => page.evaluate(() => performance.getEntriesByName('spaltwerk-answer').length);

// Runs an action and waits until the page has shown the engine's answer to it; fresh: the
// action loads the page anew.
export async function answered(page, action, { fresh = false } = {}) {
  const before = fresh ? 0 : await answers(page);
  await action();
  await page.waitForFunction((n) => performance.getEntriesByName('spaltwerk-answer').length > n, before);
}

const solverAnswers = (page) => page.evaluate(() => performance.getEntriesByName('spaltwerk-minimum').length);

// Runs an action and waits until the page has shown the minimum solver's answer (or its
// failure) to it; fresh: the action loads the page anew. Resolves to how many answers the page
// has shown since it loaded.
export async function solverAnswered(page, action, { fresh = false } = {}) {
  const before = fresh ? 0 : await solverAnswers(page);
  await action();
  await page.waitForFunction((n) => performance.getEntriesByName('spaltwerk-minimum').length > n, before, { timeout: 60000 });
  return solverAnswers(page);
}

// What the page shows of the fewest wholes: the solver's words, the choice of plan, the
// minimum plan's lines and diagram, and which plan's lines are seen.
export function minimumShown(page) {
  return page.evaluate(() => {
    const byId = (id) => document.getElementById(id);
    return {
      status: byId('minimum-status').textContent,
      failed: byId('minimum-status').classList.contains('error'),
      choice: byId('plan-choice').hidden ? null : [...byId('plan-choice').querySelectorAll('label')].map((label) => label.textContent.trim()),
      view: byId('plan-choice').querySelector('input:checked').value,
      linesSeen: !byId('lines').hidden,
      minimumLines: byId('minimum-lines').textContent,
      minimumLinesSeen: !byId('minimum-lines').hidden,
      minimumDiagram: document.querySelector('#minimum-diagram img')?.getAttribute('src') ?? null,
      minimumDiagramSeen: !byId('minimum-diagram').hidden,
      saveJson: byId('save-json').hidden ? 'hidden' : byId('save-json').disabled ? 'disabled' : 'enabled',
      summary: byId('summary').textContent,
      answers: performance.getEntriesByName('spaltwerk-minimum').length,
    };
  });
}

// What the page shows: the output lines, the engine's message, the fields, the mode.
export function shown(page) {
  return page.evaluate(() => ({
    lines: document.getElementById('lines').textContent,
    message: document.getElementById('message').textContent,
    notice: document.getElementById('notice').textContent,
    summary: document.getElementById('summary').textContent,
    title: document.title,
    mode: document.getElementById('change').hidden ? 'input' : 'result',
    fields: Object.fromEntries([...document.querySelectorAll('#job input[name]')].map((input) => [input.name, input.value])),
    diagram: document.querySelector('#diagram img')?.getAttribute('src') ?? null,
    lang: document.documentElement.lang,
  }));
}

// The bytes of a file the page offers for download when the button is pressed.
export async function downloaded(page, selector) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
  const { readFile } = await import('node:fs/promises');
  return { name: download.suggestedFilename(), bytes: await readFile(await download.path()) };
}

const cutListAnswers = (page) => page.evaluate(() => performance.getEntriesByName('spaltwerk-cutlist').length);

// Runs an action and waits until the page has shown the cut list's answer to it (a plan, a
// refusal, a bad cell, a failure); fresh: the action loads the page anew.
export async function cutListAnswered(page, action, { fresh = false } = {}) {
  const before = fresh ? 0 : await cutListAnswers(page);
  await action();
  await page.waitForFunction((n) => performance.getEntriesByName('spaltwerk-cutlist').length > n, before, { timeout: 60000 });
}

// What the cut list form shows: its cells by table, its figures, the lines, messages and
// totals, the cells marked invalid and the one focused.
export function cutListShown(page) {
  return page.evaluate(() => {
    const byId = (id) => document.getElementById(id);
    const cells = (table) =>
      [...byId(`${table}-rows`).children].map((row) =>
        Object.fromEntries([...row.querySelectorAll('input')].map((input) => [input.dataset.column, input.type === 'checkbox' ? input.checked : input.value])),
      );
    const describe = (element) => (element?.dataset.table ? `${element.dataset.table}[${element.dataset.row}].${element.dataset.column}` : element?.id ?? null);
    return {
      stock: cells('stock'),
      parts: cells('parts'),
      figures: Object.fromEntries(['lossPerCut', 'trim', 'remnant', 'text'].map((key) => [key, byId(`cutlist-${key}`).value])),
      lines: byId('cutlist-lines').textContent,
      linesSeen: !byId('cutlist-lines').hidden,
      message: byId('cutlist-message').textContent,
      notice: byId('cutlist-notice').textContent,
      summary: byId('cutlist-summary').textContent,
      totals: byId('cutlist-totals').textContent,
      diagram: document.querySelector('#cutlist-diagram img')?.getAttribute('src') ?? null,
      invalid: [...document.querySelectorAll('#cutlist [aria-invalid=true]')].map(describe),
      focused: describe(document.activeElement),
      tab: document.querySelector('[role=tab][aria-selected=true]').id,
    };
  });
}

// Shows the cut list's tab and waits for its form, which its module builds once loaded: before
// that, its buttons are in the page but do nothing yet.
export async function showCutList(page) {
  await page.click('#tab-cutlist');
  await page.waitForSelector('#stock-rows input[data-column=size]');
}

// Chooses a file through the button that opens the browser's file chooser.
export async function chooseFile(page, button, file) {
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click(button)]);
  await chooser.setFiles(file);
}

// The page's address of a cut list: its JSON (a text or its bytes) packed into the fragment,
// with the language where one is given.
export function cutListAddress(origin, json, lang) {
  return `${origin}#cutlist=${deflateRawSync(Buffer.from(json)).toString('base64url')}${lang ? `&lang=${lang}` : ''}`;
}

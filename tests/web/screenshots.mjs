#!/usr/bin/env node
// Takes the page's pictures for the README and docs/web.md from the built site (not a test):
//   node tests/web/screenshots.mjs [OUTDIR]      (default docs/)
// A job whose window plan has one whole more than the fewest, opened from its address, once on
// a desktop (the lines of the window's plan) and once on a 360 px phone (the minimal plan chosen);
// a cut list's plan on a desktop (its totals, lines and labelled diagram) and on a phone; a shelf
// planned with the rack of offcuts, a Cut done, and planned again: its saw list and the rack on a
// desktop and on a phone, and a label sheet as it prints (from label 5).

import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { jobAddress } from '../../web/site/address.js';
import { DESKTOP, PHONE, cutListAddress, cutListAnswered, launchBrowser, openPage, serveSite, solverAnswered } from './lib/browser.mjs';
import { ROOT } from './lib/paths.mjs';
import { SHELF } from './lib/shelf-job.mjs';

const OUT = process.argv[2] ?? join(ROOT, 'docs');
const JOB = {
  Groesse: '6000', Verlustname: '4', TM1: '1430', AM1: '3', TM2: '1460', AM2: '4',
  TM3: '1820', AM3: '9', TM4: '410', AM4: '4', TM5: '1680', AM5: '6', TM6: '2550', AM6: '8',
  textfeld: 'Regal Lager 3',
};

const browser = await launchBrowser();
const server = await serveSite();
try {
  for (const [name, viewport, minimal] of [['web-desktop.png', DESKTOP, false], ['web-phone.png', PHONE, true]]) {
    const { page, context } = await openPage(browser, server.url, { viewport });
    await solverAnswered(page, () => page.goto(`${server.url}${jobAddress(JOB)}`), { fresh: true });
    if (minimal) await page.click('#show-minimum');
    await page.evaluate(() => document.querySelector('section.output').scrollIntoView());
    await page.screenshot({ path: join(OUT, name) });
    await context.close();
  }
  const roof = readFileSync(join(ROOT, 'tests', 'formats', 'cut_plans', 'roof.cutlist.json'));
  for (const [name, viewport, part] of [['web-cutlist-desktop.png', DESKTOP, '#cutlist-output-title'], ['web-cutlist-phone.png', PHONE, '#cutlist-output-title']]) {
    const { page, context } = await openPage(browser, server.url, { viewport });
    await cutListAnswered(page, () => page.goto(cutListAddress(server.url, roof)), { fresh: true });
    await page.evaluate((selector) => document.querySelector(selector).scrollIntoView(), part);
    await page.screenshot({ path: join(OUT, name) });
    await context.close();
  }
  // A label sheet is shown as it prints: A4 at the screen's 96 dots an inch.
  const sheet = { width: 794, height: 1123 };
  for (const [name, viewport, view] of [['web-saw-rack-desktop.png', DESKTOP, 'saw'], ['web-saw-rack-phone.png', PHONE, 'saw'], ['web-labels-sheet.png', sheet, 'labels']]) {
    const { page, context } = await openPage(browser, server.url, { viewport });
    await cutListAnswered(page, () => page.goto(cutListAddress(server.url, SHELF)), { fresh: true });
    await page.check('#rack-use');
    await cutListAnswered(page, () => page.click('#cutlist-calculate'));
    await page.click('#rack-confirm');
    await page.waitForSelector('#rack-rows tr');
    await cutListAnswered(page, () => page.click('#cutlist-calculate'));
    await page.check(`#cutlist-view-${view}`);
    if (view === 'labels') {
      await page.fill('#labels-start', '5');
      await page.emulateMedia({ media: 'print' });
    } else {
      await page.evaluate(() => document.querySelector('#cutlist-output-title').scrollIntoView());
    }
    await page.screenshot({ path: join(OUT, name) });
    await context.close();
  }
} finally {
  server.server.close();
  await browser.close();
}

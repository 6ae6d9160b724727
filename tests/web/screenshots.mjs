#!/usr/bin/env node
// Takes the page's pictures for the README and docs/web.md from the built site (not a test):
//   node tests/web/screenshots.mjs [OUTDIR]      (default docs/)
// A job whose window plan has one whole more than the fewest, opened from its address, once on
// a desktop (the lines of the window's plan) and once on a 360 px phone (the minimal plan chosen);
// a cut list's plan on a desktop (its totals, lines and labelled diagram) and on a phone.

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateRawSync } from 'node:zlib';

import { jobAddress } from '../../web/site/address.js';
import { DESKTOP, PHONE, cutListAnswered, launchBrowser, openPage, serveSite, solverAnswered } from './lib/browser.mjs';
import { ROOT } from './lib/paths.mjs';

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
  const cutList = `#cutlist=${deflateRawSync(roof).toString('base64url')}`;
  for (const [name, viewport, part] of [['web-cutlist-desktop.png', DESKTOP, '#cutlist-output-title'], ['web-cutlist-phone.png', PHONE, '#cutlist-output-title']]) {
    const { page, context } = await openPage(browser, server.url, { viewport });
    await cutListAnswered(page, () => page.goto(`${server.url}${cutList}`), { fresh: true });
    await page.evaluate((selector) => document.querySelector(selector).scrollIntoView(), part);
    await page.screenshot({ path: join(OUT, name) });
    await context.close();
  }
} finally {
  server.server.close();
  await browser.close();
}

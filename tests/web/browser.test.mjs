// The served site in Debian's headless chromium: jobs typed key by key and opened from an
// address give spaltwerk-batch's lines and diagram in both languages; refusals and conversion
// errors show the window's messages; job files round-trip; the page works offline and prints
// the report; axe-core finds nothing; hostile jobs run no script and lose no state.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { buildSite } from '../../web/build-site.mjs';
import { jobAddress } from '../../web/site/address.js';
import { FIELD_NAMES, isFilteredField } from '../../web/site/fields.js';
import { PHONE, answered, downloaded, eventually, launchBrowser, serveSite, shown, withPage } from './lib/browser.mjs';
import { loadEngine } from './lib/engine.mjs';
import { runNative } from './lib/native.mjs';
import { GOLDEN, ROOT, SITE } from './lib/paths.mjs';

const require = createRequire(import.meta.url);
const AXE = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

let browser;
let server;
let engine;
const scratch = mkdtempSync(join(tmpdir(), 'spaltwerk-web-test-'));

before(async () => {
  [browser, server, engine] = await Promise.all([launchBrowser(), serveSite(), loadEngine(SITE)]);
});

after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(scratch, { recursive: true, force: true });
});

// A job file's fields, as the engine reads them.
const fieldsOf = (jobText) => engine.readJob(jobText).fields;
const golden = (name) => readFileSync(join(GOLDEN, name), 'utf8');
const address = (jobText, lang) => `${server.url}${jobAddress(fieldsOf(jobText), lang)}`;

const TWELVE = golden('diagram_twelve_wholes.job');
const REFUSED = golden('refused_double_subset.job');
const MARKUP = '<script>window.__pwned=1</script>"><img src=x onerror="window.__pwned=1">javascript:window.__pwned=1';

// The lines and the diagram on the page are spaltwerk-batch's for the same job.
async function assertNative(page, jobText, lang) {
  const native = runNative(jobText, { lang });
  assert.equal(native.status, 0, native.stderr);
  const { lines, message, mode } = await shown(page);
  assert.equal(`${lines}\n`, native.stdout.toString('utf8'));
  assert.equal(message, '');
  assert.equal(mode, 'result');
  const svg = await downloaded(page, '#save-svg');
  assert.equal(svg.name, 'spaltwerk.svg');
  assert.ok(svg.bytes.equals(runNative(jobText, { lang, format: 'svg' }).stdout), 'the diagram differs from spaltwerk-batch --format svg');
  const image = await page.evaluate(() => {
    const img = document.querySelector('#diagram img');
    return { src: img.src, width: img.naturalWidth, shown: img.getBoundingClientRect().width };
  });
  assert.match(image.src, /^blob:/);
  assert.ok(image.width > 0 && image.shown > 0, 'the diagram is not drawn');
}

describe('a job typed key by key', () => {
  for (const lang of ['D', 'E']) {
    test(`Tab from field to field in the window's order, Enter computes (${lang})`, async () => {
      await withPage(browser, server.url, {}, async ({ context, page }) => {
        await page.goto(server.url);
        if (lang === 'E') await page.click('#language');
        const fields = fieldsOf(TWELVE);
        await page.focus('#Groesse');
        for (const name of FIELD_NAMES) {
          const value = fields[name].trim() === '' && name !== 'textfeld' ? '' : fields[name];
          // A letter typed into a filtered field is dropped, as the window drops it.
          const typed = isFilteredField(name) && value ? `${value[0]}x${value.slice(1)}` : value;
          await page.keyboard.type(typed);
          if (name !== 'textfeld') await page.keyboard.press('Tab');
        }
        const typed = (await shown(page)).fields;
        for (const name of FIELD_NAMES) assert.equal(typed[name].trim(), fields[name].trim(), name);
        await answered(page, () => page.keyboard.press('Enter'));
        // As the window puts the focus into its output area.
        assert.equal(await page.evaluate(() => document.activeElement.id), 'lines');
        await assertNative(page, TWELVE, lang);
        assert.equal((await shown(page)).lang, lang === 'E' ? 'en' : 'de');
      });
    });
  }
});

describe('a job opened from an address', () => {
  for (const [name, lang] of [['diagram_twelve_wholes.job', 'D'], ['diagram_narrow_pieces.job', 'E'], ['three_wholes_no_rest.job', 'E']]) {
    test(`${name} (${lang}) fills the form and computes`, async () => {
      const jobText = golden(name);
      await withPage(browser, server.url, {}, async ({ context, page }) => {
        await answered(page, () => page.goto(address(jobText, lang)), { fresh: true });
        await assertNative(page, jobText, lang);
        const { fields } = await shown(page);
        const expected = fieldsOf(jobText);
        for (const field of FIELD_NAMES) assert.equal(fields[field].trim(), expected[field].trim(), field);
        // The job now lives in the form: a reload must not bring the address back over it.
        assert.equal(new URL(page.url()).hash, '');
      });
    });
  }
});

describe('messages', () => {
  for (const lang of ['D', 'E']) {
    test(`a refused job shows the window's message (${lang})`, async () => {
      await withPage(browser, server.url, {}, async ({ context, page }) => {
        await answered(page, () => page.goto(address(REFUSED, lang)), { fresh: true });
        const native = runNative(REFUSED, { lang });
        assert.equal(native.status, 1);
        const { message, lines, mode } = await shown(page);
        assert.equal(`message:${message}\n`, native.stderr);
        assert.equal(lines, '');
        assert.equal(mode, 'result');
        assert.equal(await page.isEnabled('#print-button'), true);
      });
    });
  }

  const conversions = [
    ['a full stop typed into a count', 'AM1', '12.5', 'D', "'12.5' ist keine gültige ganze Zahl."],
    ['a number beyond 32 bits', 'TM1', '4294967297', 'E', "'4294967297' is not a valid whole number."],
    ['letters in the loss', 'Verlustname', '4mm', 'D', "'4mm' ist keine gültige ganze Zahl."],
  ];
  for (const [what, field, text, lang, expected] of conversions) {
    test(`${what} gets the window's conversion message and keeps the input mode`, async () => {
      await withPage(browser, server.url, {}, async ({ context, page }) => {
        await page.goto(server.url);
        if (lang === 'E') await page.click('#language');
        for (const [name, value] of [['Groesse', '1000'], ['TM1', '300'], ['AM1', '2'], [field, '']]) {
          await page.fill(`#${name}`, value);
        }
        await page.focus(`#${field}`);
        await page.keyboard.type(text);
        assert.equal(await page.inputValue(`#${field}`), text);
        await answered(page, () => page.keyboard.press('Enter'));
        const seen = await shown(page);
        assert.equal(seen.message, expected);
        assert.equal(seen.mode, 'input');
        assert.equal(await page.evaluate(() => document.activeElement.name), field);
        assert.equal(await page.getAttribute(`#${field}`, 'aria-invalid'), 'true');
      });
    });
  }
});

describe('job files', () => {
  test('opening a job file fills the form and computes; saving writes the same file', async () => {
    await withPage(browser, server.url, {}, async ({ context, page }) => {
      await page.goto(server.url);
      await answered(page, () =>
        page.setInputFiles('#open-file', { name: 'twelve.job', mimeType: 'text/plain', buffer: Buffer.from(TWELVE) }),
      );
      await assertNative(page, TWELVE, 'D');
      const saved = await downloaded(page, '#save');
      assert.equal(saved.name, 'spaltwerk.job');
      // The golden file lists its fields in the window's order: saved, it loses only its comment.
      const withoutComments = TWELVE.split('\n').filter((line) => !line.startsWith('#')).join('\n');
      assert.equal(saved.bytes.toString('utf8'), withoutComments);
      assert.deepEqual(fieldsOf(saved.bytes.toString('utf8')), fieldsOf(TWELVE));
    });
  });

  test('what is not a job file gets a message and changes nothing', async () => {
    await withPage(browser, server.url, {}, async ({ context, page }) => {
      await answered(page, () => page.goto(address(TWELVE, 'D')), { fresh: true });
      const before = await shown(page);
      const files = [
        ['huge.job', Buffer.from(`textfeld=${'x'.repeat(70 * 1024)}\n`), /größer als 64 KB/],
        ['picture.png', readFileSync(join(SITE, 'icons', 'spaltwerk-192.png')), /keine Auftragsdatei/],
        ['notes.txt', Buffer.from('Einkaufsliste\nBretter\n'), /keine Auftragsdatei \(line 1: /],
        ['unknown.job', Buffer.from('Groesse=100\nevil=<script>window.__pwned=1</script>\n'), /keine Auftragsdatei \(line 2: /],
      ];
      for (const [name, buffer, expected] of files) {
        await page.setInputFiles('#open-file', { name, mimeType: 'application/octet-stream', buffer });
        await page.waitForFunction((text) => document.getElementById('notice').textContent.includes(text), name);
        const after = await shown(page);
        assert.match(after.notice, expected);
        assert.deepEqual({ ...after, notice: '' }, { ...before, notice: '' }, name);
      }
      assert.equal(await page.evaluate(() => window.__pwned), undefined);
    });
  });
});

describe('hostile jobs', () => {
  const hostile = `Groesse=1000\nVerlustname=3\nTM1=300\nAM1=2\nTM2=200\nAM2=1\ntextfeld=${MARKUP}\n`;

  async function assertInert(page) {
    const dom = await page.evaluate(() => ({
      pwned: window.__pwned,
      scripts: [...document.scripts].map((s) => s.getAttribute('src')),
      handlers: document.querySelectorAll('[onerror], [onload], [onclick]').length,
      strayImages: [...document.images].filter((img) => !/^(blob:|http:\/\/127\.0\.0\.1:\d+\/icons\/)/.test(img.src)).length,
      text: document.getElementById('textfeld').value,
      title: document.title,
    }));
    assert.deepEqual(dom.scripts, ['support.js', 'app.js']);
    assert.equal(dom.pwned, undefined);
    assert.equal(dom.handlers, 0);
    assert.equal(dom.strayImages, 0);
    assert.equal(dom.text, MARKUP);
    assert.equal(dom.title, `${MARKUP} – spaltwerk`);
  }

  test('markup and script in the text line, through the address', async () => {
    await withPage(browser, server.url, {}, async ({ context, page }) => {
      await answered(page, () => page.goto(address(hostile, 'E')), { fresh: true });
      await assertNative(page, hostile, 'E');
      await assertInert(page);
      // and in the printout, as text
      const printed = await page.evaluate(() => [...document.querySelectorAll('#print .report-text')].map((s) => s.textContent));
      assert.ok(printed.includes(MARKUP));
    });
  });

  test('markup and script in the text line, through a file', async () => {
    await withPage(browser, server.url, {}, async ({ context, page }) => {
      await page.goto(server.url);
      await answered(page, () => page.setInputFiles('#open-file', { name: 'x.job', mimeType: 'text/plain', buffer: Buffer.from(hostile) }));
      await assertNative(page, hostile, 'D');
      await assertInert(page);
    });
  });

  test('bad addresses change nothing; numbers beyond 32 bits get the conversion message', async () => {
    await withPage(browser, server.url, {}, async ({ context, page }) => {
      await answered(page, () => page.goto(address(TWELVE, 'D')), { fresh: true });
      const before = await shown(page);
      for (const bad of ['#evil=1&TM1=5', '#TM1=5&TM1=6', '#textfeld=a%0ATM2%3D7', `#textfeld=${'x'.repeat(70000)}`, '#lang=X']) {
        await page.evaluate((hash) => {
          location.hash = hash;
        }, bad);
        await page.waitForFunction(() => document.getElementById('notice').textContent.includes('Nichts geändert'));
        const after = await shown(page);
        assert.deepEqual({ ...after, notice: '' }, { ...before, notice: '' }, bad);
        await page.evaluate(() => {
          document.getElementById('notice').textContent = '';
        });
      }
      for (const [field, value] of [['Groesse', '99999999999999999999'], ['AM1', '2147483648'], ['Verlustname', '-2147483649']]) {
        const jobText = `Groesse=1000\nTM1=300\nAM1=2\n${field}=${value}\n`.replace(new RegExp(`^${field}=\\d+\\n`, 'm'), '');
        await answered(page, () => page.evaluate((hash) => (location.hash = hash), jobAddress(fieldsOf(jobText), 'D')));
        const native = runNative(jobText);
        assert.equal(native.status, 2);
        assert.match(native.stderr, new RegExp(`field ${field}:`));
        assert.equal((await shown(page)).message, `'${value}' ist keine gültige ganze Zahl.`);
      }
      // The engine still answers.
      await answered(page, () => page.evaluate((hash) => (location.hash = hash), jobAddress(fieldsOf(TWELVE), 'D')));
      await assertNative(page, TWELVE, 'D');
    });
  });
});

describe('the page', () => {
  test('keeps the job being typed across a reload, and Reset clears it', async () => {
    await withPage(browser, server.url, {}, async ({ context, page }) => {
      await page.goto(server.url);
      await page.fill('#Groesse', '6000');
      await page.fill('#TM3', '1200');
      await page.fill('#textfeld', 'Regal');
      await page.reload();
      let { fields } = await shown(page);
      assert.deepEqual([fields.Groesse, fields.TM3, fields.textfeld], ['6000', '1200', 'Regal']);
      await page.click('#reset');
      await page.reload();
      ({ fields } = await shown(page));
      // The window's Reset blanks the numbers and keeps the text line.
      assert.deepEqual([fields.Groesse, fields.TM3, fields.textfeld], ['', '', 'Regal']);
    });
  });

  // German: the window's captions; English: what each field is.
  const labels = {
    D: ['Größe des Ganzen', 'Verlust je Teilung', 'Teilgröße 1', 'Anzahl 19', 'Text für Ausdruck', 'Berechnen'],
    E: ['Whole length', 'Loss per cut', 'Part length 1', 'Count 19', 'Text for printing', 'Compute'],
  };
  const named = (page) =>
    page.evaluate(() => [
      ...['Groesse', 'Verlustname', 'TM1', 'AM19', 'textfeld'].map((id) => document.getElementById(id).labels[0].textContent),
      document.getElementById('calculate').textContent,
    ]);

  test('speaks German first, English by a switch that it remembers', async () => {
    await withPage(browser, server.url, {}, async ({ page }) => {
      await page.goto(server.url);
      assert.deepEqual(await named(page), labels.D);
      await page.click('#language');
      assert.deepEqual(await named(page), labels.E);
      await page.reload();
      assert.deepEqual(await named(page), labels.E);
      assert.equal((await shown(page)).lang, 'en');
    });
  });

  test('a result follows a switch of language: its refusal, diagram and printout', async () => {
    await withPage(browser, server.url, {}, async ({ page }) => {
      await answered(page, () => page.goto(address(REFUSED, 'D')), { fresh: true });
      assert.equal((await shown(page)).message, ' Doppelte Teilgröße! ');
      await answered(page, () => page.click('#language'));
      const seen = await shown(page);
      assert.equal(seen.message, ' Double subset! ');
      assert.equal(seen.mode, 'result');
      assert.match(await page.textContent('#print'), /All statements without guaranty!/);
      // Only the fragment changes: the same page takes the new job.
      await answered(page, () => page.goto(address(TWELVE, 'E')));
      await answered(page, () => page.click('#language'));
      await assertNative(page, TWELVE, 'D');
      assert.match(await page.textContent('#print'), /Alle Angaben ohne Gewähr!/);
    });
  });

  test('Change unlocks the fields and keeps the result; Reset empties it', async () => {
    await withPage(browser, server.url, {}, async ({ context, page }) => {
      await answered(page, () => page.goto(address(TWELVE, 'D')), { fresh: true });
      const result = await shown(page);
      assert.equal(await page.isDisabled('#TM1'), true);
      await page.click('#change');
      const changed = await shown(page);
      assert.equal(changed.mode, 'input');
      assert.equal(changed.lines, result.lines);
      assert.equal(await page.isDisabled('#TM1'), false);
      assert.equal(await page.isDisabled('#print-button'), true);
      await page.click('#reset');
      const reset = await shown(page);
      assert.equal(reset.lines, '');
      assert.equal(reset.diagram, null);
      assert.equal(reset.fields.TM1, '');
      assert.equal(reset.fields.textfeld, fieldsOf(TWELVE).textfeld);
    });
  });

  test('a pasted list of sizes and counts fills the part rows', async () => {
    await withPage(browser, server.url, { permissions: ['clipboard-read', 'clipboard-write'] }, async ({ context, page }) => {
      await page.goto(server.url);
      await page.evaluate(() => navigator.clipboard.writeText('2500\t8\n1800\t9\n1200\t9\n'));
      await page.focus('#TM2');
      await page.keyboard.press('Control+V');
      const { fields } = await shown(page);
      assert.deepEqual(
        ['TM1', 'TM2', 'AM2', 'TM3', 'AM3', 'TM4', 'AM4'].map((name) => fields[name]),
        ['', '2500', '8', '1800', '9', '1200', '9'],
      );
    });
  });

  test('Link copies the address of the job, and the address gives the same plan', async () => {
    await withPage(browser, server.url, { permissions: ['clipboard-read', 'clipboard-write'] }, async ({ context, page }) => {
      await answered(page, () => page.goto(address(TWELVE, 'E')), { fresh: true });
      const first = await shown(page);
      await page.click('#link');
      await page.waitForFunction(() => document.getElementById('notice').textContent !== '');
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      assert.equal(copied, address(TWELVE, 'E'));
      assert.equal(await page.inputValue('#link-field'), copied);
      const other = await context.newPage();
      await answered(other, () => other.goto(copied), { fresh: true });
      assert.equal((await shown(other)).lines, first.lines);
    });
  });

  const missing = [['WebAssembly', () => delete window.WebAssembly], ['Worker', () => delete window.Worker]];
  for (const [what, remove] of missing) {
    test(`without ${what} the page says so instead of staying blank`, async () => {
      await withPage(browser, server.url, {}, async ({ context, page }) => {
        await page.addInitScript(remove);
        await page.goto(server.url);
        assert.equal(await page.isVisible('#unsupported'), true);
        assert.match(await page.textContent('#unsupported'), /WebAssembly/);
        assert.equal(await page.isVisible('#page'), false);
      });
    });
  }

  test('fits a 360 px phone: the part rows wrap, nothing but the lines scrolls sideways', async () => {
    await withPage(browser, server.url, { viewport: PHONE }, async ({ context, page }) => {
      await answered(page, () => page.goto(address(TWELVE, 'D')), { fresh: true });
      const layout = await page.evaluate(() => ({
        width: document.documentElement.scrollWidth,
        tm1: document.getElementById('TM1').getBoundingClientRect().top,
        tm5: document.getElementById('TM5').getBoundingClientRect().top,
        diagram: document.querySelector('#diagram img').getBoundingClientRect().right,
      }));
      assert.ok(layout.width <= PHONE.width, `the page is ${layout.width} px wide`);
      assert.ok(layout.tm5 > layout.tm1, 'the part rows do not wrap');
      assert.ok(layout.diagram <= PHONE.width, 'the diagram does not fit');
    });
  });
});

describe('accessibility', () => {
  const states = [
    ['the empty form', 'D', null, undefined],
    ['a plan in English', 'E', TWELVE, undefined],
    ['a refusal', 'D', REFUSED, undefined],
    ['a plan on a phone', 'D', TWELVE, PHONE],
  ];
  for (const [what, lang, jobText, viewport] of states) {
    test(`axe-core finds no violation: ${what}`, async () => {
      await withPage(browser, server.url, { viewport }, async ({ context, page }) => {
        if (jobText) await answered(page, () => page.goto(address(jobText, lang)), { fresh: true });
        else await page.goto(server.url);
        await page.evaluate(AXE);
        const { violations } = await page.evaluate(() => window.axe.run(document));
        assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`), []);
      });
    });
  }

  test('a conversion error names the field for screen readers', async () => {
    await withPage(browser, server.url, {}, async ({ context, page }) => {
      await page.goto(server.url);
      await page.fill('#Groesse', '1000');
      await page.fill('#TM1', '300');
      await page.fill('#AM1', '2.5');
      await answered(page, () => page.press('#AM1', 'Enter'));
      await page.evaluate(AXE);
      const { violations } = await page.evaluate(() => window.axe.run(document));
      assert.deepEqual(violations.map((v) => v.id), []);
      assert.equal(await page.getAttribute('#AM1', 'aria-describedby'), 'message');
      assert.equal(await page.getAttribute('#message', 'role'), 'alert');
    });
  });
});

describe('print', () => {
  test('the PDF holds the report\'s pages, as the engine lays them out, then the diagram', async () => {
    const jobText = 'Groesse=1000\nVerlustname=2\nTM1=600\nAM1=45\nTM2=330\nAM2=40\nTM12=150\nAM12=30\ntextfeld=Regal <Keller> & Boden\n';
    await withPage(browser, server.url, {}, async ({ context, page }) => {
      await answered(page, () => page.goto(address(jobText, 'E')), { fresh: true });
      await page.waitForFunction(() => [...document.querySelectorAll('#print img')].every((img) => img.complete && img.naturalWidth > 0));
      const file = join(scratch, 'report.pdf');
      writeFileSync(file, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
      const pages = execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' }).split('\f');
      const date = await page.evaluate(() => new Intl.DateTimeFormat(undefined, { dateStyle: 'short' }).format(new Date()));
    const { report } = engine.calculate(jobText, 'E', date);
      assert.ok(report.pages.length >= 2, 'the job should fill more than one page');
      const squeeze = (text) => text.replace(/\s+/g, ' ').trim();
      report.pages.forEach((steps, i) => {
        const printed = squeeze(pages[i]);
        for (const step of steps) {
          assert.ok(printed.includes(squeeze(step.text)), `page ${i + 1} lacks "${step.text}"`);
        }
      });
      // The closing note on the last report page, then the diagram on pages of its own.
      assert.match(pages[report.pages.length - 1], /All statements without guaranty!/);
      const pageCount = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [file], { encoding: 'utf8' }))[1]);
      assert.ok(pageCount > report.pages.length, `${pageCount} pages for ${report.pages.length} report pages and the diagram`);
    });
  });
});

describe('offline', () => {
  test('after one visit the page reloads and computes with no network', async () => {
    const own = await serveSite();
    try {
      await withPage(browser, own.url, {}, async ({ context, page }) => {
        await page.goto(own.url);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        // No server and no network: only what the service worker kept.
        await own.close();
        await context.setOffline(true);
        await page.reload();
        await answered(page, () => page.goto(`${own.url}${jobAddress(fieldsOf(TWELVE), 'D')}`), { fresh: true });
        await assertNative(page, TWELVE, 'D');
      });
    } finally {
      await own.close();
    }
  });

  test('a new version replaces the old one on the next visit', async () => {
    const source = join(scratch, 'source');
    const served = join(scratch, 'served');
    cpSync(join(ROOT, 'web', 'site'), source, { recursive: true });
    const build = () => buildSite({ site: source, icon: join(ROOT, 'app', 'resources', 'spaltwerk.svg'), engine: SITE, out: served });
    const first = build();
    const own = await serveSite(served);
    try {
      await withPage(browser, own.url, {}, async ({ page }) => {
        await page.goto(own.url);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        const index = join(source, 'index.html');
        writeFileSync(index, readFileSync(index, 'utf8').replace('<title>', '<meta name="build" content="second">\n  <title>'));
        const second = build();
        assert.notEqual(second.version, first.version);
        await page.reload(); // served by the old version, which finds the new one
        await eventually(
          async () => (await page.evaluate(() => caches.keys())).join() === `spaltwerk-${second.version}`,
          { what: 'the new version replacing the old cache' },
        );
        await page.reload();
        assert.equal(await page.getAttribute('meta[name=build]', 'content', { timeout: 5000 }), 'second');
        await answered(page, () => page.goto(`${own.url}${jobAddress(fieldsOf(TWELVE), 'E')}`), { fresh: true });
        await assertNative(page, TWELVE, 'E');
      });
    } finally {
      await own.close();
    }
  });
});

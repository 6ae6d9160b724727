// The page's own logic that needs no browser: the job in the address, the pasted part list, the
// job file's text, where the printed diagram is cut, and what the page says of the fewest wholes.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { jobAddress, parseAddress } from '../../web/site/address.js';
import { FIELD_NAMES, blankJob, jobFileText, unwritableField } from '../../web/site/fields.js';
import { verdict } from '../../web/site/minimum.js';
import { parsePastedParts } from '../../web/site/paste.js';
import { diagramCuts } from '../../web/site/print.js';
import { TEXTS, message } from '../../web/site/texts.js';

const job = (given) => ({ ...blankJob(), ...given });

describe('the job in the address', () => {
  test('a job and its language survive the address as its job file, whatever its text holds', () => {
    const texts = ['Regal Keller', '<script>alert(1)</script>', 'a&b=c+d %20 # ? ü 🪚', '  ', 'javascript:alert(1)'];
    for (const textfeld of texts) {
      for (const lang of ['D', 'E']) {
        const original = job({ Groesse: '6000', Verlustname: '-4', TM1: '2500', AM1: '8', TM19: ' 12', AM19: '12.5', textfeld });
        const back = parseAddress(jobAddress(original, lang));
        assert.deepEqual(back, { jobText: jobFileText(original), lang: lang === 'E' ? 'E' : null });
      }
    }
  });

  test('the address lists the given fields in the window\'s order', () => {
    assert.equal(
      jobAddress(job({ textfeld: 'Regal 1', AM1: '8', Groesse: '6000', TM1: '2500', TM2: ' ' }), 'E'),
      '#Groesse=6000&TM1=2500&AM1=8&textfeld=Regal+1&lang=E',
    );
  });

  // Unknown fields and fields named twice go on to the engine's job reader, which names them
  // with their line (engine.test.mjs); here only what a job file's lines cannot carry is refused.
  const cases = [
    ['', null],
    ['#', null],
    ['#lang=E', { jobText: null, lang: 'E' }],
    ['#TM1=5&AM1=2', { jobText: 'TM1=5\nAM1=2\n', lang: null }],
    ['#TM1=5&TM1=6', { jobText: 'TM1=5\nTM1=6\n', lang: null }],
    ['#TM10=5', { jobText: 'TM10=5\n', lang: null }],
    ['#lang=E&lang=D', { error: ['addressNamedTwice', 'lang'] }],
    ['#lang=F', { error: ['addressLanguage', 'F'] }],
    ['#textfeld=a%0ATM1%3D5', { error: ['addressLineBreak', 'textfeld'] }],
    ['#textfeld=a%00', { error: ['addressLineBreak', 'textfeld'] }],
    ['#text%0Afeld=a', { error: ['addressLineBreak', 'text\nfeld'] }],
    [`#textfeld=${'x'.repeat(70000)}`, { error: ['addressTooLarge'] }],
  ];
  for (const [hash, expected] of cases) {
    test(`${hash.slice(0, 40) || '(empty)'}`, () => {
      assert.deepEqual(parseAddress(hash), expected);
    });
  }

  test('every message the address can give exists in both languages', () => {
    for (const [, expected] of cases) {
      if (!expected?.error) continue;
      for (const lang of ['D', 'E']) assert.match(message(lang, expected.error), /\S/);
    }
  });
});

describe('a pasted list of parts', () => {
  const cases = [
    ['one value is left to the field', '2500', 18, null],
    ['a blank-padded value too', ' 2500 ', 18, null],
    ['spreadsheet rows', '2500\t8\r\n1800\t9\r\n', 18, { rows: [['2500', '8'], ['1800', '9']] }],
    ['semicolons', '2500;8\n1800;9', 18, { rows: [['2500', '8'], ['1800', '9']] }],
    ['blanks', '2500 8\n 1800   9 \n\n', 18, { rows: [['2500', '8'], ['1800', '9']] }],
    ['an empty trailing cell', '2500\t8\t\n', 18, { rows: [['2500', '8']] }],
    ['cells kept as they are, for the engine to judge', '12x\t<b>\n', 18, { rows: [['12x', '<b>']] }],
    ['three columns', '2500\t8\t1\n', 18, { error: ['pasteColumns', 1] }],
    ['one column', '2500\n1800\n', 18, { error: ['pasteColumns', 1] }],
    ['more rows than parts left', '1\t1\n2\t2\n3\t3\n', 2, { error: ['pasteTooMany', 3, 2] }],
  ];
  for (const [what, text, free, expected] of cases) {
    test(what, () => {
      assert.deepEqual(parsePastedParts(text, free), expected);
    });
  }
});

describe('the job file', () => {
  test('one NAME=TEXT a line in the window\'s order, blank fields left out', () => {
    assert.equal(
      jobFileText(job({ textfeld: ' ', TM2: '300', AM2: '2', Groesse: '1000', Verlustname: ' ', AM1: ' 4' })),
      'Groesse=1000\nAM1= 4\nTM2=300\nAM2=2\ntextfeld= \n',
    );
    assert.equal(jobFileText(blankJob()), '');
  });

  test('a field that would break a line is found', () => {
    assert.equal(unwritableField(job({ TM1: '1' })), null);
    assert.equal(unwritableField(job({ AM4: '1\n2' })), 'AM4');
    assert.equal(unwritableField(job({ textfeld: 'a\0b' })), 'textfeld');
  });

  test('39 fields in the window\'s tab order', () => {
    assert.equal(FIELD_NAMES.length, 39);
    assert.deepEqual(FIELD_NAMES.slice(0, 6), ['Groesse', 'Verlustname', 'TM1', 'AM1', 'TM2', 'AM2']);
    assert.deepEqual(FIELD_NAMES.slice(-3), ['TM19', 'AM19', 'textfeld']);
  });
});

describe('the printed diagram', () => {
  // A heading of 150 units, then twenty bars 42 apart, with the breaks the engine gives between.
  const height = 1000;
  const breaks = Array.from({ length: 20 }, (_, i) => 145 + 42 * i);

  test('is cut at the engine\'s breaks, each piece at most a page', () => {
    const slices = diagramCuts(height, breaks, 300);
    assert.equal(slices[0][0], 0);
    assert.equal(slices[slices.length - 1][1], 1000);
    for (let i = 0; i < slices.length; i += 1) {
      const [start, end] = slices[i];
      assert.ok(end - start <= 300 && end > start, `${start}..${end}`);
      if (i > 0) assert.equal(start, slices[i - 1][1]);
      if (i < slices.length - 1) assert.ok(breaks.includes(end), `cut at ${end} is no break`);
    }
    // The last break that fits: as few sheets as the breaks allow.
    assert.deepEqual(slices[0], [0, 271]);
  });

  test('a diagram shorter than a page stays whole', () => {
    assert.deepEqual(diagramCuts(height, breaks, 1000), [[0, 1000]]);
  });

  test('where no break fits a page, it is cut where the page ends', () => {
    assert.deepEqual(diagramCuts(500, [], 200), [[0, 200], [200, 400], [400, 500]]);
  });
});

describe('what the page says of the fewest wholes', () => {
  const answer = (windowWholes, wholes, lowerBound, proven) => ({ windowWholes, lowerBound, proven, minimum: { wholes } });
  const cases = [
    ['the window\'s plan is minimal', answer(12, 12, 12, true), ['minimumIsThis', 12],
      'Dieser Plan ist minimal: weniger als 12 Ganze geht nicht (bewiesen).',
      'This plan is minimal: no plan has fewer than 12 wholes (proven).'],
    ['one whole fewer, proven', answer(4, 3, 3, true), ['minimumFewer', 1, 3],
      'Ein Plan mit einem Ganzen weniger ist möglich: 3 Ganze, bewiesen minimal.',
      'A plan with 1 fewer whole exists: 3 wholes, proven minimal.'],
    ['wholes fewer, proven', answer(362, 343, 343, true), ['minimumFewer', 19, 343],
      'Ein Plan mit 19 Ganzen weniger ist möglich: 343 Ganze, bewiesen minimal.',
      'A plan with 19 fewer wholes exists: 343 wholes, proven minimal.'],
    ['wholes fewer, the bound below them', answer(133, 131, 130, false), ['minimumFewerUnproven', 2, 131, 130],
      'Ein Plan mit 2 Ganzen weniger ist möglich: 131 Ganze. Untere Schranke 130: ob es mit noch weniger geht, ist nicht bewiesen.',
      'A plan with 2 fewer wholes exists: 131 wholes. Lower bound 130: whether fewer still will do is not proven.'],
    ['none fewer, the bound below them', answer(8, 8, 7, false), ['minimumUnproven', 7],
      'Kein Plan mit weniger Ganzen gefunden. Untere Schranke 7: ob dieser Plan minimal ist, ist nicht bewiesen.',
      'No plan with fewer wholes found. Lower bound 7: whether this plan is minimal is not proven.'],
  ];
  for (const [what, given, expected, german, english] of cases) {
    test(what, () => {
      assert.deepEqual(verdict(given), expected);
      assert.equal(message('D', expected), german);
      assert.equal(message('E', expected), english);
    });
  }
});

test('both languages have the same texts', () => {
  assert.deepEqual(Object.keys(TEXTS.D).sort(), Object.keys(TEXTS.E).sort());
});

// The cut list's plan in three views, chosen by radio buttons: the plan (its totals, lines and
// diagram, which cutlist.js draws), the saw list, and the labels (the label sheet's layout, the
// label of the first sheet to start at, the labels' CSV). Print prints the view shown: the plan's
// printout, the saw list's, or the label sheets. The module's texts are set as text.

import { drawLabelSheets } from './label-print.js';
import { DEFAULT_LAYOUT, LABEL_LAYOUTS, labelPlaces, labelsPerSheet, startLabel } from './label-sheets.js';
import { drawPrintout } from './print.js';
import { loadLabelChoice, saveLabelChoice } from './store.js';

export const VIEWS = ['plan', 'saw', 'labels'];
const LABELS_FILE = 'cutlist-labels.csv';

// ui: the choice (a fieldset of radio buttons whose values are VIEWS), each view's element by
// VIEWS, saw (the saw list's <pre>), layout (<select>), start (<input>), startHint,
// startMessage, labelsSave, labelsSummary, printout; t(key, ...args): the page's texts;
// save(name, type, content): offers a file.
export function createCutListViews({ ui, t, save }) {
  const kept = loadLabelChoice();
  const layoutKey = Object.hasOwn(LABEL_LAYOUTS, kept?.layout ?? '') ? kept.layout : DEFAULT_LAYOUT;
  const state = {
    view: 'plan',
    // The plan shown ({ report, sawLines, sawReport, labels, labelsCsv }) and its diagram as
    // showDiagram gives it; null without a plan.
    plan: null,
    diagram: null,
    layoutKey,
    start: startLabel(kept?.start ?? '', LABEL_LAYOUTS[layoutKey]) ?? 1,
  };
  const layout = () => LABEL_LAYOUTS[state.layoutKey];

  function drawPrinted() {
    const { plan, view } = state;
    if (!plan) drawPrintout(ui.printout, null, null);
    else if (view === 'labels') drawLabelSheets(ui.printout, plan.labels, layout(), state.start, t);
    else if (view === 'saw') drawPrintout(ui.printout, plan.sawReport, null);
    else drawPrintout(ui.printout, plan.report, state.diagram);
  }

  function describeLabels() {
    const most = labelsPerSheet(layout());
    ui.start.max = String(most);
    ui.startHint.textContent = t('labelsStartHint', most);
    const places = labelPlaces(layout(), state.start, state.plan?.labels.length ?? 0);
    ui.labelsSummary.textContent = places.length > 0 ? t('labelsSummary', places.length, places.at(-1).sheet + 1, state.start) : '';
  }

  function render() {
    const shown = state.plan ? state.view : 'plan';
    ui.choice.hidden = !state.plan;
    for (const view of VIEWS) ui.views[view].hidden = view !== shown;
    for (const radio of ui.choice.querySelectorAll('input')) radio.checked = radio.value === state.view;
    describeLabels();
    drawPrinted();
  }

  // The answer shown: a plan (with its diagram), or null for none.
  function show(plan, diagram) {
    state.plan = plan;
    state.diagram = diagram;
    ui.saw.textContent = plan ? plan.sawLines.join('\n') : '';
    render();
  }

  function markStart(valid) {
    if (valid) {
      ui.start.removeAttribute('aria-invalid');
      ui.startMessage.textContent = '';
    } else {
      ui.start.setAttribute('aria-invalid', 'true');
      ui.startMessage.textContent = t('labelsStartBad', labelsPerSheet(layout()));
    }
  }

  function chooseStart() {
    const start = startLabel(ui.start.value, layout());
    markStart(start !== null);
    if (start === null) return;
    state.start = start;
    saveLabelChoice({ layout: state.layoutKey, start: String(start) });
    render();
  }

  function chooseLayout() {
    if (!Object.hasOwn(LABEL_LAYOUTS, ui.layout.value)) return;
    state.layoutKey = ui.layout.value;
    // A start beyond the smaller sheet's last label becomes that label.
    state.start = Math.min(state.start, labelsPerSheet(layout()));
    ui.start.value = String(state.start);
    markStart(true);
    saveLabelChoice({ layout: state.layoutKey, start: String(state.start) });
    render();
  }

  ui.layout.value = state.layoutKey;
  ui.start.value = String(state.start);
  ui.choice.addEventListener('change', (event) => {
    if (!VIEWS.includes(event.target.value)) return;
    state.view = event.target.value;
    render();
  });
  ui.layout.addEventListener('change', chooseLayout);
  ui.start.addEventListener('input', chooseStart);
  ui.labelsSave.addEventListener('click', () => {
    if (state.plan) save(LABELS_FILE, 'text/csv;charset=utf-8', state.plan.labelsCsv);
  });

  return {
    show,
    // The page's language changed: the texts the views say themselves follow it.
    languageChanged: () => {
      markStart(startLabel(ui.start.value, layout()) !== null);
      render();
    },
  };
}

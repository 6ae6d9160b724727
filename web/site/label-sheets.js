// The A4 sheets of labels that a plan's labels are printed on: the layouts offered, and where on
// the sheets each label lies when the first sheet is used from a given label on (a sheet already
// partly used). Millimetres throughout, from a sheet's top left corner.

const A4 = { width: 210, height: 297 };

// columns × rows of labels, each width × height, columnGap between two columns; rows touch.
// The gaps are those of label sheets of these sizes as they are sold: labels 70 mm wide fill the
// sheet's 210 mm with none between them, labels 63.5 and 99.1 mm wide stand 2.5 mm apart. The
// margins then centre the grid on the sheet (sheetMargins): across (210 - 3 × 70) / 2 = 0,
// (210 - 3 × 63.5 - 2 × 2.5) / 2 = 7.25, (210 - 2 × 99.1 - 2.5) / 2 = 4.65; down
// (297 - 8 × 37) / 2 = 0.5 and (297 - 7 × 38.1) / 2 = 15.15.
export const LABEL_LAYOUTS = {
  '3x8-70x37': { columns: 3, rows: 8, width: 70, height: 37, columnGap: 0 },
  '3x7-63.5x38.1': { columns: 3, rows: 7, width: 63.5, height: 38.1, columnGap: 2.5 },
  '2x7-99.1x38.1': { columns: 2, rows: 7, width: 99.1, height: 38.1, columnGap: 2.5 },
};
export const DEFAULT_LAYOUT = '3x8-70x37';

// Hundredths of a millimetre, so that sums of tenths come out as written.
const rounded = (mm) => Math.round(mm * 100) / 100;

export const labelsPerSheet = (layout) => layout.columns * layout.rows;

// The margins that centre the layout's grid on an A4 sheet: { left, top }.
export function sheetMargins(layout) {
  const gridWidth = layout.columns * layout.width + (layout.columns - 1) * layout.columnGap;
  return { left: rounded((A4.width - gridWidth) / 2), top: rounded((A4.height - layout.rows * layout.height) / 2) };
}

// Where count labels lie, the first at label start (1 = the top left one) of the first sheet and
// on from there row by row, sheet after sheet: [{ sheet, left, top }] (sheet from 0).
export function labelPlaces(layout, start, count) {
  const margins = sheetMargins(layout);
  const perSheet = labelsPerSheet(layout);
  return Array.from({ length: count }, (_, i) => {
    const slot = start - 1 + i;
    const onSheet = slot % perSheet;
    const column = onSheet % layout.columns;
    const row = Math.floor(onSheet / layout.columns);
    return {
      sheet: Math.floor(slot / perSheet),
      left: rounded(margins.left + column * (layout.width + layout.columnGap)),
      top: rounded(margins.top + row * layout.height),
    };
  });
}

// The label a typed start names: a whole number from 1 to the labels of a sheet; null otherwise.
export function startLabel(text, layout) {
  const trimmed = String(text).trim();
  if (!/^\d+$/.test(trimmed)) return null;
  const start = Number(trimmed);
  return start >= 1 && start <= labelsPerSheet(layout) ? start : null;
}

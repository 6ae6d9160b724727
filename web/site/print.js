// The printout: the engine's report (the window's printout or the cut list's, laid out as drawing
// steps on pages 3990 rows high) drawn as A4 sheets with real text, then the cutting diagram, cut
// where the engine says it may be (between bars), so that no whole is split across two sheets.

const SHEET_WIDTH = 210; // A4, millimetres
const SHEET_HEIGHT = 297;
// The printable area, where the engine does not say: the most of a sheet that any printer prints.
const AREA_WIDTH = 190;
const AREA_HEIGHT = 277;

const mm = (value) => `${value.toFixed(2)}mm`;

function newSheet(container, areaWidth, areaHeight) {
  const sheet = document.createElement('div');
  sheet.className = 'sheet';
  const area = document.createElement('div');
  area.className = 'sheet-area';
  area.style.left = mm((SHEET_WIDTH - areaWidth) / 2);
  area.style.top = mm((SHEET_HEIGHT - areaHeight) / 2);
  area.style.width = mm(areaWidth);
  area.style.height = mm(areaHeight);
  sheet.append(area);
  container.append(sheet);
  return area;
}

function drawReport(container, report) {
  // The engine lays the pages out for a printable area of sheetMm, its rows down its height.
  const [width, height] = report.sheetMm ?? [AREA_WIDTH, AREA_HEIGHT];
  const scale = Math.min(height / report.pageHeight, width / report.pageWidth);
  for (const page of report.pages) {
    const area = newSheet(container, report.pageWidth * scale, report.pageHeight * scale);
    for (const step of page) {
      const text = document.createElement('span');
      text.className = 'report-text';
      text.textContent = step.text;
      text.style.left = mm(step.x * scale);
      text.style.top = mm(step.y * scale);
      text.style.fontSize = `${step.points}pt`;
      area.append(text);
    }
  }
}

// A diagram's size in its own units: its root's width and height.
export function diagramSize(svgText) {
  const root = new DOMParser().parseFromString(svgText, 'image/svg+xml').documentElement;
  const width = Number.parseFloat(root.getAttribute('width') ?? '');
  const height = Number.parseFloat(root.getAttribute('height') ?? '');
  return root.localName === 'svg' && width > 0 && height > 0 ? { width, height } : null;
}

// Where to cut a diagram of this height into pieces of at most pageHeight: at the last of the
// breaks the engine allows (between bars) that fits, or straight through where no break does.
export function diagramCuts(height, breaks, pageHeight) {
  const slices = [];
  let start = 0;
  while (height - start > pageHeight) {
    const limit = start + pageHeight;
    const fitting = breaks.filter((cut) => cut > start && cut <= limit);
    const end = fitting.length > 0 ? fitting[fitting.length - 1] : limit;
    slices.push([start, end]);
    start = end;
  }
  slices.push([start, height]);
  return slices;
}

function drawDiagram(container, { url, width, height, breaks, description }) {
  const unitsPerMm = width / AREA_WIDTH;
  const slices = diagramCuts(height, breaks, AREA_HEIGHT * unitsPerMm);
  for (const [start, end] of slices) {
    const area = newSheet(container, AREA_WIDTH, AREA_HEIGHT);
    const slice = document.createElement('div');
    slice.className = 'diagram-slice';
    slice.style.height = mm((end - start) / unitsPerMm);
    const image = document.createElement('img');
    image.src = url;
    image.alt = description;
    image.style.width = mm(AREA_WIDTH);
    image.style.top = mm(-start / unitsPerMm);
    slice.append(image);
    area.append(slice);
  }
}

// Replaces the printout with the report's pages and, when there is one, the diagram: { url,
// width, height, breaks, description }.
export function drawPrintout(container, report, diagram) {
  container.replaceChildren();
  if (report) drawReport(container, report);
  if (diagram) drawDiagram(container, diagram);
}

// Today as this browser writes a date short, for the printout (the window takes the system's).
export function today() {
  return new Intl.DateTimeFormat(undefined, { dateStyle: 'short' }).format(new Date());
}

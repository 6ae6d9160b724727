// The printout: the engine's report (the window's printout laid out as drawing steps on pages
// 3990 rows high) drawn as A4 sheets with real text, then the cutting diagram, cut between its
// bars so that no whole is split across two sheets.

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

function number(element, name) {
  const value = Number.parseFloat(element.getAttribute(name) ?? '');
  return Number.isFinite(value) ? value : null;
}

// The diagram's size and the vertical extent of each of its blocks (the heading with the
// legend, then one bar a run of wholes), read from the SVG as data.
export function diagramGeometry(svgText) {
  const doc = new DOMParser().parseFromString(svgText, 'image/svg+xml');
  const root = doc.documentElement;
  if (root.localName !== 'svg') return null;
  const width = number(root, 'width');
  const height = number(root, 'height');
  if (!width || !height) return null;
  const blocks = [];
  for (const group of root.children) {
    if (group.localName !== 'g') continue;
    let top = Infinity;
    let bottom = -Infinity;
    for (const shape of group.querySelectorAll('rect, text')) {
      const y = number(shape, 'y');
      if (y === null) continue;
      if (shape.localName === 'rect') {
        top = Math.min(top, y);
        bottom = Math.max(bottom, y + (number(shape, 'height') ?? 0));
      } else {
        const size = number(shape, 'font-size') ?? 12;
        top = Math.min(top, y - size);
        bottom = Math.max(bottom, y + size / 3);
      }
    }
    if (top <= bottom) blocks.push({ top, bottom });
  }
  return { width, height, blocks };
}

// Where to cut a diagram of this geometry into pieces of at most pageHeight: between blocks,
// or straight through where one block alone is taller than a page.
export function diagramCuts({ height, blocks }, pageHeight) {
  const between = [];
  for (let i = 1; i < blocks.length; i += 1) {
    between.push((blocks[i - 1].bottom + blocks[i].top) / 2);
  }
  const slices = [];
  let start = 0;
  while (height - start > pageHeight) {
    const limit = start + pageHeight;
    const fitting = between.filter((cut) => cut > start && cut <= limit);
    const end = fitting.length > 0 ? fitting[fitting.length - 1] : limit;
    slices.push([start, end]);
    start = end;
  }
  slices.push([start, height]);
  return slices;
}

function drawDiagram(container, url, geometry, description) {
  const unitsPerMm = geometry.width / AREA_WIDTH;
  const slices = diagramCuts(geometry, AREA_HEIGHT * unitsPerMm);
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

// Replaces the printout with the report's pages and, when there is one, the diagram.
export function drawPrintout(container, report, diagram) {
  container.replaceChildren();
  if (report) drawReport(container, report);
  if (diagram?.geometry) drawDiagram(container, diagram.url, diagram.geometry, diagram.description);
}

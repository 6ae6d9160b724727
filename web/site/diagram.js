// A plan's cutting diagram on screen: an <img> of a blob: URL of the engine's SVG, in which no
// script can run, at the diagram's own size (scaled to the width by the style sheet).

import { diagramSize } from './print.js';

// Draws the SVG into the figure in place of what it showed (shown: what this gave before, or
// null), freeing the old picture; returns what the printout needs of it, { url, width, height,
// breaks, description }, or null where there is no picture (no SVG: the figure is emptied).
export function showDiagram(figure, shown, svg, breaks, description) {
  if (shown) URL.revokeObjectURL(shown.url);
  figure.replaceChildren();
  const size = svg ? diagramSize(svg) : null;
  if (!size) return null;
  const url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
  const image = document.createElement('img');
  image.width = size.width;
  image.height = size.height;
  image.alt = description;
  image.src = url;
  figure.append(image);
  return { url, ...size, breaks: breaks ?? [], description };
}

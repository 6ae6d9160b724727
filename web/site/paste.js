// A list of sizes and counts pasted into a part field, as copied from a spreadsheet: one part
// a line, size and count split by a tab (or a semicolon, or blanks).

// The rows as [size, count] texts; null when the text is a single value, which the field takes
// as it is; { error: [key, ...args] } when it is a list that cannot fill the part rows.
export function parsePastedParts(text, freeRows) {
  if (!/[\t\r\n;]/.test(text.trim())) return null;
  const lines = text.split(/\r\n|\n|\r/);
  while (lines.length > 0 && lines[lines.length - 1].trim() === '') lines.pop();
  const rows = [];
  for (let i = 0; i < lines.length; i += 1) {
    const line = lines[i];
    if (line.trim() === '') continue;
    let cells;
    if (line.includes('\t')) cells = line.split('\t');
    else if (line.includes(';')) cells = line.split(';');
    else cells = line.trim().split(/\s+/);
    cells = cells.map((cell) => cell.trim());
    while (cells.length > 2 && cells[cells.length - 1] === '') cells.pop();
    if (cells.length !== 2) return { error: ['pasteColumns', i + 1] };
    rows.push(cells);
  }
  if (rows.length === 0) return null;
  if (rows.length > freeRows) return { error: ['pasteTooMany', rows.length, freeRows] };
  return { rows };
}

// The text of a file the user opened, or null where it has none: too large, unreadable, or binary
// (a NUL byte), each said by a notice naming the file. Both forms open files this way.

export async function bytesOfFile(file, { tooLarge, tooLargeKey }, notice, t) {
  const name = file.name;
  if (tooLarge(file.size)) {
    notice(t(tooLargeKey, name), true);
    return null;
  }
  let bytes;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch {
    notice(t('fileUnreadable', name), true);
    return null;
  }
  if (bytes.includes(0)) {
    notice(t('fileBinary', name), true);
    return null;
  }
  return bytes;
}

// The file as UTF-8, bytes that are none as U+FFFD.
export async function textOfFile(file, limits, notice, t) {
  const bytes = await bytesOfFile(file, limits, notice, t);
  return bytes && new TextDecoder().decode(bytes);
}

const BYTE_ORDER_MARK = [0xef, 0xbb, 0xbf];

// A table's bytes as its text, { text, windows1252 }: UTF-8, or Windows-1252 where they are no
// UTF-8 (a German spreadsheet's CSV), as the tables' reader takes them. The solver's module
// takes texts only, so the page decodes them: as UTF-8 with U+FFFD, an umlaut of such a file
// would be lost, and a column titled "Länge" not found.
export function tableText(bytes) {
  try {
    return { text: new TextDecoder('utf-8', { fatal: true }).decode(bytes), windows1252: false };
  } catch {
    const marked = BYTE_ORDER_MARK.every((byte, i) => bytes[i] === byte);
    return { text: new TextDecoder('windows-1252').decode(marked ? bytes.subarray(3) : bytes), windows1252: true };
  }
}

// The text of a file the user opened, or null where it has none: too large, unreadable, or binary
// (a NUL byte), each said by a notice naming the file. Both forms open files this way.

export async function textOfFile(file, { tooLarge, tooLargeKey }, notice, t) {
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
  return new TextDecoder().decode(bytes);
}

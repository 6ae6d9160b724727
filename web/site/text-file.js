// The bytes of a file the user opened, or null where it has none: too large, unreadable, or
// binary (a NUL byte, which would end the text the module reads), each said by a notice naming
// the file. Both forms open files this way.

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

// The cut list in the page's address: #cutlist= and the base64url (no padding) of the job's
// JSON in UTF-8, compressed by the browser's deflate-raw; then &lang=E or &lang=D where given.
// A 200-part cut list takes about 2 KB. The address is data: it only fills the form.

import { CUT_LIST_PREFIX as PREFIX } from './address.js';

// The most the JSON of an address may unpack to: the module's own limit for a cut list file.
export const MAX_UNPACKED_BYTES = 16 * 1024 * 1024;

async function streamed(bytes, transform, limit = Infinity) {
  const reader = new Blob([bytes]).stream().pipeThrough(transform).getReader();
  const chunks = [];
  let length = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    length += value.length;
    if (length > limit) {
      await reader.cancel();
      return null;
    }
    chunks.push(value);
  }
  const all = new Uint8Array(length);
  let offset = 0;
  for (const chunk of chunks) {
    all.set(chunk, offset);
    offset += chunk.length;
  }
  return all;
}

function base64url(bytes) {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) return null;
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

// The address fragment of a job's JSON, with lang where given.
export async function cutListAddress(json, lang = null) {
  const packed = await streamed(new TextEncoder().encode(json), new CompressionStream('deflate-raw'));
  return `#${PREFIX}${base64url(packed)}${lang ? `&lang=${lang}` : ''}`;
}

// What a #cutlist= address asks for: { json, lang } (lang null where not given), or { error:
// [key, ...args] } with a message of texts.js.
export async function parseCutListAddress(hash) {
  const [packedText, ...rest] = hash.replace(/^#/, '').slice(PREFIX.length).split('&');
  let lang = null;
  for (const param of rest) {
    const [name, value] = param.split('=');
    if (name !== 'lang' || lang !== null) return { error: ['cutListAddressUnknown', name] };
    if (value !== 'D' && value !== 'E') return { error: ['addressLanguage', value ?? ''] };
    lang = value;
  }
  const packed = fromBase64url(packedText);
  if (!packed || packed.length === 0) return { error: ['cutListAddressUnreadable'] };
  let bytes;
  try {
    bytes = await streamed(packed, new DecompressionStream('deflate-raw'), MAX_UNPACKED_BYTES);
  } catch {
    return { error: ['cutListAddressUnreadable'] };
  }
  if (bytes === null) return { error: ['cutListAddressTooLarge'] };
  // A null byte would end the text early on its way into the module.
  if (bytes.includes(0)) return { error: ['cutListAddressUnreadable'] };
  return { json: new TextDecoder().decode(bytes), lang };
}

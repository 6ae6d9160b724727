// The static server: the right types, the policy as a header, gzip, revalidation, and nothing
// outside its folder.

import assert from 'node:assert/strict';
import { request } from 'node:http';
import { after, before, test } from 'node:test';

import { serveSite } from './lib/browser.mjs';

let server;
before(async () => {
  server = await serveSite();
});
after(() => server.close());

// A raw request: the path goes out exactly as written, dots and escapes untouched.
function ask(path, { method = 'GET', headers = {} } = {}) {
  const { port } = new URL(server.url);
  return new Promise((resolve, reject) => {
    const sent = request({ host: '127.0.0.1', port, path, method, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    sent.on('error', reject);
    sent.end();
  });
}

const refused = [
  ['a path up and out', '/../../etc/passwd', 'GET', 404],
  ['the same, escaped', '/%2e%2e/%2e%2e/etc/passwd', 'GET', 404],
  ['a null byte', '/index.html%00', 'GET', 404],
  ['an escape that is no UTF-8', '/%E0%A4%A', 'GET', 404],
  ['a missing file', '/nothing.js', 'GET', 404],
  ['a folder without index', '/icons/', 'GET', 404],
  ['a POST', '/', 'POST', 405],
  ['a PUT', '/index.html', 'PUT', 405],
];
for (const [what, path, method, status] of refused) {
  test(`${what} gets ${status}`, async () => {
    const answer = await ask(path, { method });
    assert.equal(answer.status, status);
    assert.ok(!answer.body.toString().includes('root:'), 'a file outside the folder was served');
  });
}

const types = [
  ['/', 'text/html; charset=utf-8'],
  ['/spaltwerk-engine.wasm', 'application/wasm'],
  ['/spaltwerk-engine.js', 'text/javascript; charset=utf-8'],
  ['/manifest.webmanifest', 'application/manifest+json; charset=utf-8'],
  ['/icons/spaltwerk-192.png', 'image/png'],
  ['/app.css', 'text/css; charset=utf-8'],
];
for (const [path, type] of types) {
  test(`${path} is ${type}, with the page's policy`, async () => {
    const answer = await ask(path);
    assert.equal(answer.status, 200);
    assert.equal(answer.headers['content-type'], type);
    assert.match(answer.headers['content-security-policy'], /^default-src 'none'; script-src 'self' 'wasm-unsafe-eval';.*frame-ancestors 'none'$/);
    assert.equal(answer.headers['x-content-type-options'], 'nosniff');
  });
}

test('gzip where the browser takes it, the same bytes unpacked', async () => {
  const { gunzipSync } = await import('node:zlib');
  const plain = await ask('/spaltwerk-engine.wasm');
  const packed = await ask('/spaltwerk-engine.wasm', { headers: { 'accept-encoding': 'gzip, br' } });
  assert.equal(plain.headers['content-encoding'], undefined);
  assert.equal(packed.headers['content-encoding'], 'gzip');
  assert.ok(packed.body.length < plain.body.length);
  assert.ok(gunzipSync(packed.body).equals(plain.body));
});

test('an unchanged file is revalidated by its tag', async () => {
  const first = await ask('/app.js');
  const again = await ask('/app.js', { headers: { 'if-none-match': first.headers.etag } });
  assert.equal(again.status, 304);
  assert.equal(again.body.length, 0);
});

#!/usr/bin/env node
// A small static server for the built page, on the loopback address only:
//   node web/serve.mjs --root build-web/site [--port 8080]
// It serves .wasm as application/wasm, sends the page's Content Security Policy (the one in
// index.html) as a header too, compresses with gzip where the browser takes it, and answers
// nothing outside its folder. Port 0 picks a free port; log, where given, hears of every answer
// as { status, method, path, bytes } (bytes as sent).

import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFileSync, readdirSync, realpathSync, statSync } from 'node:fs';
import { extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.job': 'text/plain; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
};
const COMPRESSED = new Set(['.html', '.js', '.mjs', '.css', '.json', '.webmanifest', '.wasm', '.svg', '.job', '.txt']);

// The policy as index.html states it, and what only a header can say.
export function contentSecurityPolicy(root) {
  const page = readFileSync(join(root, 'index.html'), 'utf8');
  const meta = page.match(/<meta http-equiv="Content-Security-Policy" content="([^"]+)">/);
  if (!meta) throw new Error(`${root}/index.html states no Content-Security-Policy`);
  return `${meta[1]}; frame-ancestors 'none'`;
}

export function startServer({ root, port = 8080, host = '127.0.0.1', log = () => {} }) {
  const folder = realpathSync(resolve(root));
  const policy = contentSecurityPolicy(folder);
  const files = new Map(); // path -> { mtime, body, gzip, etag }

  function load(path) {
    const stat = statSync(path);
    const known = files.get(path);
    if (known && known.mtime === stat.mtimeMs && known.size === stat.size) return known;
    const body = readFileSync(path);
    const file = {
      mtime: stat.mtimeMs,
      size: stat.size,
      body,
      gzip: COMPRESSED.has(extname(path)) ? gzipSync(body, { level: 9 }) : null,
      etag: `"${createHash('sha256').update(body).digest('base64url').slice(0, 22)}"`,
    };
    files.set(path, file);
    return file;
  }

  // The file a request's path names inside the folder, or null.
  function locate(pathname) {
    let decoded;
    try {
      decoded = decodeURIComponent(pathname);
    } catch {
      return null;
    }
    if (decoded.includes('\0')) return null;
    let path = resolve(folder, `.${decoded.endsWith('/') ? `${decoded}index.html` : decoded}`);
    if (path !== folder && !path.startsWith(folder + sep)) return null;
    try {
      path = realpathSync(path);
      if (!path.startsWith(folder + sep) || !statSync(path).isFile()) return null;
    } catch {
      return null;
    }
    return path;
  }

  // Read and compressed before the first visitor asks.
  for (const name of readdirSync(folder, { recursive: true })) {
    const path = join(folder, name);
    if (statSync(path).isFile()) load(path);
  }

  const server = createServer((request, response) => {
    response.setHeader('Content-Security-Policy', policy);
    response.setHeader('X-Content-Type-Options', 'nosniff');
    response.setHeader('Referrer-Policy', 'no-referrer');
    response.setHeader('Cross-Origin-Opener-Policy', 'same-origin');
    response.setHeader('Cross-Origin-Resource-Policy', 'same-origin');
    const finish = (status, text) => {
      response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end(request.method === 'HEAD' ? undefined : `${text}\n`);
      log({ status, method: request.method, path: request.url, bytes: 0 });
    };
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.setHeader('Allow', 'GET, HEAD');
      finish(405, 'method not allowed');
      return;
    }
    let pathname;
    try {
      pathname = new URL(request.url, 'http://localhost').pathname;
    } catch {
      finish(400, 'bad request');
      return;
    }
    const path = locate(pathname);
    if (!path) {
      finish(404, 'not found');
      return;
    }
    const file = load(path);
    // Always asked again (cheaply, by its tag): the service worker keeps the page offline.
    response.setHeader('Cache-Control', 'no-cache');
    response.setHeader('ETag', file.etag);
    response.setHeader('Content-Type', TYPES[extname(path)] ?? 'application/octet-stream');
    if (file.gzip) response.setHeader('Vary', 'Accept-Encoding');
    if (request.headers['if-none-match'] === file.etag) {
      response.writeHead(304);
      response.end();
      log({ status: 304, method: request.method, path: request.url, bytes: 0 });
      return;
    }
    const gzip = file.gzip && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
    const body = gzip ? file.gzip : file.body;
    if (gzip) response.setHeader('Content-Encoding', 'gzip');
    response.setHeader('Content-Length', body.length);
    response.writeHead(200);
    response.end(request.method === 'HEAD' ? undefined : body);
    log({ status: 200, method: request.method, path: request.url, bytes: request.method === 'HEAD' ? 0 : body.length });
  });

  return new Promise((resolvePromise, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const address = server.address();
      resolvePromise({
        server,
        folder,
        url: `http://${host}:${address.port}/`,
        close: () =>
          new Promise((done) => {
            if (!server.listening) {
              done();
              return;
            }
            server.close(() => done());
            server.closeAllConnections();
          }),
      });
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const value = (name, fallback) => {
    const at = args.indexOf(name);
    return at >= 0 && args[at + 1] !== undefined ? args[at + 1] : fallback;
  };
  const root = value('--root', null);
  const port = Number(value('--port', '8080'));
  if (!root || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('usage: serve.mjs --root DIR [--port PORT]');
    process.exit(64);
  }
  try {
    const { url, folder, server } = await startServer({ root, port });
    console.log(`spaltwerk: serving ${folder}`);
    console.log(`spaltwerk: open ${url}`);
    const stop = () => server.close(() => process.exit(0));
    process.on('SIGINT', stop);
    process.on('SIGTERM', stop);
  } catch (error) {
    console.error(`serve: ${error.message}`);
    process.exit(1);
  }
}

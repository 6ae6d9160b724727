// Keeps every file of the page, so that after one visit it opens and computes with no network.
// The site's build writes VERSION (a hash of all the other files) and FILES: a new version is a
// new cache, filled on the next visit and taking over at once; the old cache is then dropped.
'use strict';

const VERSION = 'unbuilt';
const FILES = [];
const CACHE = `spaltwerk-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) =>
        Promise.all(
          keys
            .filter((key) => key.startsWith('spaltwerk-') && key !== CACHE)
            .map((key) => caches.delete(key)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

async function answer(request) {
  const cache = await caches.open(CACHE);
  // The page's address, with or without a job after the #, is the one page.
  const { pathname } = new URL(request.url);
  const page = request.mode === 'navigate' && /\/(index\.html)?$/.test(pathname);
  const key = page ? 'index.html' : request;
  const kept = await cache.match(key, { ignoreSearch: true });
  return kept ?? fetch(request);
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(request));
});

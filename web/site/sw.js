// Keeps every file of the page, so that after one visit it opens and computes with no network.
// The site's build writes VERSION (a hash of all the other files), FILES, copied when this
// version installs, and ON_DEMAND, the minimum solver's module: far larger than the rest, it is
// fetched only when a page asks for it, and kept from then on. A new version is a new cache,
// filled on the next visit and taking over at once; the old cache, the solver's copy with it,
// is then dropped.
'use strict';

const VERSION = 'unbuilt';
const FILES = [];
const ON_DEMAND = [];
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

const onDemand = (pathname) => ON_DEMAND.find((file) => new URL(file, self.registration.scope).pathname === pathname);

async function keep(cache, request, response) {
  if (!response.ok) return;
  try {
    await cache.put(request, response);
  } catch {
    // No room: the solver is fetched again the next time.
  }
}

async function answer(event) {
  const { request } = event;
  const cache = await caches.open(CACHE);
  // The page's address, with or without a job after the #, is the one page.
  const { pathname } = new URL(request.url);
  const page = request.mode === 'navigate' && /\/(index\.html)?$/.test(pathname);
  const key = page ? 'index.html' : request;
  const kept = await cache.match(key, { ignoreSearch: true });
  if (kept) return kept;
  const response = await fetch(request);
  const file = onDemand(pathname);
  if (file) event.waitUntil(keep(cache, file, response.clone()));
  return response;
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(event));
});

// A page whose solver loaded before this worker controlled it (its first visit) asks for the
// solver to be kept: fetched again, from the browser's HTTP cache where it can be.
async function keepOnDemand() {
  const cache = await caches.open(CACHE);
  for (const file of ON_DEMAND) {
    if (await cache.match(file)) continue;
    try {
      await keep(cache, file, await fetch(file));
    } catch {
      // Offline now: the next visit that loads the solver keeps it.
    }
  }
}

self.addEventListener('message', (event) => {
  if (event.data === 'keep-solver') event.waitUntil(keepOnDemand());
});

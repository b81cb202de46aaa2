// The page's service worker: it keeps every file of this version of the page, so that the next
// visit and play without a network need nothing from the network. A new version (a new build
// is a new worker, the build writes its files and version in here) takes over at once but is
// only seen from the next start of the page: the page already running keeps its own files.
'use strict';
const VERSION = 'unbuilt';
const FILES = [];
const CACHE = 'korvane2-' + VERSION;

// The page is asked of the host itself: a copy the browser kept from an earlier visit would be
// the earlier version's page (the hashed files cannot be stale: a new content is a new name).
self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE)
                      .then(cache => cache.addAll([new Request('./', {cache: 'reload'}), ...FILES]))
                      .then(() => self.skipWaiting()));
});

// Earlier versions' files go; the game's saves are in IndexedDB, which is not touched.
self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
                      .then(keys => Promise.all(keys.filter(key => key.startsWith('korvane2-') &&
                                                                   key !== CACHE)
                                                    .map(key => caches.delete(key))))
                      .then(() => self.clients.claim()));
});

// The page itself and its hashed files from the cache; anything else from the network.
self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const kept = request.mode === 'navigate' ?
      caches.open(CACHE).then(cache => cache.match('./')) :
      caches.open(CACHE).then(cache => cache.match(request));
  event.respondWith(kept.then(hit => hit || fetch(request)));
});

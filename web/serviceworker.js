// Keeps every file of the page, so that after the first visit it opens with no network.
// Each version of the page has a cache of its own; a newer page's worker drops the old.
"use strict";
const version = "compcalc-@PROJECT_VERSION@-@COMPCALC_PAGE_STAMP@";
const files = ["./", "index.html", "compcalc.css", "webpage.js", "webfiles.js", "start.js",
               "compcalc.js", "compcalc.wasm", "manifest.webmanifest", "icon.svg", "icon-192.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(version).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});
self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== version).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});
// The network first, so a new page is seen at once; the kept copy when there is none.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(fetch(event.request).then((response) => {
    if (response.ok && new URL(event.request.url).origin === location.origin) {
      const copy = response.clone();
      caches.open(version).then((cache) => cache.put(event.request, copy));
    }
    return response;
  }).catch(() => caches.match(event.request, {ignoreSearch: true})));
});

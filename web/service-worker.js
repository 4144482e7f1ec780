// The page's service worker. The build writes it out as sw.js after two
// constants of its own: `siteVersion`, a hash of every file of the site,
// and `siteFiles`, each file's path relative to the worker with its
// subresource integrity value.

// Caches are shared by the whole origin: a prefix with this copy's folder
// keeps two copies of the page on one host from deleting each other's.
const cachePrefix = `quendal ${self.registration.scope} `;
const cacheName = cachePrefix + siteVersion;

self.addEventListener("install", (event) => {
    event.waitUntil(precacheSite());
});

// A newer build waits until an open page of the older one has fetched all
// its files and asks it to take over: from then on the worker serves only
// the newer build, and the page never mixes the two.
self.addEventListener("message", (event) => {
    if (event.data === "take over") {
        self.skipWaiting();
    }
});

self.addEventListener("activate", (event) => {
    event.waitUntil(deleteOtherBuilds().then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method === "GET" && request.url.startsWith(self.registration.scope)) {
        event.respondWith(cachedOrFetched(request));
    }
});

async function precacheSite() {
    const cache = await caches.open(cacheName);
    try {
        const files = await Promise.all(siteFiles.map(([path, integrity]) => fetchListedFile(path, integrity)));
        await Promise.all(files.map(([path, response]) => cache.put(path, response)));
    } catch (error) {
        // A half-filled cache would never be used nor deleted.
        await caches.delete(cacheName);
        throw error;
    }
}

// A file of this build, checked against its hash so that no file of
// another build gets in. The page has just loaded most of them: taken from
// the browser's HTTP cache as they are, they cost no request at all (asking
// the server costs a round trip a file at best, and the whole file again
// wherever the server sends no validators or the page was opened as its
// folder). A copy of another build fails the hash and is fetched anew.
async function fetchListedFile(path, integrity) {
    const fetchChecked = async (url, options) => {
        const response = await fetch(new Request(url, { ...options, integrity }));
        if (!response.ok) {
            throw new Error(`${url}: ${response.status}`);
        }
        return [path, response];
    };
    for (const url of addressesOf(path)) {
        try {
            // The browser allows a look into its cache alone only for this origin.
            return await fetchChecked(url, { cache: "only-if-cached", mode: "same-origin" });
        } catch {
            // Not in the HTTP cache, or not of this build.
        }
    }
    return fetchChecked(path, { cache: "no-cache" });
}

// Where the page may have loaded a file from: a visit to the folder itself
// loads its index.html.
function addressesOf(path) {
    return path === "index.html" ? ["./", path] : [path];
}

async function deleteOtherBuilds() {
    const names = await caches.keys();
    const others = names.filter((name) => name.startsWith(cachePrefix) && name !== cacheName);
    await Promise.all(others.map((name) => caches.delete(name)));
}

async function cachedOrFetched(request) {
    // Matched without opening: opening would bring back, empty, a cache
    // that a newer build has just deleted.
    const cached = await caches.match(cacheKey(request), { cacheName, ignoreSearch: true });
    return cached || fetch(request);
}

// A visit to the folder itself is a visit to its index.html.
function cacheKey(request) {
    const url = new URL(request.url);
    if (request.mode === "navigate" && url.pathname.endsWith("/")) {
        return new URL("index.html", url).href;
    }
    return request;
}

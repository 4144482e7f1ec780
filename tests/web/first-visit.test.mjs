// A first visit, in a fresh chromium profile, from a server that sends
// validators and gzip as a real host does: every file of the site crosses
// the network once, though the service worker caches all of them for the
// next visits. Counted from what the server sent.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readdir, readFile } from "node:fs/promises";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import puppeteer from "puppeteer-core";
import { chineseEnvironment, chromiumArgs, chromiumExecutable } from "../../scripts/lib/chromium-options.mjs";
import { serveSite } from "../../scripts/lib/static-server.mjs";
import { engine } from "./support/browser.mjs";

const projectRoot = fileURLToPath(new URL("../..", import.meta.url));
const site = resolve(process.env.QUENDAL_WEB_SITE ?? join(projectRoot, "dist", "web"));

// Every file of the site, by its path below the site, with its gzip size.
async function siteFiles() {
    const files = new Map();
    for (const entry of await readdir(site, { recursive: true, withFileTypes: true })) {
        if (entry.isFile()) {
            const path = join(entry.path, entry.name);
            files.set(path.slice(site.length + 1), gzipSync(await readFile(path), { level: 9 }).length);
        }
    }
    return files;
}

// Debian's chromium with nothing of its own on the network.
function launchChromium() {
    return puppeteer.launch({
        executablePath: chromiumExecutable,
        headless: true,
        args: chromiumArgs,
        env: chineseEnvironment,
    });
}

// The page's view of its worker's cache: how many entries, once the worker
// is active (its install, which fills the cache, is over).
function cachedEntries(page) {
    return page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        const names = await caches.keys();
        const counts = await Promise.all(names.map(async (name) => (await (await caches.open(name)).keys()).length));
        return counts.reduce((sum, count) => sum + count, 0);
    });
}

// Measured in Chromium, whatever engine the other page tests run in.
const onlyInChromium = engine !== "chromium" && `${engine}: the first visit's bytes are measured in Chromium`;

test("a first visit downloads each file of the site once, the worker's cache included", { timeout: 60000, skip: onlyInChromium }, async () => {
    const files = await siteFiles();
    const server = await serveSite(site);
    const browser = await launchChromium();
    try {
        const page = await browser.newPage();
        await page.goto(server.url);
        await page.waitForSelector("form:not([aria-busy])", { timeout: 20000 });
        // Every file but the worker itself is cached for the next visits.
        assert.equal(await cachedEntries(page), files.size - 1, "the worker cached the whole site");

        const wholeTimes = new Map();
        let bytes = 0;
        for (const { path, status, bytes: sent } of server.sent) {
            bytes += sent;
            if (status === 200) {
                const file = path.endsWith("/") ? `${path.slice(1)}index.html` : path.slice(1);
                wholeTimes.set(file, (wholeTimes.get(file) ?? 0) + 1);
            }
        }
        const twice = [...wholeTimes].filter(([, times]) => times > 1);
        assert.deepEqual(twice, [], "files that came whole more than once");

        const gzipSize = [...files.values()].reduce((sum, size) => sum + size, 0);
        assert.ok(bytes <= 1.05 * gzipSize, `${bytes} bytes sent for a site of ${gzipSize} bytes gzipped`);
    } finally {
        await browser.close();
        await server.close();
    }
});

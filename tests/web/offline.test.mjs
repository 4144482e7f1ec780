// The page after its first visit, which fetches the whole site: it opens
// and computes with the server gone, and a new build on the server replaces
// the cached one whole.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { createHash } from "node:crypto";
import { appendFile, readFile, readdir, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { gzipSync } from "node:zlib";
import { openPage, sharedBrowser, siteDir, waitForReady } from "./support/browser.mjs";
import { addDays, controls, rule2 } from "./support/form.mjs";
import { waitForOfflineReady, withSiteCopy } from "./support/site-copy.mjs";

const addOfflineFiles = fileURLToPath(new URL("../../web/add-offline-files.sh", import.meta.url));

// The tests serve copies of the site of their own: only the browser is shared.
const shared = sharedBrowser();

// The network gone: the server stopped, and the browser offline where its
// automation can take it offline.
async function goOffline(page, cutNetwork) {
    await cutNetwork();
    await page.backend.setOffline?.(true);
}

test("after the first visit the page opens and computes with the server gone", async () => {
    await withSiteCopy(async ({ url, cutNetwork }) => {
        const { page, close } = await openPage(shared.browser, url);
        await waitForOfflineReady(page);
        await goOffline(page, cutNetwork);
        const failedBefore = page.backend.failedRequests?.().length;

        await page.reload();
        await waitForReady(page);
        const { startDate, endDate, duration, interval, ruleLabel } = controls(page);
        assert.equal(await duration.inputValue(), "30");

        // Rule 2: the completion date from the start date and a duration.
        await ruleLabel(rule2).click();
        await duration.fill("");
        await duration.pressSequentially("45");
        await duration.press("Enter");
        assert.equal(await endDate.inputValue(), addDays(await startDate.inputValue(), 44));
        assert.equal(await interval.inputValue(), "44");

        // Where the automation sees requests: none failed, not even one the
        // page could do without. Elsewhere the page's opening shows it.
        if (failedBefore !== undefined) {
            assert.deepEqual(page.backend.failedRequests().slice(failedBefore), [], "every file came from the cache");
        }
        await close();
    });
});

// Path below the folder and SHA-256 of every file of a built site.
async function filesOnDisk(folder) {
    const hashes = {};
    for (const entry of await readdir(folder, { recursive: true, withFileTypes: true })) {
        if (entry.isFile()) {
            const path = join(entry.path, entry.name);
            const relative = path.slice(folder.length + 1);
            if (relative !== "sw.js") {
                hashes[relative] = createHash("sha256").update(await readFile(path)).digest("hex");
            }
        }
    }
    return hashes;
}

// The page's view of the caches: their names, and the path below the page's
// folder and SHA-256 of every entry of each.
function cachedFiles(page) {
    return page.evaluate(async () => {
        const folder = new URL(".", location.href).href;
        const result = {};
        for (const name of await caches.keys()) {
            const cache = await caches.open(name);
            result[name] = {};
            for (const request of await cache.keys()) {
                const body = await (await cache.match(request)).arrayBuffer();
                const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", body));
                result[name][request.url.slice(folder.length)] =
                    Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
            }
        }
        return result;
    });
}

async function siteVersion(folder) {
    const worker = await readFile(join(folder, "sw.js"), "utf8");
    return worker.match(/siteVersion = "(\w+)"/)[1];
}

// A new build that differs from the one in folder in its page alone.
async function rebuild(folder) {
    await appendFile(join(folder, "index.html"), "<!-- new build -->\n");
    await promisify(execFile)("bash", [addOfflineFiles, folder]);
}

// How the install of the next new worker ends: "activated", or "redundant"
// when it failed. The browser looks for one a little after a visit.
function outcomeOfNextInstall(page) {
    return page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        const worker =
            registration.installing ??
            (await new Promise((found) =>
                registration.addEventListener("updatefound", () => found(registration.installing), { once: true }),
            ));
        return new Promise((ended) => {
            const check = () => ["activated", "redundant"].includes(worker.state) && ended(worker.state);
            worker.addEventListener("statechange", check);
            check();
        });
    });
}

test("the first visit, which caches every file, downloads under 200 KB gzipped", async () => {
    const folder = siteDir();
    let total = 0;
    for (const path of [...Object.keys(await filesOnDisk(folder)), "sw.js"]) {
        total += gzipSync(await readFile(join(folder, path))).length;
    }
    assert.ok(total < 200_000, `${total} bytes`);
});

test("a new build replaces the cached one whole on the next visit with a network", async () => {
    await withSiteCopy(async ({ folder, url, cutNetwork }) => {
        const { page, close } = await openPage(shared.browser, url);
        await waitForOfflineReady(page);
        const oldVersion = await siteVersion(folder);

        await rebuild(folder);
        const newVersion = await siteVersion(folder);
        assert.notEqual(newVersion, oldVersion, "a changed file makes a new version");

        await page.goto(url);
        await waitForReady(page);
        // The browser looks for a new worker a little after the visit.
        let names;
        for (const deadline = Date.now() + 20000; Date.now() < deadline; ) {
            names = await page.evaluate(() => caches.keys());
            if (names.length === 1 && names[0].endsWith(newVersion)) {
                break;
            }
            await new Promise((resume) => setTimeout(resume, 100));
        }
        assert.equal(names.length, 1, `only the new build's cache is left: ${names}`);
        assert.ok(names[0].endsWith(newVersion), `the cache is the new build's: ${names}`);
        const cached = await cachedFiles(page);
        assert.deepEqual(Object.values(cached), [await filesOnDisk(folder)], "the new build, every file of it and nothing else");

        await goOffline(page, cutNetwork);
        await page.reload();
        await waitForReady(page);
        const shown = await page.evaluate(() => new XMLSerializer().serializeToString(document));
        assert.match(shown, /<!-- new build -->/);
        await close();
    });
});

test("a new worker that is handed a file not of its build keeps the cached build", async () => {
    await withSiteCopy(async ({ folder, url }) => {
        const { page, close } = await openPage(shared.browser, url);
        await waitForOfflineReady(page);
        const cachedBefore = await cachedFiles(page);

        // The new build's worker beside the old page, as from a stale cache
        // on the way or an upload half done.
        const index = join(folder, "index.html");
        const oldPage = await readFile(index);
        await rebuild(folder);
        await writeFile(index, oldPage);

        await page.goto(url);
        await waitForReady(page);
        assert.equal(await outcomeOfNextInstall(page), "redundant");
        assert.deepEqual(await cachedFiles(page), cachedBefore);
        await close();
    });
});

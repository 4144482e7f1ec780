// The page as an installable app: the manifest as the browser reads it,
// and every icon a PNG of the size it is declared with.
import { test } from "node:test";
import assert from "node:assert/strict";
import { openPage, sharedBrowser, unlessEngineLacks } from "./support/browser.mjs";
import { waitForOfflineReady, withSiteCopy } from "./support/site-copy.mjs";

// The tests serve copies of the site of their own: only the browser is shared.
const shared = sharedBrowser();

// Width and height from a PNG's header, or null if the bytes are no PNG.
function pngSize(bytes) {
    const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    if (!bytes.subarray(0, 8).equals(signature) || bytes.toString("latin1", 12, 16) !== "IHDR") {
        return null;
    }
    return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

async function fetchedPngSize(url) {
    const response = await fetch(url);
    assert.ok(response.ok, `${url}: ${response.status}`);
    return pngSize(Buffer.from(await response.arrayBuffer()));
}

// The browser's own reading of the manifest is asked of Chromium's DevTools.
test("the browser reads the manifest as an installable app of the page's folder", { skip: unlessEngineLacks("devtools") }, async () => {
    await withSiteCopy(async ({ url }) => {
        const { page, close } = await openPage(shared.browser, url);
        await waitForOfflineReady(page);
        const cdp = await page.backend.cdpSession();

        const { url: manifestUrl, errors, data, manifest } = await cdp.send("Page.getAppManifest");
        assert.deepEqual(errors, []);
        const declared = JSON.parse(data);
        assert.ok(declared.name && declared.short_name, "a name and a short name");
        assert.equal(manifest.display, "kStandalone");
        assert.equal(manifest.startUrl, url);
        assert.equal(manifest.scope, url);
        // The window's face colour.
        assert.equal(manifest.themeColor, "rgba(240,240,240,1)");
        assert.equal(manifest.backgroundColor, "rgba(240,240,240,1)");

        // The test's browser profile is a private one, which alone keeps the
        // browser from offering to install.
        const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
        const reasons = installabilityErrors.map((error) => error.errorId).filter((id) => id !== "in-incognito");
        assert.deepEqual(reasons, []);

        const icons = declared.icons.map((icon) => ({ ...icon, purpose: icon.purpose ?? "any" }));
        const offered = icons.map((icon) => `${icon.purpose} ${icon.sizes}`).sort();
        assert.deepEqual(offered, ["any 192x192", "any 512x512", "maskable 512x512"]);
        for (const icon of icons) {
            assert.equal(icon.type, "image/png", icon.src);
            assert.equal(await fetchedPngSize(new URL(icon.src, manifestUrl).href), icon.sizes, icon.src);
        }

        // The tab's icon too, or the browser asks for /favicon.ico outside the folder.
        for (const [rel, size] of [["apple-touch-icon", "180x180"], ["icon", "192x192"]]) {
            const href = await page.locator(`link[rel="${rel}"]`).getAttribute("href");
            assert.ok(href, `the page names its ${rel}`);
            assert.equal(await fetchedPngSize(new URL(href, url).href), size, rel);
        }
        await close();
    });
});

// A first visit: in a fresh chromium profile, from a server that sends
// validators and gzip as a real host does, every file of the site crosses
// the network once, though the service worker caches all of them for the
// next visits (counted from what the server sent); in each engine, the
// page's parts below the form wait for the form's figures.
import { describe, it, test } from "node:test";
import assert from "node:assert/strict";
import { appendFile, readdir, readFile } from "node:fs/promises";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import puppeteer from "puppeteer-core";
import { chineseEnvironment, chromiumArgs, chromiumExecutable } from "../../scripts/lib/chromium-options.mjs";
import { serveSite } from "../../scripts/lib/static-server.mjs";
import { engine, openPage, sharedBrowser } from "./support/browser.mjs";
import { withSiteCopy } from "./support/site-copy.mjs";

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

// The form's figures come first: what lies below the form (the working
// days, 期限计算, the printed copy, the address written back) is built
// once they are painted, and by the time the page has loaded. A copy of
// the loader notes the page as the loader leaves it, and may act on it
// there, as a user quicker than the rest would.
describe("the page below the form", () => {
    const shared = sharedBrowser();
    const linked = "#rule=2&start=2026-12-13&days=45&from=2026-09-30&n=5&unit=day";

    // Opens a copy of the site whose loader runs script after the module has
    // started; body(page) once the page is ready.
    async function withLoaderNote(script, fragment, body) {
        await withSiteCopy(async ({ folder, url }) => {
            await appendFile(join(folder, "quendal.js"), `\n${script}\n`);
            const { page, close } = await openPage(shared.browser, url + fragment);
            try {
                await body(page);
            } finally {
                await close();
            }
        });
    }

    // The parts that wait, the form's place and the focus, as now.
    const notePage = `({
        figures: document.getElementById("编辑框_工期天数").value,
        printout: document.getElementById("printout").childElementCount,
        period: document.getElementById("period-result").textContent,
        workdays: document.getElementById("workdays").textContent,
        address: location.hash,
        form: JSON.stringify(document.getElementById("window").getBoundingClientRect()),
        focused: document.activeElement?.id ?? "",
    })`;

    it("is built after the form's figures, without moving the form or the focus", async () => {
        await withLoaderNote(`globalThis.pageAfterLoader = ${notePage};`, linked, async (page) => {
            const early = await page.evaluate(() => globalThis.pageAfterLoader);
            assert.deepEqual(
                { figures: early.figures, printout: early.printout, period: early.period, workdays: early.workdays },
                { figures: "45", printout: 0, period: "", workdays: "" },
                "nothing below the form is built when the loader returns",
            );
            // Reported loaded, the page is whole.
            const loaded = await page.evaluate(`() => (${notePage})`);
            assert.ok(loaded.printout > 0, "the printed copy");
            assert.match(loaded.period, /^2026年9月30日（星期三）起 5 日/);
            assert.match(loaded.workdays, /^工期 45 天，其中工作日 \d+ 天/);
            assert.equal(loaded.address, linked, "the link written back whole");
            assert.equal(loaded.form, early.form, "the form's place");
            assert.equal(loaded.focused, "单选框3");
            assert.equal(early.focused, "单选框3");
        });
    });

    it("leaves the focus where the user put it before it was built", async () => {
        const focusDuration = `document.getElementById("编辑框_间隔天数").focus();`;
        await withLoaderNote(focusDuration, linked, async (page) => {
            await page.waitForFunction(() => document.getElementById("printout").childElementCount > 0);
            assert.equal(await page.evaluate(() => document.activeElement.id), "编辑框_间隔天数");
        });
    });

    // What a share and a printed copy carry, caught from the page: the
    // share sheet replaced, the print date (the minute it is printed) left out.
    const stubShare = `Object.defineProperty(navigator, "share", {
        configurable: true,
        value: (data) => { globalThis.sharedData.push({ text: data.text, url: data.url.split("#")[1] }); return Promise.resolve(); },
    });
    globalThis.sharedData = [];`;
    const printed = `[...document.querySelectorAll("#printout p, #printout dt")]
        .map((line) => line.localName === "p" ? line.textContent : line.textContent + "=" + line.nextElementSibling.textContent)
        .filter((line) => !line.startsWith("打印日期"))`;

    it("shares and prints the whole page when asked before it is built", async () => {
        const actEarly = `${stubShare}
            document.getElementById("share").click();
            dispatchEvent(new Event("beforeprint"));
            globalThis.printedEarly = ${printed};`;
        await withLoaderNote(actEarly, linked, async (page) => {
            await page.evaluate(() => {
                document.getElementById("share").click();
                dispatchEvent(new Event("beforeprint"));
            });
            const [early, late] = await page.evaluate(() => globalThis.sharedData);
            assert.deepEqual(early, late, "the share asked for first and the share asked for once loaded");
            assert.equal(early.url, linked.slice(1));
            assert.match(early.text, /2026年9月30日（星期三）起 5 日/);
            const printedEarly = await page.evaluate(() => globalThis.printedEarly);
            assert.deepEqual(printedEarly, await page.evaluate(`() => ${printed}`));
            assert.ok(printedEarly.some((line) => line.includes("2026年10月8日")), printedEarly.join("\n"));
        });
    });
});

// The browser under test (QUENDAL_WEB_ENGINE: chromium, firefox or webkit,
// all Debian's, offline) and a tiny static server for a built site: what
// every page test starts from.
import { join, resolve } from "node:path";
import { after, before } from "node:test";
import { fileURLToPath } from "node:url";
import { serveSite as serveFiles } from "../../../scripts/lib/static-server.mjs";
import { fakeClockScript } from "./fake-clock.mjs";
import { Page } from "./page.mjs";
import { launchPuppeteer } from "./puppeteer-backend.mjs";
import { launchWebKit } from "./webdriver-backend.mjs";

const projectRoot = resolve(fileURLToPath(new URL("../../..", import.meta.url)));

export const engine = process.env.QUENDAL_WEB_ENGINE ?? "chromium";
if (!["chromium", "firefox", "webkit"].includes(engine)) {
    throw new Error(`QUENDAL_WEB_ENGINE: no engine ${engine}`);
}

// What an engine or its automation cannot do, by capability: the reason a
// test that needs it is skipped there.
const missing = {
    firefox: {
        renderBlocking: "Firefox has no render-blocking scripts: it may paint before the deferred scripts run",
        devtools: "the DevTools protocol is Chromium's",
        touch: "WebDriver BiDi emulates no touch screen (no coarse pointer)",
        media: "puppeteer emulates media features (reduced motion, dark theme) over the DevTools protocol only",
    },
    webkit: {
        renderBlocking: "WebKit has no render-blocking scripts: its first paint waits for them only while it holds painting back",
        devtools: "the DevTools protocol is Chromium's",
        touch: "classic WebDriver emulates no touch screen (no coarse pointer)",
        clock: "classic WebDriver runs no script before the page's own, so no page clock",
        clipboard: "classic WebDriver cannot grant the asynchronous clipboard",
        media: "classic WebDriver emulates no media feature (reduced motion, dark theme)",
        keypadEnter: "WebKitWebDriver sends the keypad's Enter as the main one",
        network: "classic WebDriver neither sees requests nor takes the browser offline",
        narrow: "the MiniBrowser's window is 447 pixels wide at the narrowest",
    },
};

// For node:test's skip option: false where the engine can do every one of
// the capabilities, else the engine and the reason, printed with the skip.
export function unlessEngineLacks(...capabilities) {
    const reasons = capabilities.map((capability) => missing[engine]?.[capability]).filter(Boolean);
    return reasons.length ? `${engine}: ${reasons.join("; ")}` : false;
}

// The built site under test: the build names it, or dist/web of scripts/web.
export function siteDir() {
    return resolve(process.env.QUENDAL_WEB_SITE ?? join(projectRoot, "dist", "web"));
}

export const desktopViewport = { width: 1024, height: 768 };
export const phoneViewport = { width: 360, height: 740 };

// Serves root (the site under test by default) on a free port of
// 127.0.0.1; close() stops it.
export function serveSite(root = siteDir(), port = 0) {
    return serveFiles(root, port);
}

// Nothing is downloaded: every browser is Debian's, and kept from calling
// home.
export function launchBrowser() {
    return engine === "webkit" ? launchWebKit() : launchPuppeteer(engine);
}

// Opens url in a page of its own (its own profile or context): a desktop
// mouse and keyboard by default, or { viewport: phoneViewport, touch: true }
// for a phone. timezoneId and clockTime (a Date to start the page clock at,
// before the page loads) are optional; reducedMotion "reduce" asks for a
// still page, colorScheme "dark" for a dark theme.
export async function openPage(browser, url, options = {}) {
    const backend = await browser.newPage({
        viewport: options.viewport ?? desktopViewport,
        touch: (options.touch ?? false) && !unlessEngineLacks("touch"),
        timezoneId: options.timezoneId ?? "Asia/Shanghai",
        reducedMotion: options.reducedMotion,
        colorScheme: options.colorScheme,
        initScript: options.clockTime ? fakeClockScript(options.clockTime) : null,
    });
    const page = new Page(backend);
    try {
        await page.goto(url);
        if (options.waitForReady ?? true) {
            await waitForReady(page);
        }
    } catch (error) {
        await backend.close();
        throw error;
    }
    return { page, close: () => backend.close() };
}

// The form is busy (aria-busy) until the module has filled it.
export function waitForReady(page) {
    return page.waitForSelector("form:not([aria-busy])", 20000);
}

// One server of the site and one browser for a whole test file: registers
// the hooks that start and stop them and returns them once started.
export function sharedBrowser() {
    const shared = {};
    before(async () => {
        shared.server = await serveSite();
        shared.browser = await launchBrowser();
    });
    after(async () => {
        await shared.close?.();
        await shared.browser?.close();
        await shared.server?.close();
    });
    return shared;
}

// Runs body(page) on a new page of the shared site, closed afterwards;
// returns what body returns.
export async function withPage(shared, options, body) {
    const { page, close } = await openPage(shared.browser, shared.server.url + (options.fragment ?? ""), options);
    try {
        return await body(page);
    } finally {
        await close();
    }
}

// A new page of the shared site in place of the one freshPage gave before:
// each test starts from a page just opened (at options.fragment, if given).
export async function freshPage(shared, options = {}) {
    await shared.close?.();
    shared.close = null;
    const { page, close } = await openPage(shared.browser, shared.server.url + (options.fragment ?? ""), options);
    shared.close = close;
    return page;
}

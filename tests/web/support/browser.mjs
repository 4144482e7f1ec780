// Debian's chromium, headless and offline, and a tiny static server for a
// built site: what every page test starts from.
import { join, resolve } from "node:path";
import { after, before } from "node:test";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serveSite as serveFiles } from "../../../scripts/lib/static-server.mjs";

const projectRoot = resolve(fileURLToPath(new URL("../../..", import.meta.url)));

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

// Nothing is downloaded: the browser is Debian's, and it is kept from
// calling home. Playwright gives every launch a fresh temporary profile.
export function launchBrowser() {
    return chromium.launch({
        executablePath: process.env.QUENDAL_CHROMIUM ?? "/usr/bin/chromium",
        headless: true,
        args: [
            "--no-sandbox",
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--lang=zh-CN",
        ],
        env: { ...process.env, LANG: "zh_CN.UTF-8", LANGUAGE: "zh_CN" },
    });
}

// Opens url in a new context: a desktop mouse and keyboard by default, or
// { viewport: phoneViewport, touch: true } for a phone. timezoneId and
// clockTime (a Date to install the page clock at, before the page loads)
// are optional; reducedMotion "reduce" asks for a still page.
export async function openPage(browser, url, options = {}) {
    const touch = options.touch ?? false;
    const context = await browser.newContext({
        viewport: options.viewport ?? desktopViewport,
        hasTouch: touch,
        isMobile: touch,
        locale: "zh-CN",
        timezoneId: options.timezoneId ?? "Asia/Shanghai",
        reducedMotion: options.reducedMotion ?? "no-preference",
        serviceWorkers: options.serviceWorkers ?? "allow",
    });
    context.setDefaultTimeout(10000);
    const page = await context.newPage();
    if (options.clockTime) {
        await page.clock.install({ time: options.clockTime });
    }
    await page.goto(url);
    if (options.waitForReady ?? true) {
        await waitForReady(page);
    }
    return { context, page };
}

// The form is busy (aria-busy) until the module has filled it.
export function waitForReady(page) {
    return page.waitForSelector("form:not([aria-busy])", { state: "attached", timeout: 20000 });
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
        await shared.browser?.close();
        await shared.server?.close();
    });
    return shared;
}

// Runs body(page) on a new page of the shared site, closed afterwards.
export async function withPage(shared, options, body) {
    const { context, page } = await openPage(shared.browser, shared.server.url, options);
    try {
        await body(page);
    } finally {
        await context.close();
    }
}

// A new page of the shared site in place of the one freshPage gave before:
// each test starts from a page just opened.
export async function freshPage(shared, options = {}) {
    await shared.context?.close();
    const { context, page } = await openPage(shared.browser, shared.server.url, options);
    shared.context = context;
    return page;
}

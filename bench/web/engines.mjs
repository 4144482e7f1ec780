// The three engines as the bench drives them, each with the launch options
// and automation the page tests use: Debian's chromium over the DevTools
// protocol and Firefox ESR over WebDriver BiDi (this folder's own
// puppeteer-core), WebKit's MiniBrowser over classic WebDriver (the page
// tests' client, which needs no node module). A tab has goto, reload and
// evaluate (an expression's value, promises awaited); a puppeteer tab also
// its page, for chromium's DevTools protocol.
import puppeteer from "puppeteer-core";
import { chineseEnvironment } from "../../scripts/lib/chromium-options.mjs";
import { firefoxExecutable, firefoxPrefs } from "../../scripts/lib/firefox-options.mjs";
import { launchWebKit } from "../../tests/web/support/webdriver-backend.mjs";
import { desktopViewport, launchChromium } from "./chromium.mjs";

// A tab of puppeteer with the probe in every document it loads.
function puppeteerBrowser(browser) {
    return {
        async open(probe) {
            const page = await browser.newPage();
            await page.evaluateOnNewDocument(probe);
            return {
                goto: (url) => page.goto(url, { waitUntil: "domcontentloaded" }),
                reload: () => page.reload({ waitUntil: "domcontentloaded" }),
                evaluate: (expression) => page.evaluate(expression),
                page,
            };
        },
        close: () => browser.close(),
    };
}

export const engines = {
    chromium: {
        // The probe is given to the browser, to run before each document's scripts.
        probeInMarkup: false,
        cannotRestart: null,
        contentProcess: /--type=renderer/,
        start: async () => ({
            launch: async (profile) => puppeteerBrowser(await launchChromium(profile)),
            close: async () => {},
        }),
    },
    firefox: {
        probeInMarkup: false,
        cannotRestart: null,
        contentProcess: /-contentproc .*-isForBrowser/,
        start: async () => ({
            launch: async (profile) =>
                puppeteerBrowser(
                    await puppeteer.launch({
                        browser: "firefox",
                        executablePath: firefoxExecutable,
                        headless: true,
                        userDataDir: profile,
                        defaultViewport: desktopViewport,
                        extraPrefsFirefox: { ...firefoxPrefs, ...JSON.parse(process.env.BENCH_FIREFOX_PREFS ?? "{}") },
                        env: chineseEnvironment,
                    }),
                ),
            close: async () => {},
        }),
    },
    webkit: {
        // Classic WebDriver runs no script before the page's own: the
        // bench's copies of both sites load the probe as their first script.
        probeInMarkup: true,
        cannotRestart:
            "the MiniBrowser in automation mode keeps its website data in memory only (an ephemeral session), so a browser started again has no installed page",
        contentProcess: /WebKitWebProcess/,
        // One Xvfb and driver for the series; each launch is a new MiniBrowser.
        async start() {
            const driver = await launchWebKit();
            return {
                async launch() {
                    const tabs = [];
                    return {
                        async open() {
                            const tab = await driver.newPage({ viewport: desktopViewport, timezoneId: "Asia/Shanghai" });
                            tabs.push(tab);
                            return { goto: tab.goto, reload: tab.reload, evaluate: tab.evaluate };
                        },
                        close: () => Promise.all(tabs.map((tab) => tab.close())),
                    };
                },
                close: () => driver.close(),
            };
        },
    },
};

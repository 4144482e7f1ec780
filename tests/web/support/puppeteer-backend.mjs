// Chromium over the DevTools protocol and Firefox over WebDriver BiDi, both
// through puppeteer-core and both Debian's browsers: nothing is downloaded,
// and each launch has a fresh temporary profile.
import puppeteer from "puppeteer-core";
import { chineseEnvironment, chromiumArgs, chromiumExecutable } from "../../../scripts/lib/chromium-options.mjs";
import { firefoxExecutable, firefoxPrefs } from "../../../scripts/lib/firefox-options.mjs";

export async function launchPuppeteer(engine) {
    const browser =
        engine === "firefox"
            ? await puppeteer.launch({
                  browser: "firefox",
                  executablePath: firefoxExecutable,
                  headless: true,
                  extraPrefsFirefox: firefoxPrefs,
                  env: chineseEnvironment,
              })
            : await puppeteer.launch({
                  browser: "chrome",
                  executablePath: chromiumExecutable,
                  headless: true,
                  args: chromiumArgs,
                  env: chineseEnvironment,
              });
    return {
        newPage: (options) => openPuppeteerPage(browser, engine, options),
        close: () => browser.close(),
    };
}

async function openPuppeteerPage(browser, engine, options) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.setDefaultTimeout(20000);
    const failed = [];
    page.on("requestfailed", (request) => failed.push(request.url()));
    await page.setViewport({ ...options.viewport, hasTouch: options.touch, isMobile: options.touch });
    await page.emulateTimezone(options.timezoneId);
    const features = [
        { name: "prefers-reduced-motion", value: options.reducedMotion },
        { name: "prefers-color-scheme", value: options.colorScheme },
    ].filter((feature) => feature.value);
    if (features.length) {
        await page.emulateMediaFeatures(features);
    }
    if (options.initScript) {
        await page.evaluateOnNewDocument(options.initScript);
    }
    // Puppeteer's BiDi keyboard knows no NumpadEnter by name: the W3C code
    // of the keypad's Enter instead.
    const keyName = (key) =>
        /^[a-z]$/i.test(key) ? `Key${key.toUpperCase()}` : engine === "firefox" && key === "NumpadEnter" ? "\uE007" : key;
    return {
        engine,
        evaluate: (expression) => page.evaluate(expression),
        runScript: (source) => page.evaluate(source),
        goto: (url) => page.goto(url),
        reload: () => page.reload(),
        url: () => page.url(),
        async press(keys) {
            const key = keyName(keys.at(-1));
            const modifiers = keys.slice(0, -1);
            for (const modifier of modifiers) {
                await page.keyboard.down(modifier);
            }
            await page.keyboard.press(key);
            for (const modifier of modifiers.reverse()) {
                await page.keyboard.up(modifier);
            }
        },
        type: (text) => page.keyboard.type(text),
        click: (x, y) => page.mouse.click(x, y),
        tap: (x, y) => (options.touch ? page.touchscreen.tap(x, y) : page.mouse.click(x, y)),
        screenshot: (path) => page.screenshot({ path, fullPage: true }),
        cdpSession: engine === "chromium" ? () => page.createCDPSession() : null,
        grantClipboard: (origin) =>
            engine === "chromium"
                ? context.overridePermissions(origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"])
                : undefined,
        setOffline: (offline) => page.setOfflineMode(offline),
        failedRequests: () => failed,
        close: () => context.close(),
    };
}

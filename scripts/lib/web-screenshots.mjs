// node web-screenshots.mjs <site-dir> <folder>: the page at desktop and at
// phone width in headless Chromium (or QUENDAL_WEB_ENGINE's engine), saved
// as quendal-web-desktop.png and quendal-web-phone.png; prints the paths.
import { mkdir } from "node:fs/promises";
import { join, resolve } from "node:path";
import {
    desktopViewport,
    launchBrowser,
    openPage,
    phoneViewport,
    serveSite,
} from "../../tests/web/support/browser.mjs";

const [siteDir, folder] = process.argv.slice(2).map((path) => resolve(path));
await mkdir(folder, { recursive: true });
const server = await serveSite(siteDir);
const browser = await launchBrowser();
try {
    for (const [name, options] of [
        ["desktop", { viewport: desktopViewport }],
        ["phone", { viewport: phoneViewport, touch: true }],
    ]) {
        const { page, close } = await openPage(browser, server.url, { ...options, clockTime: new Date() });
        // Far enough for the banner's first message to show.
        await page.clock.runFor(18000);
        const path = join(folder, `quendal-web-${name}.png`);
        await page.screenshot(path);
        console.log(path);
        await close();
    }
} finally {
    await browser.close();
    await server.close();
}

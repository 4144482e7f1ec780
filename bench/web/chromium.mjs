// Debian's chromium, headless, kept from calling home, driven with
// puppeteer-core from this folder's own modules (npm ci here): the bench
// depends on nothing of the page tests. A profile folder that outlives the
// browser lets a later launch open the installed page as a user does.
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";
import { chineseEnvironment, chromiumArgs, chromiumExecutable } from "../../scripts/lib/chromium-options.mjs";

const projectRoot = resolve(fileURLToPath(new URL("../..", import.meta.url)));

// The built site to measure: QUENDAL_WEB_SITE, or dist/web of scripts/web.
export function siteDir() {
    return resolve(process.env.QUENDAL_WEB_SITE ?? join(projectRoot, "dist", "web"));
}

export const desktopViewport = { width: 1024, height: 768 };

// profileDir: a folder for the profile, kept after close (a fresh temporary
// one, removed on close, without it).
export function launchChromium(profileDir = undefined) {
    return puppeteer.launch({
        executablePath: chromiumExecutable,
        headless: true,
        userDataDir: profileDir,
        defaultViewport: desktopViewport,
        args: [...chromiumArgs, ...(process.env.BENCH_CHROMIUM_FLAGS ?? "").split(" ").filter(Boolean)],
        env: chineseEnvironment,
    });
}

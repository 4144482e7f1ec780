// The user's guide in the site: reached from the page as 使用说明, every
// link of it resolving, axe-core's scan as the page gets it, and there with
// the server gone once the page has been visited.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { describe, it } from "node:test";
import { openPage, sharedBrowser, waitForReady, withPage } from "./support/browser.mjs";
import { waitForOfflineReady, withSiteCopy } from "./support/site-copy.mjs";

const axeSource = await readFile(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const shared = sharedBrowser();
const title = "Quendal 工期计算器 使用说明";

// The guide's stylesheet narrows its body to a column.
const styled = (page) => page.evaluate(() => getComputedStyle(document.body).maxWidth);
const heading = (page) => page.evaluate(() => document.querySelector("h1")?.textContent ?? "");

describe("the guide", () => {
    it("opens from the page's 使用说明 link", () =>
        withPage(shared, {}, async (page) => {
            await page.locator("a", { hasText: "使用说明" }).click();
            await page.waitForFunction(() => location.pathname.endsWith("/guide.html"));
            await page.waitForFunction(() => document.readyState === "complete");
            assert.equal(await heading(page), title);
        }));

    it("has every link resolve: its sections, its stylesheet, any file", () =>
        withPage(shared, { waitForReady: false }, async (page) => {
            await page.goto(shared.server.url + "guide.html");
            await page.waitForFunction(() => document.readyState === "complete");
            const broken = await page.evaluate(async () => {
                const targets = [...document.querySelectorAll("a[href], link[href]")].map((element) => element.href);
                const failures = [];
                for (const target of targets) {
                    const url = new URL(target);
                    const page = url.origin + url.pathname === location.origin + location.pathname;
                    if (page ? !document.getElementById(decodeURIComponent(url.hash.slice(1))) : !(await fetch(url)).ok) {
                        failures.push(target);
                    }
                }
                return { count: targets.length, failures };
            });
            assert.ok(broken.count > 8, `${broken.count} links`);
            assert.deepEqual(broken.failures, []);
            assert.notEqual(await styled(page), "none", "the stylesheet applies");
        }));

    it("has no axe-core violation", () =>
        withPage(shared, { waitForReady: false }, async (page) => {
            await page.goto(shared.server.url + "guide.html");
            await page.waitForFunction(() => document.readyState === "complete");
            await page.runScript(axeSource);
            const results = await page.evaluate(() => axe.run(document, { rules: { "target-size": { enabled: true } } }));
            const violations = results.violations.flatMap((violation) =>
                violation.nodes.map((node) => `${violation.id} at ${node.target.join(" ")}: ${violation.help}`),
            );
            assert.deepEqual(violations, []);
        }));

    it("opens with the server gone after the page's first visit", async () => {
        await withSiteCopy(async ({ url, cutNetwork }) => {
            const { page, close } = await openPage(shared.browser, url);
            try {
                await waitForOfflineReady(page);
                await cutNetwork();
                await page.backend.setOffline?.(true);
                await page.goto(url + "guide.html");
                await page.waitForFunction(() => document.readyState === "complete");
                assert.equal(await heading(page), title);
                assert.notEqual(await styled(page), "none", "the stylesheet applies");
                await page.goto(url);
                await waitForReady(page);
            } finally {
                await close();
            }
        });
    });
});

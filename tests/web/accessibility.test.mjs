// axe-core's scan of the page with its default rules (best practices
// included) and WCAG 2.2's target size, in both layouts and under each
// rule, since the rules change the texts' colours and what is shown.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { desktopViewport, launchBrowser, openPage, phoneViewport, serveSite } from "./support/browser.mjs";

// From node_modules, run in the page by the driver: no request leaves the
// machine, and the page's Content-Security-Policy need not let it in.
const axeSource = await readFile(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

const layouts = [
    { name: "desktop", viewport: desktopViewport, touch: false },
    { name: "phone", viewport: phoneViewport, touch: true },
];
const rules = [
    "已知开、竣工日期，计算工期及间隔天数",
    "已知开工日期及工期天数，计算竣工日期及间隔天数",
    "已知竣工日期及工期天数，计算开工日期及间隔天数",
];

let browser;
let server;
before(async () => {
    browser = await launchBrowser();
    server = await serveSite();
});
after(async () => {
    await browser?.close();
    await server?.close();
});

async function violations(page) {
    await page.evaluate(axeSource);
    // Target size (WCAG 2.2 AA) is off by default in axe: asked for here.
    const results = await page.evaluate(() => axe.run(document, { rules: { "target-size": { enabled: true } } }));
    return results.violations.flatMap((violation) =>
        violation.nodes.map((node) => `${violation.id} at ${node.target.join(" ")}: ${violation.help}`),
    );
}

for (const layout of layouts) {
    test(`no violation in the ${layout.name} layout under any rule`, async () => {
        const { context, page } = await openPage(browser, server.url, layout);
        for (const rule of rules) {
            // The rule's label: a press on it chooses the rule, as in the window.
            const label = page.getByText(rule, { exact: true });
            await (layout.touch ? label.tap() : label.click());
            assert.ok(await page.getByRole("radio", { name: rule, exact: true }).isChecked(), rule);
            assert.deepEqual(await violations(page), [], rule);
        }
        await context.close();
    });
}

// axe-core's scan of the page with its default rules (best practices
// included) and WCAG 2.2's target size, in both layouts and under each
// rule, since the rules change the texts' colours and what is shown.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { desktopViewport, phoneViewport, sharedBrowser, withPage } from "./support/browser.mjs";
import { controls, rule1, rule2, rule3 } from "./support/form.mjs";

// From node_modules, run in the page by the driver: no request leaves the
// machine, and the page's Content-Security-Policy need not let it in.
const axeSource = await readFile(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

const layouts = [
    { name: "desktop", viewport: desktopViewport, touch: false },
    { name: "phone", viewport: phoneViewport, touch: true },
];

const shared = sharedBrowser();

async function violations(page) {
    await page.runScript(axeSource);
    // Target size (WCAG 2.2 AA) is off by default in axe: asked for here.
    const results = await page.evaluate(() => axe.run(document, { rules: { "target-size": { enabled: true } } }));
    return results.violations.flatMap((violation) =>
        violation.nodes.map((node) => `${violation.id} at ${node.target.join(" ")}: ${violation.help}`),
    );
}

for (const layout of layouts) {
    test(`no violation in the ${layout.name} layout under any rule`, () =>
        withPage(shared, layout, async (page) => {
            const { rule, ruleLabel } = controls(page);
            for (const text of [rule1, rule2, rule3]) {
                // A press on the rule's label chooses it, as in the window.
                await (layout.touch ? ruleLabel(text).tap() : ruleLabel(text).click());
                assert.ok(await rule(text).isChecked(), text);
                assert.deepEqual(await violations(page), [], text);
            }
        }));
}

// A screen reader's browse mode reads the page in document order, whatever
// places the stylesheet gives: each box must come directly after its
// caption, with no other element or text between them.
test("each box comes directly after its caption in the document", () =>
    withPage(shared, {}, async (page) => {
        const c = controls(page);
        const boxes = [
            [c.startDate, "开工日期："],
            [c.endDate, "竣工日期："],
            [c.interval, "间隔天数："],
            [c.duration, "工期天数："],
        ];
        for (const [box, caption] of boxes) {
            const before = await box.evaluate((element) => {
                const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
                let text = null;
                while (walker.nextNode()) {
                    const node = walker.currentNode;
                    if (!(node.compareDocumentPosition(element) & Node.DOCUMENT_POSITION_FOLLOWING)) break;
                    if (node.data.trim()) text = node.data.trim();
                }
                return { element: element.previousElementSibling?.textContent ?? null, text };
            });
            assert.deepEqual(before, { element: caption, text: caption }, caption);
        }
    }));

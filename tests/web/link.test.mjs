// A link to a calculation: the address the page writes opens the same
// calculation in a fresh page, and any other fragment the plain page with
// one line saying so.
import assert from "node:assert/strict";
import { before, describe, it } from "node:test";
import { sharedBrowser, withPage } from "./support/browser.mjs";
import { clickMark, computedStyle, controls, focusedId, rule1, rule2, rule3, shown } from "./support/form.mjs";

const shared = sharedBrowser();
const unreadable = "这个链接无法读取，已按初始状态打开。";

async function ruleAndBold(page) {
    const c = controls(page);
    return {
        rules: [await c.rule(rule1).isChecked(), await c.rule(rule2).isChecked(), await c.rule(rule3).isChecked()],
        bold: [await computedStyle(c.startDate, "fontWeight"), await computedStyle(c.endDate, "fontWeight")],
    };
}

const openAt = (fragment, body) => withPage(shared, { fragment }, body);

describe("a link made by the page", () => {
    for (const [rule, choose] of [
        [rule2, (c) => clickMark(c.rule(rule2))],
        [rule3, (c) => c.ruleLabel(rule3).click()],
    ]) {
        it(`opens the same calculation under "${rule}" in a fresh page`, async () => {
            const made = await withPage(shared, {}, async (page) => {
                const c = controls(page);
                const entries = await page.evaluate(() => history.length);
                await choose(c);
                await c.duration.focus();
                await page.keyboard.type("45");
                await page.keyboard.press("Enter");
                await page.waitForFunction(() => location.hash.includes("days=45"));
                // The address follows the state without an entry per keystroke.
                assert.equal(await page.evaluate(() => history.length), entries);
                return { url: await page.url(), figures: await shown(page), state: await ruleAndBold(page) };
            });
            assert.match(new URL(made.url).hash, /^#rule=[23]&(start|end)=\d{4}-\d\d-\d\d&days=45$/);
            await openAt(new URL(made.url).hash, async (page) => {
                assert.deepEqual(await shown(page), made.figures);
                assert.deepEqual(await ruleAndBold(page), made.state);
                assert.ok(made.state.bold.includes("700"), "the computed date is bold");
                assert.equal(await focusedId(page), "单选框3", "the start-up focus");
                assert.equal(await page.evaluate(() => document.getElementById("notice").textContent), "");
            });
        });
    }

    it("opens a completion before the start as the same 出错！", async () => {
        await openAt("#rule=1&start=2026-12-13&end=2026-12-12", async (page) => {
            assert.deepEqual(await shown(page), {
                start: "2026-12-13",
                end: "2026-12-12",
                duration: "出错！",
                interval: "出错！",
            });
        });
    });
});

describe("a fragment that names no calculation", () => {
    const hostile = {
        "an unknown key": "#rule=2&start=2026-12-13&days=45&colour=red",
        "a date off the calendar": "#rule=3&end=0099-12-31&days=45",
        "a malformed date": "#rule=3&end=2026-13-01&days=45",
        "a duration not a number": "#rule=2&start=2026-12-13&days=4e5",
        "a rule that does not exist": "#rule=4&start=2026-12-13&end=2027-01-26",
        "broken percent-encoding": "#rule=2&start=2026-12-13&days=%E0%A4%A",
        // As a chat app may cut a link: a number stands before the cut.
        "a link cut inside an escape": "#rule=2&start=2026-12-13&days=45%2",
        // A megabyte, in decimal: Firefox takes no address over 1 MiB.
        "a megabyte": "#rule=2&start=2026-12-13&days=" + "4".repeat(1_000_000),
        "markup and script": "#rule=2&start=<img src=x onerror=window.injected=1><script>window.injected=2</script>",
    };
    let plain;

    // The page opened without a fragment, to compare with.
    before(async () => {
        plain = await withPage(shared, {}, async (page) => ({
            figures: await shown(page),
            state: await ruleAndBold(page),
            elements: await page.evaluate(() => document.body.getElementsByTagName("*").length),
        }));
    });

    for (const [name, fragment] of Object.entries(hostile)) {
        it(`opens the plain page with one line under the form: ${name}`, async () => {
            await openAt(fragment, async (page) => {
                assert.deepEqual(await shown(page), plain.figures);
                assert.deepEqual(await ruleAndBold(page), plain.state);
                const notice = await page.evaluate(() => {
                    const line = document.getElementById("notice");
                    return { text: line.textContent, children: line.children.length, shown: line.offsetHeight > 0 };
                });
                assert.deepEqual(notice, { text: unreadable, children: 0, shown: true });
                assert.equal(await page.evaluate(() => document.body.getElementsByTagName("*").length), plain.elements);
                assert.equal(await page.evaluate(() => window.injected ?? null), null);
                assert.equal(await focusedId(page), "单选框3");
            });
        });
    }
});

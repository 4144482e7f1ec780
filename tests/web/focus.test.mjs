// The window's keys on the page: the focus cycle, entered and left from the
// page around the form, the arrow keys on the rule buttons, a press on a
// rule's label against a click on its mark, and the start-up focus.
import assert from "node:assert/strict";
import { beforeEach, describe, it } from "node:test";
import { freshPage, sharedBrowser } from "./support/browser.mjs";
import { clickMark, controls, cycle, focusedId, rule1, rule2, surround } from "./support/form.mjs";

const shared = sharedBrowser();
let page;
beforeEach(async () => {
    page = await freshPage(shared);
});

const checkedRule = (page) => page.evaluate(() => document.querySelector("input[type=radio]:checked").id);

describe("the focus cycle", () => {
    it("starts on 单选框3 with rule 1 chosen", async () => {
        assert.equal(await focusedId(page), "单选框3");
        assert.equal(await checkedRule(page), "单选框1");
    });

    it("Tab from before the form enters at 单选框3, walks the window's order, one stop per date box, and leaves", async () => {
        await surround(page);
        await page.focus("#before");
        const visited = [];
        for (let step = 0; step <= cycle.length; ++step) {
            await page.keyboard.press("Tab");
            visited.push(await focusedId(page));
        }
        assert.deepEqual(visited, [...cycle, "after"]);
        assert.equal(await checkedRule(page), "单选框1", "no rule is chosen on the way");
    });

    it("Shift+Tab from after the form enters at 工期天数, walks it backwards and leaves", async () => {
        await surround(page);
        await page.focus("#after");
        const visited = [];
        for (let step = 0; step <= cycle.length; ++step) {
            await page.keyboard.press("Shift+Tab");
            visited.push(await focusedId(page));
        }
        assert.deepEqual(visited, [...[...cycle].reverse(), "before"]);
    });

    it("Left and Right move between a date box's own fields", async () => {
        const c = controls(page);
        await c.startDate.focus();
        const before = await c.startDate.inputValue();
        await page.keyboard.press("ArrowRight");
        await page.keyboard.press("ArrowUp");
        assert.equal(await focusedId(page), "日期框_开工日期");
        const after = await c.startDate.inputValue();
        assert.equal(after.slice(0, 4), before.slice(0, 4), "the year stays");
        assert.notEqual(after.slice(5, 7), before.slice(5, 7), "the month moved");
    });
});

describe("the arrow keys on a rule button", () => {
    const steps = [
        ["Down on 单选框1 wraps to rule 3", "单选框1", "ArrowDown", "单选框3"],
        ["Up on 单选框1 goes to rule 2", "单选框1", "ArrowUp", "单选框2"],
        ["Right on 单选框3 goes to rule 2", "单选框3", "ArrowRight", "单选框2"],
        ["Left on 单选框3 wraps to rule 1", "单选框3", "ArrowLeft", "单选框1"],
    ];
    for (const [name, from, key, to] of steps) {
        it(name, async () => {
            await page.focus(`[id="${from}"]`);
            await page.keyboard.press(key);
            assert.equal(await checkedRule(page), to);
            assert.equal(await focusedId(page), to);
            // The rule is chosen at once: rules 2 and 3 empty the day boxes.
            const emptied = (await controls(page).interval.inputValue()) === "";
            assert.equal(emptied, to !== "单选框1");
        });
    }
});

describe("a rule's label and its mark", () => {
    it("a press on the label chooses the rule and leaves the focus where it was", async () => {
        const c = controls(page);
        await c.interval.focus();
        await c.ruleLabel(rule1).click();
        assert.equal(await focusedId(page), "编辑框_间隔天数");
        await clickMark(c.rule(rule2));
        assert.equal(await focusedId(page), "编辑框_工期天数", "rule 2 gives the duration box the focus");
        await page.keyboard.type("007");
        // Rule 1 by its label: the focus stays, so no clean-up of 007.
        await c.ruleLabel(rule1).click();
        assert.equal(await focusedId(page), "编辑框_工期天数");
        assert.equal(await c.duration.inputValue(), "30");
        assert.deepEqual(await c.duration.evaluate((box) => [box.selectionStart, box.selectionEnd]), [0, 2]);
    });

    it("a click on the mark takes the focus to the button", async () => {
        const c = controls(page);
        await c.interval.focus();
        await clickMark(c.rule(rule1));
        assert.equal(await focusedId(page), "单选框1");
    });
});

// The three rules as a user drives them with the keyboard and the mouse,
// the error, the bold computed date and the colours.
import assert from "node:assert/strict";
import { beforeEach, describe, it } from "node:test";
import { freshPage, sharedBrowser, unlessEngineLacks } from "./support/browser.mjs";
import { addDays, clickMark, computedStyle, contrast, controls, paste, rule1, rule2, rule3, shown } from "./support/form.mjs";

const shared = sharedBrowser();
let page;
beforeEach(async () => {
    page = await freshPage(shared);
});

describe("the typical request", () => {
    it("opens on today and today + 29 under rule 1", async () => {
        const { start, end, duration, interval } = await shown(page);
        assert.equal(end, addDays(start, 29));
        assert.deepEqual([interval, duration], ["29", "30"]);
        assert.equal(await controls(page).rule(rule1).isChecked(), true);
        assert.equal(await controls(page).duration.getAttribute("readonly"), "");
        assert.equal(await controls(page).interval.getAttribute("readonly"), "");
    });

    it("rule 1: a changed date gives the interval and the duration at once", async () => {
        const c = controls(page);
        const before = await shown(page);
        await c.endDate.focus();
        // The year, month and day fields: ArrowRight twice reaches the day.
        await page.keyboard.press("ArrowRight");
        await page.keyboard.press("ArrowRight");
        await page.keyboard.press("ArrowUp");
        await page.waitForFunction(() => document.getElementById("编辑框_间隔天数").value !== "29");
        const after = await shown(page);
        assert.notEqual(after.end, before.end);
        const days = (Date.parse(after.end) - Date.parse(after.start)) / 86400000;
        assert.deepEqual([after.interval, after.duration], [String(days), String(days + 1)]);
    });

    it("rule 2: 4, 5 and Enter put the start + 44 into the completion date, bold", async () => {
        const c = controls(page);
        await clickMark(c.rule(rule2));
        assert.equal(await page.evaluate(() => document.activeElement.id), "编辑框_工期天数");
        assert.deepEqual([await c.duration.inputValue(), await c.interval.inputValue()], ["", ""]);
        await page.keyboard.type("4");
        assert.equal(await c.interval.inputValue(), "3");
        await page.keyboard.type("5");
        assert.equal(await c.interval.inputValue(), "44");
        await page.keyboard.press("Enter");
        const { start, end } = await shown(page);
        assert.equal(end, addDays(start, 44));
        assert.equal(await computedStyle(c.endDate, "fontWeight"), "700");
        assert.equal(await computedStyle(c.startDate, "fontWeight"), "400");
    });

    it("rule 3: a press on its label, 45 and Ctrl+Enter put the completion − 44 into the start date, bold", async () => {
        const c = controls(page);
        await c.ruleLabel(rule3).click();
        assert.equal(await c.rule(rule3).isChecked(), true);
        await page.keyboard.type("45");
        await page.keyboard.press("Control+Enter");
        const { start, end } = await shown(page);
        assert.equal(start, addDays(end, -44));
        assert.equal(await computedStyle(c.startDate, "fontWeight"), "700");
        // Back to rule 1: recomputed from the dates, nothing bold.
        await clickMark(c.rule(rule1));
        assert.deepEqual([await c.interval.inputValue(), await c.duration.inputValue()], ["44", "45"]);
        assert.equal(await computedStyle(c.startDate, "fontWeight"), "400");
    });
});

describe("errors and limits", () => {
    it("shows 出错！ in both day boxes for a completion before the start", async () => {
        const c = controls(page);
        const { start } = await shown(page);
        await c.endDate.fill(addDays(start, -1));
        await page.waitForFunction(() => document.getElementById("编辑框_工期天数").value === "出错！");
        assert.equal(await c.interval.inputValue(), "出错！");
    });

    it("refuses dates outside 0100-01-01 to 9999-12-31", async () => {
        const c = controls(page);
        for (const box of [c.startDate, c.endDate]) {
            assert.equal(await box.getAttribute("min"), "0100-01-01");
            assert.equal(await box.getAttribute("max"), "9999-12-31");
        }
        // A day typed before the range is not taken, and goes when the focus leaves.
        const before = await shown(page);
        await c.startDate.fill("0099-12-31");
        await c.duration.focus();
        assert.deepEqual(await shown(page), before);
        // Rule 2 with a duration that would pass 9999-12-31: the box keeps its date.
        await c.startDate.fill("9999-12-01");
        await clickMark(c.rule(rule2));
        await page.keyboard.type("100");
        const end = await c.endDate.inputValue();
        await page.keyboard.press("Enter");
        assert.equal(await c.endDate.inputValue(), end);
    });

    it("keeps a 100 kB paste whole", { skip: unlessEngineLacks("clipboard") }, async () => {
        const c = controls(page);
        await clickMark(c.rule(rule2));
        // Its number, 45, is what the calculator reads; the rest stays.
        const text = "45" + "天".repeat(50 * 1024);
        await paste(page, text);
        assert.equal(await c.duration.inputValue(), text);
        assert.equal(await c.interval.inputValue(), "44");
    });
});

describe("the look of the rules", () => {
    it("shows each rule in its colour, legible on the face colour", async () => {
        const c = controls(page);
        const cases = [
            ["rule 1", c.ruleLabel(rule1), (r, g, b) => r > 0 && g === 0 && b === 0],
            ["rule 2", c.ruleLabel(rule2), (r, g, b) => r === 0 && g === 0 && b > 0],
            ["rule 3", c.ruleLabel(rule3), (r, g, b) => r > 0 && r === b && g === 0],
            ["duration", c.duration, (r, g, b) => r > 0 && g === 0 && b === 0],
            ["interval", c.interval, (r, g, b) => r > 0 && r === g && g === b],
        ];
        for (const [name, control, hue] of cases) {
            const [r, g, b] = (await computedStyle(control, "color")).match(/\d+/g).map(Number);
            assert.ok(hue(r, g, b), `${name}: rgb(${r}, ${g}, ${b})`);
            assert.ok(contrast([r, g, b], [240, 240, 240]) >= 4.5, `${name} is legible`);
        }
    });

    it("paints the duration box white while it takes a duration", async () => {
        const c = controls(page);
        const face = await computedStyle(c.interval, "backgroundColor");
        assert.equal(await computedStyle(c.duration, "backgroundColor"), face);
        await clickMark(c.rule(rule2));
        assert.equal(await computedStyle(c.duration, "backgroundColor"), "rgb(255, 255, 255)");
        await clickMark(c.rule(rule1));
        assert.equal(await computedStyle(c.duration, "backgroundColor"), face);
    });
});

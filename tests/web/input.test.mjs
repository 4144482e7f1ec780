// The duration box under real key, paste and virtual-keyboard input: the
// integer filter, the minus keys and Enter.
import assert from "node:assert/strict";
import { beforeEach, describe, it } from "node:test";
import { openPage, sharedBrowser, unlessEngineLacks } from "./support/browser.mjs";
import { clickMark, compose, controls, focusedId, paste, rule1, rule2, typeVirtually } from "./support/form.mjs";

const shared = sharedBrowser();
let page;

// One page for the file: choosing rule 2 again empties both day boxes and
// puts the focus in the duration box, as at the start of each test.
beforeEach(async () => {
    if (!page) {
        const opened = await openPage(shared.browser, shared.server.url);
        page = opened.page;
        shared.close = opened.close;
    }
    await clickMark(controls(page).rule(rule2));
});

const caret = (page) => controls(page).duration.evaluate((box) => [box.selectionStart, box.selectionEnd]);

describe("the integer filter", () => {
    // What each way of input needs of the engine's automation.
    const [keys, devtools, clipboard] = [[], ["devtools"], ["clipboard"]];
    const cases = [
        ["typed letters are refused", keys, (p) => p.keyboard.type("4a5b"), "45", "44"],
        ["typed full-width digits are refused", keys, (p) => p.keyboard.type("４5"), "5", "4"],
        ["a virtual keyboard's letters are refused", devtools, (p) => typeVirtually(p, "4x5"), "45", "44"],
        ["a virtual keyboard's digits go in", devtools, (p) => typeVirtually(p, "45"), "45", "44"],
        ["an input method's text keeps its digits", devtools, (p) => compose(p, "4wu5", "4五5"), "45", "44"],
        ["an input method's text of no digit leaves nothing", devtools, (p) => compose(p, "wu", "五"), "", ""],
        ["a paste goes in whole", clipboard, (p) => paste(p, "12ab"), "12ab", "11"],
        ["a pasted minus is turned away", clipboard, (p) => paste(p, "-12"), "12", "11"],
    ];
    for (const [name, needs, input, text, interval] of cases) {
        it(name, { skip: unlessEngineLacks(...needs) }, async () => {
            await input(page);
            assert.equal(await controls(page).duration.inputValue(), text);
            assert.equal(await controls(page).interval.inputValue(), interval);
        });
    }

    it("cleans a pasted text when the focus leaves", { skip: unlessEngineLacks("clipboard") }, async () => {
        await paste(page, "007ab");
        await page.keyboard.press("Tab");
        assert.equal(await controls(page).duration.inputValue(), "7");
        assert.equal(await controls(page).interval.inputValue(), "6");
    });

    const underRule1 = [
        ["key", [], (p) => p.keyboard.type("5")],
        ["paste", ["clipboard"], (p) => paste(p, "7")],
    ];
    for (const [name, needs, input] of underRule1) {
        it(`lets no ${name} in under rule 1, where the box is read-only`, { skip: unlessEngineLacks(...needs) }, async () => {
            await clickMark(controls(page).rule(rule1));
            await controls(page).duration.focus();
            await input(page);
            assert.equal(await controls(page).duration.inputValue(), "30");
        });
    }
});

describe("the minus keys", () => {
    for (const [name, needs, press] of [
        ["main minus", [], (p) => p.keyboard.press("Minus")],
        ["keypad minus", [], (p) => p.keyboard.press("NumpadSubtract")],
        ["virtual keyboard's minus", ["devtools"], (p) => typeVirtually(p, "-")],
    ]) {
        it(`${name} between 4 and 5: 45 stays, the caret at the end`, { skip: unlessEngineLacks(...needs) }, async () => {
            await page.keyboard.type("45");
            await page.keyboard.press("ArrowLeft");
            await press(page);
            assert.equal(await controls(page).duration.inputValue(), "45");
            assert.deepEqual(await caret(page), [2, 2]);
            assert.equal(await controls(page).interval.inputValue(), "44");
        });
    }

    it("on an empty box shows the sign, and a digit after it is turned positive", async () => {
        await page.keyboard.press("Minus");
        assert.equal(await controls(page).duration.inputValue(), "-");
        await page.keyboard.type("5");
        assert.equal(await controls(page).duration.inputValue(), "5");
        assert.equal(await controls(page).interval.inputValue(), "4");
    });

    it("with Shift only sends the caret to the start", async () => {
        await page.keyboard.type("45");
        await page.keyboard.press("Shift+Minus");
        assert.equal(await controls(page).duration.inputValue(), "45");
        assert.deepEqual(await caret(page), [0, 0]);
    });
});

describe("Enter", () => {
    it("computes with the keypad's Enter and keeps the focus in the box", { skip: unlessEngineLacks("keypadEnter") }, async () => {
        const c = controls(page);
        await page.keyboard.type("2");
        const before = await c.endDate.inputValue();
        await page.keyboard.press("NumpadEnter");
        assert.notEqual(await c.endDate.inputValue(), before);
        assert.equal(await focusedId(page), "编辑框_工期天数");
    });

    it("does not submit the form or leave the page", async () => {
        await page.keyboard.type("2");
        const url = await page.url();
        await page.keyboard.press("Enter");
        await page.keyboard.press("Escape");
        assert.equal(await page.url(), url);
        assert.equal(await controls(page).duration.inputValue(), "2");
    });
});

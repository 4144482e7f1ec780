// The date boxes: the start-up day in the browser's own time zone, the
// 100 ms gate on a driven page clock, the long date in the description, and
// the edits that engines have handled differently.
import assert from "node:assert/strict";
import { beforeEach, describe, it } from "node:test";
import { freshPage, sharedBrowser, unlessEngineLacks, withPage } from "./support/browser.mjs";
import { addDays, clickMark, controls, focusedId, rule1, rule2, shown } from "./support/form.mjs";

const shared = sharedBrowser();

// The zone's day at an instant, as yyyy-mm-dd (from the parts: the order of
// a locale's numeric date differs between ICU versions).
function dayIn(timeZone, instant) {
    const format = new Intl.DateTimeFormat("en", { timeZone, year: "numeric", month: "2-digit", day: "2-digit" });
    const part = Object.fromEntries(format.formatToParts(instant).map(({ type, value }) => [type, value]));
    return `${part.year}-${part.month}-${part.day}`;
}

describe("the start-up day", () => {
    // Instants at which the zone's local day is not the UTC day.
    const zones = [
        ["Asia/Shanghai", "2026-12-11T20:00:00Z", "2026-12-12", "2026年12月12日 星期六"],
        ["America/Los_Angeles", "2026-12-12T02:00:00Z", "2026-12-11", "2026年12月11日 星期五"],
    ];
    for (const [timezoneId, instant, day, longDate] of zones) {
        it(`is the local day in ${timezoneId}`, { skip: unlessEngineLacks("clock") }, async () => {
            await withPage(shared, { timezoneId, clockTime: new Date(instant) }, async (page) => {
                const { start, end, interval, duration } = await shown(page);
                assert.deepEqual([start, end, interval, duration], [day, addDays(day, 29), "29", "30"]);
                const description = await controls(page).startDate.getAttribute("aria-description");
                assert.ok(description.startsWith(longDate), description);
            });
        });

        // Without a page clock: the zone's day now, whichever it is (the
        // test is repeated if the day turns while the page opens).
        it(`is the zone's day now in ${timezoneId}`, async () => {
            for (let tries = 0; tries < 2; ++tries) {
                const before = dayIn(timezoneId, new Date());
                const boxes = await withPage(shared, { timezoneId }, (page) => shown(page));
                if (dayIn(timezoneId, new Date()) === before) {
                    assert.deepEqual(Object.values(boxes), [before, addDays(before, 29), "30", "29"]);
                    return;
                }
            }
        });
    }
});

describe("the date change gate", { skip: unlessEngineLacks("clock") }, () => {
    // Two quick changes of the start date under rule 1: the first is
    // reported at once, the second is held back by the gate.
    async function twoQuickChanges(page) {
        await page.clock.pauseAt(new Date("2026-12-12T04:00:10Z"));
        await controls(page).startDate.focus();
        await page.keyboard.press("ArrowRight");
        await page.keyboard.press("ArrowRight");
        await page.keyboard.press("ArrowUp");
        await page.clock.runFor(1); // the change's queued report
        await page.keyboard.press("ArrowUp");
        await page.clock.runFor(1);
    }
    const at = { clockTime: new Date("2026-12-12T04:00:00Z") };

    it("reports a change held back once the gate has passed", async () => {
        await withPage(shared, at, async (page) => {
            await twoQuickChanges(page);
            assert.equal(await controls(page).interval.inputValue(), "28");
            await page.clock.runFor(150);
            assert.equal(await controls(page).interval.inputValue(), "27");
        });
    });

    it("reports it before a quick action, which then ends as after a pause", async () => {
        await withPage(shared, at, async (page) => {
            await twoQuickChanges(page);
            // No time passes: the press itself reports the held change.
            await controls(page).interval.click();
            assert.equal(await controls(page).interval.inputValue(), "27");
            assert.equal(await controls(page).duration.inputValue(), "28");
        });
    });
});

// What WebKit and Firefox have got wrong in date calculators elsewhere: early
// years, a field cleared on its own, a date typed field by field.
describe("the date boxes as a user edits them", () => {
    let page;
    beforeEach(async () => {
        page = await freshPage(shared);
    });

    // The day a box's long date (the core's text for the day it holds)
    // names, as yyyy-mm-dd.
    async function dayHeld(box) {
        const [year, month, day] = (await box.getAttribute("aria-description")).match(/^(\d+)年(\d+)月(\d+)日/).slice(1);
        return `${year.padStart(4, "0")}-${month.padStart(2, "0")}-${day.padStart(2, "0")}`;
    }

    // "0333年5月17日" for "0333-05-17", as the long date begins.
    const longDatePrefix = (day) => {
        const [year, month, date] = day.split("-");
        return `${year}年${Number(month)}月${Number(date)}日`;
    };

    // The figures once the 100 ms gate has let the last change through.
    const settled = (page, interval) =>
        page.waitForFunction((expected) => document.getElementById("编辑框_间隔天数").value === expected, interval);

    it("early years and the Gregorian reform: rule 2 puts the core's day in the box", async () => {
        const c = controls(page);
        for (const start of ["0100-01-01", "0333-05-17", "1582-09-20", "1582-10-04", "1582-10-15"]) {
            await clickMark(c.rule(rule1));
            await c.startDate.fill(start);
            await page.waitForFunction(
                (expected) => document.getElementById("日期框_开工日期").getAttribute("aria-description").startsWith(expected),
                longDatePrefix(start),
            );
            await clickMark(c.rule(rule2));
            await page.keyboard.type("30");
            await page.keyboard.press("Enter");
            assert.equal(await c.endDate.inputValue(), addDays(start, 29), `from ${start}`);
            assert.equal(await dayHeld(c.endDate), addDays(start, 29), `from ${start}`);
            assert.equal(await c.startDate.inputValue(), start);
        }
    });

    it("a field cleared by the user leaves the box empty but the day held, shown again when the focus leaves", async () => {
        const c = controls(page);
        const before = await shown(page);
        await c.startDate.focus();
        await page.keyboard.press("Backspace");
        assert.equal(await c.startDate.inputValue(), "", "the browser reports no date while a field is empty");
        await new Promise((resume) => setTimeout(resume, 200));
        assert.deepEqual([await c.interval.inputValue(), await c.duration.inputValue()], [before.interval, before.duration]);
        await page.keyboard.press("Tab");
        assert.equal(await focusedId(page), "日期框_竣工日期");
        assert.equal(await c.startDate.inputValue(), before.start);
        assert.equal(await dayHeld(c.startDate), before.start);
    });

    it("a date typed field by field, with the separators, is taken whole", async () => {
        const c = controls(page);
        const { start } = await shown(page);
        const end = addDays(start, 1000);
        await c.endDate.focus();
        await page.keyboard.type(end);
        await settled(page, "1000");
        assert.equal(await c.endDate.inputValue(), end);
        assert.equal(await dayHeld(c.endDate), end);
        assert.equal(await c.duration.inputValue(), "1001");
    });
});

// The date boxes: the start-up day in the browser's own time zone, the
// 100 ms gate on a driven page clock, and the long date in the description.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { sharedBrowser, withPage } from "./support/browser.mjs";
import { addDays, controls, shown } from "./support/form.mjs";

const shared = sharedBrowser();

describe("the start-up day", () => {
    // Instants at which the zone's local day is not the UTC day.
    const zones = [
        ["Asia/Shanghai", "2026-12-11T20:00:00Z", "2026-12-12", "2026年12月12日 星期六"],
        ["America/Los_Angeles", "2026-12-12T02:00:00Z", "2026-12-11", "2026年12月11日 星期五"],
    ];
    for (const [timezoneId, instant, day, longDate] of zones) {
        it(`is the local day in ${timezoneId}`, async () => {
            await withPage(shared, { timezoneId, clockTime: new Date(instant) }, async (page) => {
                const { start, end, interval, duration } = await shown(page);
                assert.deepEqual([start, end, interval, duration], [day, addDays(day, 29), "29", "30"]);
                const description = await controls(page).startDate.getAttribute("aria-description");
                assert.ok(description.startsWith(longDate), description);
            });
        });
    }
});

describe("the date change gate", () => {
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

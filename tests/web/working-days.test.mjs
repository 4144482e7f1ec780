// The working days among the result's days: a line under the form, the
// duration box's description and the printed copy carry them; nothing
// while the form shows no result. Counts from the 2026 notice (10-01 to
// 10-07 off); 2099 and 2100, far past the calendar's years, weekends only.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { openPage, phoneViewport, sharedBrowser, unlessEngineLacks } from "./support/browser.mjs";
import { clickMark, controls, rule2 } from "./support/form.mjs";

const shared = sharedBrowser();
const nationalDay = "#rule=1&start=2026-09-28&end=2026-10-09";

async function openAt(fragment, body, options = {}) {
    const { page, close } = await openPage(shared.browser, shared.server.url + fragment, options);
    try {
        await body(page);
    } finally {
        await close();
    }
}

const line = (page) => page.locator("#workdays");
const lineShows = (page, text) =>
    page.waitForFunction((expected) => document.getElementById("workdays").textContent === expected, text);

describe("the working days", () => {
    it("stand under the form, in the duration's description and in the printed copy", async () => {
        await openAt(nationalDay, async (page) => {
            assert.equal(await line(page).textContent(), "工期 12 天，其中工作日 5 天");
            assert.ok(await line(page).isVisible());
            assert.equal(await line(page).getAttribute("role"), "status");
            const description = await controls(page).duration.getAttribute("aria-description");
            assert.ok(description.endsWith("= 12 天\n其中工作日 5 天"), description);
            const printout = await page.evaluate(() =>
                [...document.querySelectorAll("#printout dt")].map((term) => `${term.textContent}=${term.nextElementSibling.textContent}`),
            );
            assert.ok(printout.includes("其中工作日=5 天"), printout.join(" "));
        });
    });

    it("say so where the span reaches a year the calendar does not cover", async () => {
        await openAt("#rule=2&start=2099-12-28&days=12", async (page) => {
            assert.equal(
                await line(page).textContent(),
                "工期 12 天，其中工作日 10 天（2099—2100 年的节假日安排尚未收录：只扣除了周末）",
            );
        });
    });

    it("go under 出错！ and while a figure is typed, and follow the figures", async () => {
        await openAt(nationalDay, async (page) => {
            const c = controls(page);
            await c.endDate.fill("2026-09-27");
            await page.waitForFunction(() => document.getElementById("编辑框_工期天数").value === "出错！");
            await lineShows(page, "");
            assert.equal(await line(page).isVisible(), false);
            await c.endDate.fill("2026-10-10");  // a make-up Saturday: one working day more
            await lineShows(page, "工期 13 天，其中工作日 6 天");
            assert.ok(await line(page).isVisible());
            await clickMark(c.rule(rule2));
            await page.keyboard.type("5");
            assert.equal(await line(page).isVisible(), false);
            assert.ok(!(await c.duration.getAttribute("aria-description")).includes("工作日"));
            await page.keyboard.press("Enter");
            await lineShows(page, "工期 5 天，其中工作日 3 天");  // 09-28 to 10-02
        });
    });

    it("are followed by the span's holidays, which go with them", async () => {
        const holidays = (page) => page.locator("#span-holidays");
        await openAt("#rule=1&start=2026-09-28&end=2026-10-12", async (page) => {
            assert.equal(await holidays(page).textContent(), "节假日：国庆节 10月1日至7日放假；10月10日（星期六）上班");
            assert.ok(await holidays(page).isVisible());
            assert.equal(await holidays(page).evaluate((element) => element.previousElementSibling.id), "workdays");
            const c = controls(page);
            await c.endDate.fill("2026-09-27");
            await lineShows(page, "");
            assert.equal(await holidays(page).isVisible(), false, "hidden under 出错！");
            await c.endDate.fill("2026-10-09");  // the make-up Saturday left out
            await lineShows(page, "工期 12 天，其中工作日 5 天");
            assert.equal(await holidays(page).textContent(), "节假日：国庆节 10月1日至7日放假");
        });
    });

    it("flow in the phone's column under the form", { skip: unlessEngineLacks("narrow") }, async () => {
        await openAt(
            nationalDay,
            async (page) => {
                const [form, workdays] = await page.evaluate(() =>
                    ["window", "workdays"].map((id) => document.getElementById(id).getBoundingClientRect().toJSON()),
                );
                assert.ok(workdays.top >= form.bottom, `${workdays.top} under ${form.bottom}`);
                assert.ok(workdays.left >= form.left && workdays.right <= form.right + 8, "inside the column");
                assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("workdays")).fontSize), "16px");
            },
            { viewport: phoneViewport, touch: true },
        );
    });
});

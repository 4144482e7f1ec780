// 期限计算 under the form: the last day of a period counted from a day, in
// 日历天 or 工作日, computed as it is typed, carried by the link.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { describe, it } from "node:test";
import { openPage, phoneViewport, sharedBrowser, unlessEngineLacks, withPage } from "./support/browser.mjs";
import { controls, focusedId, shown } from "./support/form.mjs";

const shared = sharedBrowser();

const section = (page) => ({
    from: page.getByRole("textbox", { name: "起算日" }),
    count: page.getByRole("textbox", { name: "天数" }),
    unit: (name) => page.getByRole("radio", { name }),
    unitLabel: (name) => page.locator("#period-unit label", { hasText: name }),
});

// What the section shows: its fields and its result, one line each.
async function periodShown(page) {
    const s = section(page);
    return {
        from: await s.from.inputValue(),
        count: await s.count.inputValue(),
        workdays: await s.unit("工作日").isChecked(),
        lines: await page.evaluate(() => {
            const result = document.getElementById("period-result");
            return result.textContent === "" ? [] : result.textContent.split("\n");
        }),
    };
}

const linesNow = (page) => periodShown(page).then((shownNow) => shownNow.lines);

// The result once it holds part: the section computes on each input event.
function waitForLines(page, part) {
    return page.waitForFunction((text) => document.getElementById("period-result").textContent.includes(text), part);
}

const openAt = (fragment, body) => withPage(shared, { fragment }, body);

const extendedUnlessAgreed = "；法律另有规定或者当事人另有约定的除外。";

describe("a period from a link", () => {
    it("opens in 工作日 alone, the calculator in its start-up state", async () => {
        const plain = await withPage(shared, {}, (page) => shown(page));
        await openAt("#from=2026-09-30&n=5&unit=workday", async (page) => {
            assert.deepEqual(await periodShown(page), {
                from: "2026-09-30",
                count: "5",
                workdays: true,
                lines: ["2026年9月30日（星期三）之后第 5 个工作日（起算日不计入）：2026年10月13日（星期二）。"],
            });
            assert.deepEqual(await shown(page), plain);
            // Which years the counts rest on, so a year not yet published is no surprise.
            assert.match(await page.evaluate(() => document.getElementById("period-coverage").textContent),
                         /^工作日按国务院办公厅每年发布的节假日安排计算，已收录 2004—20\d\d 年。$/);
            assert.equal(await page.evaluate(() => document.getElementById("notice").textContent), "");
            assert.equal(await focusedId(page), "单选框3", "the start-up focus");
            // The address is written back whole, the period's keys after the calculation's.
            assert.match(await page.evaluate(() => location.hash), /^#rule=1&start=[-\d]+&end=[-\d]+&from=2026-09-30&n=5&unit=workday$/);
        });
    });

    it("opens in 日历天 beside a calculation, extended past a rest day", async () => {
        await openAt("#rule=2&start=2026-12-13&days=45&from=2026-09-30&n=5&unit=day", async (page) => {
            assert.deepEqual(await shown(page), { start: "2026-12-13", end: "2027-01-26", duration: "45", interval: "44" });
            assert.deepEqual(await periodShown(page), {
                from: "2026-09-30",
                count: "5",
                workdays: false,
                lines: [
                    "2026年9月30日（星期三）起 5 日（起算日不计入），期限最后一日为 2026年10月5日（星期一）。",
                    "该日是法定节假日（国庆节），依《民法典》第二百零三条，期限延至其后的第一个工作日 2026年10月8日（星期四）" +
                        extendedUnlessAgreed,
                ],
            });
        });
    });

    it("with a bad period opens nothing of it, and says the link could not be read", async () => {
        for (const fragment of ["#from=2026-09-30&n=5", "#from=2026-09-30&n=0&unit=day", "#from=2026-02-30&n=5&unit=day",
            "#rule=1&start=2026-12-13&end=2027-01-26&from=2026-09-30&n=5&unit=week"]) {
            await openAt(fragment, async (page) => {
                assert.equal(
                    await page.evaluate(() => document.getElementById("notice").textContent),
                    "这个链接无法读取，已按初始状态打开。",
                    fragment,
                );
                const { lines, count } = await periodShown(page);
                assert.deepEqual([lines, count], [[], ""], fragment);
            });
        }
    });

    it("made by the page opens the same result in a fresh page", async () => {
        const made = await withPage(shared, {}, async (page) => {
            const s = section(page);
            await s.from.fill("2025-12-31");
            await s.count.pressSequentially("1");
            await s.unitLabel("工作日").click();
            await page.waitForFunction(() => location.hash.endsWith("&from=2025-12-31&n=1&unit=workday"));
            return { hash: await page.evaluate(() => location.hash), period: await periodShown(page) };
        });
        assert.deepEqual(made.period.lines, ["2025年12月31日（星期三）之后第 1 个工作日（起算日不计入）：2026年1月4日（星期日）。"]);
        await openAt(made.hash, async (page) => {
            assert.deepEqual(await periodShown(page), made.period);
        });
    });
});

describe("分享 and the printout", () => {
    it("pass the period on after the calculation's sentence, with its link", async () => {
        await openAt("#rule=1&start=2026-12-13&end=2027-01-26&from=2026-05-04&n=5&unit=workday", async (page) => {
            await page.evaluate(() => {
                navigator.share = (data) => {
                    window.sharedData = data;
                    return Promise.resolve();
                };
            });
            await page.getByRole("button", { name: "分享" }).click();
            await page.waitForFunction(() => window.sharedData !== undefined);
            const data = await page.evaluate(() => window.sharedData);
            const period = "期限计算：2026年5月4日（星期一）之后第 5 个工作日（起算日不计入）：2026年5月11日（星期一）。";
            assert.match(data.text, /^开工日期 2026年12月13日.*间隔 44 天。期限计算：/);
            assert.ok(data.text.endsWith(period), data.text);
            assert.equal(new URL(data.url).hash, "#rule=1&start=2026-12-13&end=2027-01-26&from=2026-05-04&n=5&unit=workday");
            // The printout: the period under its caption, after the calculation's lines and before the day printed.
            const printout = () => page.evaluate(() => [...document.querySelectorAll("#printout dt, #printout dd")].map((e) => e.textContent));
            const lines = await printout();
            const at = lines.indexOf("期限计算");
            assert.ok(at > lines.indexOf("计算方法") && at < lines.indexOf("打印日期"), lines.join(" | "));
            assert.equal(lines[at + 1], period.slice("期限计算：".length));

            // Nothing computed, nothing passed on.
            await section(page).count.fill("");
            await page.waitForFunction(() => ![...document.querySelectorAll("#printout dt")].some((e) => e.textContent === "期限计算"));
        });
    });
});

describe("typing into 期限计算", () => {
    it("starts on the form's start date, computes as N is typed and as the unit changes", async () => {
        await withPage(shared, {}, async (page) => {
            const s = section(page);
            const { start } = await shown(page);
            assert.deepEqual(await periodShown(page), { from: start, count: "", workdays: false, lines: [] });
            const entries = await page.evaluate(() => history.length);

            // Years the calendar will not cover for long: the notes outlive its yearly updates.
            await s.from.fill("2099-12-13");
            await s.count.pressSequentially("6");
            await waitForLines(page, "12月19日");
            assert.deepEqual(await linesNow(page), [
                "2099年12月13日（星期日）起 6 日（起算日不计入），期限最后一日为 2099年12月19日（星期六）。",
                "该日是周末，依《民法典》第二百零三条，期限延至其后的第一个工作日 2099年12月21日（星期一）" + extendedUnlessAgreed,
                "2099 年的节假日安排尚未收录：只扣除了周末",
            ]);
            assert.ok((await page.evaluate(() => location.hash)).endsWith("&from=2099-12-13&n=6&unit=day"));

            // A second digit: 60 days.
            await page.keyboard.type("0");
            await waitForLines(page, " 60 日");
            assert.deepEqual(await linesNow(page), [
                "2099年12月13日（星期日）起 60 日（起算日不计入），期限最后一日为 2100年2月11日（星期四）。",
                "2100 年的节假日安排尚未收录：只扣除了周末",
            ]);

            await s.unitLabel("工作日").click();
            await waitForLines(page, "个工作日");
            assert.deepEqual(await linesNow(page), [
                "2099年12月13日（星期日）之后第 60 个工作日（起算日不计入）：2100年3月5日（星期五）。",
                "2099—2100 年的节假日安排尚未收录：只扣除了周末",
            ]);
            assert.ok((await page.evaluate(() => location.hash)).endsWith("&from=2099-12-13&n=60&unit=workday"));
            assert.equal(await page.evaluate(() => history.length), entries, "no history entry per keystroke");
            assert.equal(await s.count.isVisible(), true);
            assert.equal(await page.evaluate(() => document.getElementById("period-result").getAttribute("aria-live")), "polite");
        });
    });

    it("gives one clear line for each bad input, and leaves the period out of the link", async () => {
        await withPage(shared, {}, async (page) => {
            const s = section(page);
            await s.from.fill("2026-12-13");
            const cases = [
                ["4.5", "天数须为整数，如 28。"],
                ["28天", "天数须为整数，如 28。"],
                ["0", "天数至少为 1。"],
                ["-3", "天数至少为 1。"],
                ["9999999", "期限的最后一日在9999年12月31日之后，无法计算。"],
            ];
            for (const [typed, line] of cases) {
                await s.count.fill("");
                await s.count.pressSequentially(typed);
                await waitForLines(page, line);
                assert.deepEqual(await linesNow(page), [line], typed);
                assert.doesNotMatch(await page.evaluate(() => location.hash), /from=|n=|unit=/, typed);
            }
            await s.count.fill("5");
            await s.from.fill("");
            assert.deepEqual(await linesNow(page), ["请选择起算日。"]);
            await s.from.fill("9999-12-31");
            assert.deepEqual(await linesNow(page), ["期限的最后一日在9999年12月31日之后，无法计算。"]);
        });
    });

    it("comes after 分享 in the Tab order: 起算日, 天数, then the unit", async () => {
        await withPage(shared, {}, async (page) => {
            await page.focus("#share");
            const order = [];
            // A date box may take Tab between its own fields first; a link
            // may or may not take the focus, as the browser's settings say.
            for (let presses = 0; presses < 12 && order.at(-1) !== "period-unit-day"; presses++) {
                await page.keyboard.press("Tab");
                const id = await focusedId(page);
                if (order.at(-1) !== id) {
                    order.push(id);
                }
            }
            assert.deepEqual(order.filter((id) => id !== "guide"), ["period-from", "period-count", "period-unit-day"]);
        });
    });
});

describe("the section's layout", () => {
    it("flows in the phone's column under 分享 with 44-pixel targets", { skip: unlessEngineLacks("narrow") }, async () => {
        await withPage(shared, { viewport: phoneViewport, touch: true }, async (page) => {
            const boxes = await page.evaluate(() => {
                const box = (element) => element.getBoundingClientRect().toJSON();
                return {
                    share: box(document.getElementById("share")),
                    section: box(document.getElementById("period")),
                    targets: ["period-from", "period-count", "period-unit-day", "period-unit-workday"].map((id) => [
                        id,
                        box(document.getElementById(id)),
                    ]),
                    labels: [...document.querySelectorAll("#period-unit label")].map(box),
                    overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
                };
            });
            assert.ok(boxes.section.top >= boxes.share.bottom, "under 分享");
            assert.ok(boxes.section.left >= 0 && boxes.section.right <= phoneViewport.width, "inside the column");
            assert.equal(boxes.overflow, 0, "nothing wider than the screen");
            for (const [id, target] of boxes.targets) {
                assert.ok(target.height >= 44 && target.width >= 44, `${id}: ${target.width} x ${target.height}`);
                assert.ok(target.right <= phoneViewport.width, id);
            }
            for (const label of boxes.labels) {
                assert.ok(label.height >= 44, `a unit's label is ${label.height} tall`);
            }
        });
    });
});

// From node_modules, run in the page by the driver, as in accessibility.test.mjs.
const axeSource = await readFile(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

describe("axe-core", () => {
    for (const [name, options] of [
        ["desktop", {}],
        ["phone", { viewport: phoneViewport, touch: true }],
    ]) {
        it(`finds nothing in the section at ${name} width, with a result and with a bad input`, async () => {
            const { page, close } = await openPage(shared.browser, shared.server.url + "#from=2026-09-30&n=5&unit=day", options);
            try {
                for (const typed of [null, "abc"]) {
                    if (typed) {
                        await section(page).count.fill(typed);
                    }
                    await page.runScript(axeSource);
                    const results = await page.evaluate(() =>
                        axe.run(document, { rules: { "target-size": { enabled: true } } }),
                    );
                    const found = results.violations.flatMap((violation) =>
                        violation.nodes.map((node) => `${violation.id} at ${node.target.join(" ")}: ${violation.help}`),
                    );
                    assert.deepEqual(found, [], typed ?? "with a result");
                }
            } finally {
                await close();
            }
        });
    }
});

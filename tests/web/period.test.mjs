// 期限计算 under the form: the last day of a period counted from a day, in
// 日历天, 工作日, 个月 or 年, forward or back, computed as it is typed, with
// the months it falls in; carried by the link. Holidays from the 2026
// notice as the committed table has them (春节 02-15 to 02-23 off, 02-14 and
// 02-28 worked; 国庆节 10-01 to 10-07 off, 10-10 worked).
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { describe, it } from "node:test";
import { openPage, phoneViewport, sharedBrowser, unlessEngineLacks, withPage } from "./support/browser.mjs";
import { controls, focusedId, shown } from "./support/form.mjs";

const shared = sharedBrowser();

const section = (page) => ({
    from: page.getByRole("textbox", { name: "起算日" }),
    count: page.getByRole("textbox", { name: "数量" }),
    unit: (name) => page.getByRole("radio", { name }),
    unitLabel: (name) => page.locator("#period-unit label", { hasText: name }),
    directionLabel: (name) => page.locator("#period-direction label", { hasText: name }),
});

const checkedChoice = (page, fieldset) =>
    page.evaluate((id) => document.querySelector(`#${id} input:checked`)?.parentElement.textContent ?? "", fieldset);

// What the section shows: its fields and its result, one line each.
async function periodShown(page) {
    const s = section(page);
    return {
        from: await s.from.inputValue(),
        count: await s.count.inputValue(),
        unit: await checkedChoice(page, "period-unit"),
        direction: await checkedChoice(page, "period-direction"),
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

const gridCount = (page) => page.evaluate(() => document.querySelectorAll("#period-grids table").length);

const extendedUnlessAgreed = "；法律另有规定或者当事人另有约定的除外。";

describe("a period from a link", () => {
    it("opens in 工作日 alone, the calculator in its start-up state", async () => {
        const plain = await withPage(shared, {}, (page) => shown(page));
        await openAt("#from=2026-09-30&n=5&unit=workday", async (page) => {
            assert.deepEqual(await periodShown(page), {
                from: "2026-09-30",
                count: "5",
                unit: "工作日",
                direction: "之后",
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
                unit: "日历天",
                direction: "之后",
                lines: [
                    "2026年9月30日（星期三）起 5 日（起算日不计入），期限最后一日为 2026年10月5日（星期一）。",
                    "该日是法定节假日（国庆节），依《民法典》第二百零三条，期限延至其后的第一个工作日 2026年10月8日（星期四）" +
                        extendedUnlessAgreed,
                ],
            });
        });
    });

    it("opens in 个月 and 年, and counted back, with the fields as the link says", async () => {
        const cases = [
            // No 2月31日: the month's last day, a make-up Saturday, so no extension.
            ["#from=2026-01-31&n=1&unit=month", "个月", "之后", "2026年2月没有31日，取该月最后一日，期限最后一日为 2026年2月28日（星期六）。"],
            ["#from=2025-02-28&n=1&unit=year", "年", "之后", "期限最后一日为 2026年2月28日（星期六）。"],
            ["#from=2026-10-12&n=1&unit=month&dir=before", "个月", "之前", "最迟一日为 2026年9月12日（星期六）。"],
            ["#from=2026-10-09&n=3&unit=workday&dir=before", "工作日", "之前", "之前第 3 个工作日（向前倒数，起算日不计入）：2026年9月29日（星期二）。"],
        ];
        for (const [fragment, unit, direction, part] of cases) {
            await openAt(fragment, async (page) => {
                const shownNow = await periodShown(page);
                assert.deepEqual([shownNow.unit, shownNow.direction], [unit, direction], fragment);
                assert.ok(shownNow.lines[0].includes(part), `${fragment}: ${shownNow.lines[0]}`);
                // Written back as it came, after the calculation's keys.
                assert.ok((await page.evaluate(() => location.hash)).endsWith("&" + fragment.slice(1)), fragment);
            });
        }
    });

    it("with a bad period opens nothing of it, and says the link could not be read", async () => {
        for (const fragment of ["#from=2026-09-30&n=5", "#from=2026-09-30&n=0&unit=day", "#from=2026-02-30&n=5&unit=day",
            "#rule=1&start=2026-12-13&end=2027-01-26&from=2026-09-30&n=5&unit=week", "#from=2026-09-30&n=5&unit=day&dir=back"]) {
            await openAt(fragment, async (page) => {
                assert.equal(
                    await page.evaluate(() => document.getElementById("notice").textContent),
                    "这个链接无法读取，已按初始状态打开。",
                    fragment,
                );
                const { lines, count } = await periodShown(page);
                assert.deepEqual([lines, count], [[], ""], fragment);
                assert.equal(await gridCount(page), 0, fragment);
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

describe("a period in 个月 counted back, made by the page", () => {
    it("opens the same result and months in a fresh page", async () => {
        const grids = (page) => page.evaluate(() => document.getElementById("period-grids").textContent);
        const made = await withPage(shared, {}, async (page) => {
            const s = section(page);
            await s.from.fill("2026-10-12");
            await s.count.pressSequentially("1");
            await s.unitLabel("个月").click();
            await s.directionLabel("之前").click();
            await page.waitForFunction(() => location.hash.endsWith("&from=2026-10-12&n=1&unit=month&dir=before"));
            return { hash: await page.evaluate(() => location.hash), period: await periodShown(page), grids: await grids(page) };
        });
        assert.ok(made.grids.includes("最迟一日"), made.grids);
        await openAt(made.hash, async (page) => {
            assert.deepEqual(await periodShown(page), made.period);
            assert.equal(await grids(page), made.grids);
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
            assert.deepEqual(await periodShown(page), { from: start, count: "", unit: "日历天", direction: "之后", lines: [] });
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

    it("counts in the unit and the direction chosen, and the link follows", async () => {
        await withPage(shared, {}, async (page) => {
            const s = section(page);
            await s.from.fill("2026-09-01");
            await s.count.pressSequentially("1");
            const cases = [
                ["工作日", "之后", "2026年9月1日（星期二）之后第 1 个工作日（起算日不计入）：2026年9月2日（星期三）。", "&unit=workday"],
                // 10-01 is a day off of 国庆节: extended past the holiday.
                ["个月", "之后", "期限最后一日为 2026年10月1日（星期四）。", "&unit=month"],
                ["年", "之后", "期限最后一日为 2027年9月1日（星期三）。", "&unit=year"],
                ["年", "之前", "最迟一日为 2025年9月1日（星期一）。", "&unit=year&dir=before"],
                ["日历天", "之前", "2026年9月1日（星期二）之前 1 日（向前倒数，起算日不计入），最迟一日为 2026年8月31日（星期一）。", "&unit=day&dir=before"],
                ["日历天", "之后", "2026年9月1日（星期二）起 1 日（起算日不计入），期限最后一日为 2026年9月2日（星期三）。", "&unit=day"],
            ];
            for (const [unit, direction, part, linkEnd] of cases) {
                await s.unitLabel(unit).click();
                await s.directionLabel(direction).click();
                await waitForLines(page, part);
                const shownNow = await periodShown(page);
                assert.deepEqual([shownNow.unit, shownNow.direction], [unit, direction]);
                assert.ok(shownNow.lines[0].includes(part), `${unit} ${direction}: ${shownNow.lines[0]}`);
                assert.ok((await page.evaluate(() => location.hash)).endsWith("&from=2026-09-01&n=1" + linkEnd), `${unit} ${direction}`);
            }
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

    it("comes after 分享 in the Tab order: 起算日, 数量, the unit, then the direction", async () => {
        await withPage(shared, {}, async (page) => {
            await page.focus("#share");
            const order = [];
            // A date box may take Tab between its own fields first; a link
            // may or may not take the focus, as the browser's settings say.
            for (let presses = 0; presses < 12 && order.at(-1) !== "period-direction-after"; presses++) {
                await page.keyboard.press("Tab");
                const id = await focusedId(page);
                if (order.at(-1) !== id) {
                    order.push(id);
                }
            }
            assert.deepEqual(order.filter((id) => id !== "guide"), ["period-from", "period-count", "period-unit-day", "period-direction-after"]);
        });
    });
});

// Each month table as seen and as read: a part inside aria-hidden is seen
// only, the rest is what a screen reader reads.
function monthTables(page) {
    return page.evaluate(() => {
        const read = (element) => {
            const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
            let text = "";
            while (walker.nextNode()) {
                text += walker.currentNode.parentElement.closest("[aria-hidden='true']") ? "" : walker.currentNode.data;
            }
            return text;
        };
        const seen = (element) => element.querySelector("[aria-hidden='true']")?.textContent ?? "";
        return [...document.querySelectorAll("#period-grids table")].map((table) => ({
            caption: table.caption.textContent,
            heads: [...table.tHead.rows[0].cells].map((head) => [head.localName, head.scope, seen(head), read(head)]),
            days: [...table.tBodies[0].rows].map((row) =>
                [...row.cells].map((cell) => ({
                    seen: seen(cell),
                    read: read(cell),
                    weekend: cell.classList.contains("weekend"),
                    background: getComputedStyle(cell).backgroundColor,
                    outline: getComputedStyle(cell).outlineStyle,
                })),
            ),
        }));
    });
}

const cellOf = (table, seenStart) => table.days.flat().find((cell) => new RegExp(`^${seenStart}\\D`).test(cell.seen + " "));

describe("the months under the result", () => {
    it("are tables of the period's months: caption, weekdays read in full, each day's number, mark and words", async () => {
        await openAt("#from=2026-09-28&n=5&unit=day", async (page) => {
            const tables = await monthTables(page);
            assert.deepEqual(tables.map((table) => table.caption), ["2026年9月", "2026年10月"]);
            const october = tables[1];
            assert.deepEqual(october.heads, ["一", "二", "三", "四", "五", "六", "日"].map((head) => ["th", "col", head, "星期" + head]));
            // Every week a row of seven, the days in order after the blanks before the 1st (a Thursday).
            assert.ok(october.days.every((week) => week.length === 7));
            const cells = october.days.flat();
            assert.deepEqual(cells.slice(0, 3).map((cell) => cell.seen + cell.read), ["", "", ""]);
            assert.deepEqual(cells.slice(3).map((cell) => Number.parseInt(cell.seen, 10)).filter((day) => day), [...Array(31).keys()].map((i) => i + 1));
            const expected = [
                ["1", "1休国庆节", "10月1日，星期四，国庆节，休", false],
                ["3", "3休最后一日", "10月3日，星期六，国庆节，休，最后一日", true],
                ["8", "8延至", "10月8日，星期四，延至", false],
                // The make-up Saturday: a weekend day, shaded, and marked 班.
                ["10", "10班", "10月10日，星期六，班", true],
                ["12", "12", "10月12日，星期一", false],
            ];
            for (const [day, seen, read, weekend] of expected) {
                const cell = cellOf(october, day);
                assert.deepEqual([cell.seen, cell.read, cell.weekend], [seen, read, weekend], day);
            }
            // Shaded at weekends; a day the period turns on framed besides its words.
            assert.notEqual(cellOf(october, "10").background, cellOf(october, "12").background);
            assert.notEqual(cellOf(october, "8").outline, "none");
            assert.equal(cellOf(october, "9").outline, "none");
            assert.equal(cellOf(tables[0], "28").seen, "28起算日");
        });
    });

    it("mark 春节's days off and its make-up Saturday", async () => {
        await openAt("#from=2026-02-10&n=5&unit=day", async (page) => {
            const [february, ...more] = await monthTables(page);
            assert.equal(more.length, 0, "the period lies in one month");
            assert.equal(february.caption, "2026年2月");
            for (const [day, seen, read] of [
                ["10", "10起算日", "2月10日，星期二，起算日"],
                ["14", "14班", "2月14日，星期六，班"],
                ["15", "15休春节最后一日", "2月15日，星期日，春节，休，最后一日"],
                ["16", "16休", "2月16日，星期一，春节，休"],
                ["24", "24延至", "2月24日，星期二，延至"],
            ]) {
                const cell = cellOf(february, day);
                assert.deepEqual([cell.seen, cell.read], [seen, read], day);
            }
        });
    });

    it("are read by the browser with the core's labels", { skip: unlessEngineLacks("devtools") }, async () => {
        await openAt("#from=2026-09-28&n=5&unit=day", async (page) => {
            const session = await page.backend.cdpSession();
            try {
                const { root } = await session.send("DOM.getDocument", { depth: 0 });
                const named = async (role, accessibleName) =>
                    (await session.send("Accessibility.queryAXTree", { nodeId: root.nodeId, role, accessibleName })).nodes.length;
                for (const label of ["10月10日，星期六，班", "10月1日，星期四，国庆节，休", "10月3日，星期六，国庆节，休，最后一日", "9月28日，星期一，起算日"]) {
                    assert.equal(await named("cell", label), 1, label);
                }
                assert.equal(await named("columnheader", "星期六"), 2, "one head a table");
                assert.equal(await named("cell", "10"), 0, "the number alone is not the cell's name");
            } finally {
                await session.detach();
            }
        });
    });

    it("show nothing while no period is computed, and come back with one", async () => {
        await openAt("#from=2026-09-28&n=5&unit=day", async (page) => {
            const s = section(page);
            await s.count.fill("abc");
            await waitForLines(page, "整数");
            assert.equal(await gridCount(page), 0);
            await s.count.fill("");
            assert.equal(await gridCount(page), 0);
            await s.count.fill("5");
            await waitForLines(page, "延至");
            assert.equal(await gridCount(page), 2);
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
                    targets: [
                        "period-from",
                        "period-count",
                        ...["day", "workday", "month", "year"].map((unit) => `period-unit-${unit}`),
                        ...["after", "before"].map((direction) => `period-direction-${direction}`),
                    ].map((id) => [
                        id,
                        box(document.getElementById(id)),
                    ]),
                    labels: [...document.querySelectorAll(".period-choice label")].map(box),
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
                assert.ok(label.height >= 44, `a choice's label is ${label.height} tall`);
            }
        });
    });

    it("fits the months into a phone's width, their words as large as the page's", { skip: unlessEngineLacks("narrow") }, async () => {
        // The longest holiday name of the calendar, on the period's last day.
        await withPage(shared, { viewport: phoneViewport, touch: true, fragment: "#from=2015-08-31&n=3&unit=day" }, async (page) => {
            const measured = await page.evaluate(() => {
                const body = Number.parseFloat(getComputedStyle(document.getElementById("period-result")).fontSize);
                const seen = [...document.querySelectorAll("#period-grids caption, #period-grids [aria-hidden='true'] *, #period-grids th [aria-hidden='true']")];
                return {
                    tables: [...document.querySelectorAll("#period-grids table")].map((table) => table.getBoundingClientRect().toJSON()),
                    cells: [...document.querySelectorAll("#period-grids td")].map((cell) => [cell.getBoundingClientRect().right, cell.scrollWidth - cell.clientWidth]),
                    smallest: Math.min(...seen.map((element) => Number.parseFloat(getComputedStyle(element).fontSize))),
                    body,
                    overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
                    width: innerWidth,
                };
            });
            assert.equal(measured.tables.length, 2);
            assert.equal(measured.overflow, 0, "no horizontal scroll");
            for (const table of measured.tables) {
                assert.ok(table.left >= 0 && table.right <= measured.width, JSON.stringify(table));
            }
            for (const [right, spill] of measured.cells) {
                assert.ok(right <= measured.width && spill <= 0, `a day's cell ends at ${right}, ${spill} px past its box`);
            }
            assert.ok(measured.smallest >= measured.body && measured.body >= 16, `${measured.smallest} px in the grid, ${measured.body} px in the page`);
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
                assert.equal(await gridCount(page), 2, "the months are scanned with the rest");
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

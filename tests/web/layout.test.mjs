// The page's two layouts: the desktop window at its layout rectangles, and
// one column on a phone, driven by touch where the engine emulates it.
import assert from "node:assert/strict";
import { appendFile, readFile, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { describe, it } from "node:test";
import { desktopViewport, openPage, phoneViewport, sharedBrowser, unlessEngineLacks, withPage } from "./support/browser.mjs";
import { addDays, computedStyle, contrast, controls, cycle, rule1, rule2, rule3, surround, typeVirtually } from "./support/form.mjs";
import { withSiteCopy } from "./support/site-copy.mjs";

const shared = sharedBrowser();

const box = (locator) => locator.evaluate((element) => {
    const { x, y, width, height } = element.getBoundingClientRect();
    return { x, y, width, height };
});

describe("at desktop width", () => {
    // Layout rectangles relative to the window (the group's controls
    // relative to the group).
    const placements = [
        ["开工日期 box", "日期框_开工日期", null, [96, 14, 120, 32]],
        ["竣工日期 box", "日期框_竣工日期", null, [96, 67, 120, 32]],
        ["duration box", "编辑框_工期天数", null, [312, 9, 120, 40]],
        ["interval box", "编辑框_间隔天数", null, [312, 62, 120, 40]],
        ["rule group", "分组框1", null, [24, 107, 416, 107]],
        ["rule 1 button", "单选框1", "分组框1", [24, 21, 328, 24]],
        ["rule 3 label", "标签9", "分组框1", [43, 73, 277, 24]],
        ["duration caption", "标签6", null, [240, 16, 64, 24]],
    ];

    it("the form is the 471 x 276 client area on whole pixels, each control at its rectangle", async () => {
        for (const width of [desktopViewport.width, 1025]) {
            await withPage(shared, { viewport: { width, height: 768 } }, async (page) => {
                const form = await box(page.locator("#window"));
                assert.deepEqual([form.width, form.height], [471, 276]);
                assert.ok(Number.isInteger(form.x) && Number.isInteger(form.y), `form at ${form.x}, ${form.y}`);
                for (const [name, id, parent, [left, top, w, h]] of placements) {
                    const origin = parent ? await box(page.locator(`[id="${parent}"]`)) : form;
                    const placed = await box(page.locator(`[id="${id}"]`));
                    assert.deepEqual(
                        [placed.x - origin.x, placed.y - origin.y, placed.width, placed.height],
                        [left, top, w, h],
                        name
                    );
                }
            });
        }
    });

    // The module is compiled and started in the page's deferred scripts, so
    // that DOMContentLoaded and the browser's first frame find the dates and
    // figures in place. A copy of the loader notes the form as the loader
    // leaves it: a start-up left to a later task (the module compiled
    // asynchronously) leaves it busy and empty.
    it("has started the calculator when its loader script returns, before the first frame", async () => {
        await withSiteCopy(async ({ folder, url }) => {
            await appendFile(
                join(folder, "quendal.js"),
                `\nglobalThis.formAfterLoader = [document.getElementById("window").hasAttribute("aria-busy"),
                    document.getElementById("编辑框_工期天数").value];\n`
            );
            const { page, close } = await openPage(shared.browser, url);
            try {
                assert.deepEqual(await page.evaluate(() => globalThis.formAfterLoader), [false, "30"]);
            } finally {
                await close();
            }
        });
    });

    // The page's first frame waits for the module and the loader (their
    // blocking="render"): a script put first in a copy of the page notes the
    // form at the first animation frame, before anything is painted.
    it("paints its first frame with the dates and figures", { skip: unlessEngineLacks("renderBlocking") }, async () => {
        await withSiteCopy(async ({ folder, url }) => {
            await writeFile(
                join(folder, "note-first-frame.js"),
                `requestAnimationFrame(() => {
                    globalThis.formAtFirstFrame = [document.getElementById("window")?.hasAttribute("aria-busy"),
                        document.getElementById("编辑框_工期天数")?.value];
                });`
            );
            const index = join(folder, "index.html");
            await writeFile(index, (await readFile(index, "utf8")).replace("<head>", '<head>\n<script src="note-first-frame.js"></script>'));
            const { page, close } = await openPage(shared.browser, url);
            try {
                assert.deepEqual(await page.evaluate(() => globalThis.formAtFirstFrame), [false, "30"]);
            } finally {
                await close();
            }
        });
    });

    it("the title stands above the form", async () => {
        await withPage(shared, {}, async (page) => {
            assert.equal(await page.title(), "Quendal1.0-By:Qorv kelm31");
            const title = page.getByRole("heading", { level: 1 });
            assert.equal(await title.textContent(), "Quendal1.0-By:Qorv kelm31");
            assert.ok((await box(title)).y < (await box(page.locator("#window"))).y);
        });
    });

    it("the page is light under a dark theme", { skip: unlessEngineLacks("media") }, async () => {
        await withPage(shared, { colorScheme: "dark" }, async (page) => {
            assert.equal(await computedStyle(page.locator("#window"), "backgroundColor"), "rgb(240, 240, 240)");
            assert.equal(await computedStyle(controls(page).startDate, "colorScheme"), "light");
        });
    });

    const left = (page) => page.locator('[id="标签10"]').evaluate((banner) => banner.offsetLeft);

    it("the banner is one element with only its text, moving left", { skip: unlessEngineLacks("clock") }, async () => {
        await withPage(shared, { clockTime: new Date("2026-12-12T04:00:00Z") }, async (page) => {
            await page.clock.runFor(1000);
            const banner = page.locator('[id="标签10"]');
            assert.equal(await banner.evaluate((element) => element.children.length), 0);
            assert.equal(await banner.textContent(), "修改开、竣工日期可计算工期及间隔天数");
            const first = await left(page);
            await page.clock.runFor(1000);
            // Two pixels a tick, ten ticks a second (one more when a tick
            // falls due at the first instant).
            assert.ok([20, 22].includes(first - (await left(page))));
        });
    });

    it("the banner is still under reduced motion", { skip: unlessEngineLacks("clock", "media") }, async () => {
        await withPage(shared, { reducedMotion: "reduce", clockTime: new Date("2026-12-12T04:00:00Z") }, async (page) => {
            await page.clock.runFor(1000);
            const first = await left(page);
            await page.clock.runFor(1000);
            assert.equal(await left(page), first);
            assert.equal(first, 0);
        });
    });

    it("hides the 计算 button for a mouse", async () => {
        await withPage(shared, {}, async (page) => {
            await controls(page).ruleLabel(rule2).click();
            assert.equal(await controls(page).compute.isVisible(), false);
        });
    });
});

// WebKit's MiniBrowser is 447 pixels at the narrowest: still the phone's
// layout.
describe("on a phone, 360 x 740, by touch", () => {
    const phone = { viewport: phoneViewport, touch: true };

    it("shows one column without horizontal scroll, 44-pixel targets and 16-pixel text", async () => {
        await withPage(shared, phone, async (page) => {
            const c = controls(page);
            await c.ruleLabel(rule2).tap();
            // Against the width inside a scroll bar: a desktop engine shows one
            // beside a page taller than the screen.
            assert.equal(
                await page.evaluate(() => document.documentElement.scrollWidth),
                await page.evaluate(() => document.documentElement.clientWidth),
            );
            const targets = [
                ["start date", c.startDate],
                ["end date", c.endDate],
                ["duration", c.duration],
                ["interval", c.interval],
            ];
            for (const [name, target] of targets) {
                const { width, height } = await box(target);
                assert.ok(width >= 44 && height >= 44, `${name}: ${width} x ${height}`);
                assert.ok(parseFloat(await computedStyle(target, "fontSize")) >= 16, `${name}'s text`);
            }
            for (const rule of [rule1, rule2, rule3]) {
                const mark = await box(c.rule(rule));
                const row = await box(c.ruleLabel(rule));
                assert.ok(mark.width >= 44 && mark.height >= 44, `${rule}: ${mark.width} x ${mark.height}`);
                assert.ok(row.height >= 44, `${rule}'s row`);
            }
            // Reading order, top to bottom: dates, figures, rules.
            const tops = [];
            for (const target of [c.startDate, c.endDate, c.duration, c.interval, c.rule(rule1)]) {
                tops.push((await box(target)).y);
            }
            assert.deepEqual(tops, [...tops].sort((a, b) => a - b));
        });
    });

    it("places no control over another", async () => {
        await withPage(shared, phone, async (page) => {
            await controls(page).ruleLabel(rule3).tap();
            const overlaps = await page.evaluate(() => {
                const shown = [...document.querySelectorAll("#window .control, #compute")]
                    .filter((element) => element.id !== "标签10" && element.tagName !== "FIELDSET")
                    .map((element) => [element.id, element.getBoundingClientRect()])
                    .filter(([, r]) => r.width > 0);
                // A rule button's strip lies under its own label, as on the
                // desktop, with its mark's 44-pixel column left clear.
                const strip = (a, ra, b, rb) => {
                    const button = document.getElementById(a);
                    return button.type === "radio" && [...button.labels].some((label) => label.id === b) && rb.left >= ra.left + 44;
                };
                const found = [];
                for (const [a, ra] of shown) {
                    for (const [b, rb] of shown) {
                        const apart = ra.right <= rb.left || rb.right <= ra.left || ra.bottom <= rb.top || rb.bottom <= ra.top;
                        if (a < b && !apart && !strip(a, ra, b, rb) && !strip(b, rb, a, ra)) {
                            found.push(`${a}/${b}`);
                        }
                    }
                }
                return found;
            });
            assert.deepEqual(overlaps, []);
        });
    });

    it("shows 计算 under rule 2 as a 44-pixel target with 16-pixel text", { skip: unlessEngineLacks("touch") }, async () => {
        await withPage(shared, phone, async (page) => {
            const c = controls(page);
            await c.ruleLabel(rule2).tap();
            const { width, height } = await box(c.compute);
            assert.ok(width >= 44 && height >= 44, `${width} x ${height}`);
            assert.ok(parseFloat(await computedStyle(c.compute, "fontSize")) >= 16);
        });
    });

    it("has no horizontal scroll at 320 pixels either", { skip: unlessEngineLacks("narrow") }, async () => {
        await withPage(shared, { viewport: { width: 320, height: 640 }, touch: true }, async (page) => {
            // Against the width inside a scroll bar, as above.
            const { scrollWidth, clientWidth } = await page.evaluate(() => ({
                scrollWidth: document.documentElement.scrollWidth,
                clientWidth: document.documentElement.clientWidth,
            }));
            assert.equal(scrollWidth, clientWidth);
        });
    });

    it("a new user: rule 2, 45 on the virtual keyboard, 计算: the start + 44, bold", { skip: unlessEngineLacks("touch", "devtools") }, async () => {
        await withPage(shared, phone, async (page) => {
            const c = controls(page);
            assert.equal(await c.compute.isVisible(), false, "hidden under rule 1");
            await c.ruleLabel(rule2).tap();
            await c.duration.tap();
            await typeVirtually(page, "45");
            assert.equal(await c.compute.isVisible(), true);
            await c.compute.tap();
            const start = await c.startDate.inputValue();
            assert.equal(await c.endDate.inputValue(), addDays(start, 44));
            assert.equal(await computedStyle(c.endDate, "fontWeight"), "700");
            assert.equal(await page.evaluate(() => document.activeElement.id), "编辑框_工期天数");
        });
    });

    it("explains the focused control in a line under the form", { skip: unlessEngineLacks("touch") }, async () => {
        await withPage(shared, phone, async (page) => {
            const c = controls(page);
            await c.interval.tap();
            const line = page.locator("#explanation");
            assert.ok(await line.isVisible());
            assert.equal(await line.textContent(), await c.interval.getAttribute("aria-description"));
            assert.match(await line.textContent(), /= 29 天/);
        });
    });
});

// What the first paint and the keyboard show at both widths, in every engine.
describe("at both widths", () => {
    const widths = [
        ["desktop", { viewport: desktopViewport }],
        ["phone", { viewport: phoneViewport, touch: true }],
    ];

    // The focused control's ring: its style, width and colour, whether some
    // other control paints over it at the middle of each side, which other
    // elements of the form draw a ring too, and for a rule button whether
    // the ring holds its label's text (the mark is the button's own).
    const ring = (page) =>
        page.evaluate(() => {
            const focused = document.activeElement;
            const style = getComputedStyle(focused);
            const width = parseFloat(style.outlineWidth);
            const out = (style.outlineStyle === "none" ? 0 : parseFloat(style.outlineOffset)) + width / 2;
            const r = focused.getBoundingClientRect();
            const middles = [
                ["left", r.left - out, r.top + r.height / 2],
                ["right", r.right + out, r.top + r.height / 2],
                ["top", r.left + r.width / 2, r.top - out],
                ["bottom", r.left + r.width / 2, r.bottom + out],
            ];
            const covered = middles
                .filter(([, x, y]) => {
                    const hit = document.elementFromPoint(x, y);
                    return hit && !hit.contains(focused) && !focused.contains(hit);
                })
                .map(([side]) => side);
            const others = [...document.querySelectorAll("#window, #window *")]
                .filter((element) => element !== focused && getComputedStyle(element).outlineStyle !== "none")
                .map((element) => element.id || element.tagName);
            const outside = [...(focused.labels ?? [])]
                .filter((label) => {
                    const text = document.createRange();
                    text.selectNodeContents(label);
                    const t = text.getBoundingClientRect();
                    return t.left < r.left || t.right > r.right || t.top < r.top || t.bottom > r.bottom;
                })
                .map((label) => label.id);
            return { style: style.outlineStyle, width, colour: style.outlineColor, covered, others, outside };
        });

    for (const [name, options] of widths) {
        it(`shows one ring of 2 pixels or more, 3:1 on the face colour, round every control taken by Tab (${name})`, async () => {
            await withPage(shared, options, async (page) => {
                await surround(page);
                await page.focus("#before");
                for (const id of cycle) {
                    await page.keyboard.press("Tab");
                    const shown = await ring(page);
                    assert.equal(shown.style, "solid", id);
                    assert.ok(shown.width >= 2, `${id}: ${shown.width} px`);
                    const rgb = shown.colour.match(/\d+/g).slice(0, 3).map(Number);
                    assert.ok(contrast(rgb, [240, 240, 240]) >= 3, `${id}: ${shown.colour}`);
                    assert.deepEqual(shown.covered, [], `${id}: covered`);
                    // A rule button and its label are one control: one
                    // rectangle round both, no second one round the label.
                    assert.deepEqual(shown.others, [], `${id}: other rings`);
                    assert.deepEqual(shown.outside, [], `${id}: label outside the ring`);
                }
            });
        });

        it(`shows the banner's first message entering inside the form (${name})`, async () => {
            await withPage(shared, options, async (page) => {
                // As soon as the first step has written it, however long
                // a loaded machine takes to get there.
                await page.waitForFunction(() => document.getElementById("标签10").textContent !== "");
                const [text, left, formWidth] = await page.evaluate(() => {
                    const banner = document.getElementById("标签10");
                    return [banner.textContent, banner.offsetLeft, document.getElementById("window").clientWidth];
                });
                assert.equal(text, "修改开、竣工日期可计算工期及间隔天数");
                assert.ok(left < formWidth, `at ${left} of ${formWidth}`);
            });
        });
    }

    it("paints no placeholder before the module fills the form", async () => {
        const html = await (await fetch(shared.server.url)).text();
        const texts = [...html.matchAll(/>([^<]+)</g)].map((match) => match[1].trim()).filter(Boolean);
        assert.deepEqual(texts.filter((text) => text.includes("标签")), []);
        assert.match(html, /<p id="标签10"[^>]*><\/p>/);
    });
});

// 分享 under the form: the result's sentence and its link, through the
// browser's share sheet where there is one, else onto the clipboard with a
// line that says so.
import assert from "node:assert/strict";
import { beforeEach, describe, it } from "node:test";
import { freshPage, phoneViewport, sharedBrowser, unlessEngineLacks, withPage } from "./support/browser.mjs";
import { controls, focusedId, shown } from "./support/form.mjs";

const shared = sharedBrowser();
let page;
beforeEach(async () => {
    page = await freshPage(shared);
});

const shareButton = (page) => page.getByRole("button", { name: "分享", exact: true });
const notice = (page) => page.evaluate(() => document.getElementById("notice").textContent);

// What the start-up state (rule 1, the completion 29 days on) passes on.
async function expectedShare(page) {
    const { start, end } = await shown(page);
    const address = await page.evaluate(() => location.href.split("#")[0]);
    // The working days depend on today's date: their count is the working-days tests'.
    return {
        link: `${address}#rule=1&start=${start}&end=${end}`,
        figures: /工期 30 天（含开工、竣工当日），其中工作日 \d+ 天(（[^）]+）)?，间隔 29 天。$/,
    };
}

describe("分享", () => {
    it("comes after the form in the Tab order", async () => {
        await controls(page).duration.focus();
        await page.keyboard.press("Tab");
        assert.equal(await focusedId(page), "share");
    });

    it("copies the sentence and the link on a desktop and says so", { skip: unlessEngineLacks("clipboard") }, async () => {
        await page.backend.grantClipboard(new URL(await page.url()).origin);
        assert.equal(await page.evaluate(() => typeof navigator.share), "undefined", "a desktop browser has no share sheet");
        const { link, figures } = await expectedShare(page);
        await shareButton(page).click();
        await page.waitForFunction(() => document.getElementById("notice").textContent !== "");
        assert.equal(await notice(page), "已复制结果和链接，可粘贴到消息或文件中。");
        const [sentence, copiedLink, ...rest] = (await page.evaluate(() => navigator.clipboard.readText())).split("\n");
        assert.match(sentence, /^开工日期 \d{4}年\d{1,2}月\d{1,2}日（星期.），竣工日期 /);
        assert.match(sentence, figures);
        assert.deepEqual([copiedLink, ...rest], [link]);
        assert.equal(await page.evaluate(() => document.getElementById("notice").getAttribute("aria-live")), "polite");
    });

    it("hands the sentence and the link to the browser's share sheet where there is one", async () => {
        // Only the browser's part is replaced: the sheet that would open.
        await page.evaluate(() => {
            navigator.share = (data) => {
                window.sharedData = data;
                return Promise.resolve();
            };
        });
        const { link, figures } = await expectedShare(page);
        await shareButton(page).click();
        await page.waitForFunction(() => window.sharedData !== undefined);
        const data = await page.evaluate(() => window.sharedData);
        assert.equal(data.url, link);
        assert.match(data.text, /^开工日期 .*竣工日期 /);
        assert.match(data.text, figures);
    });

    it("passes on the working days among the result's days", async () => {
        page = await freshPage(shared, { fragment: "#rule=1&start=2026-09-28&end=2026-10-09" });
        await page.evaluate(() => {
            navigator.share = (data) => {
                window.sharedData = data;
                return Promise.resolve();
            };
        });
        await shareButton(page).click();
        await page.waitForFunction(() => window.sharedData !== undefined);
        assert.equal(
            (await page.evaluate(() => window.sharedData)).text,
            "开工日期 2026年9月28日（星期一），竣工日期 2026年10月9日（星期五），" +
                "工期 12 天（含开工、竣工当日），其中工作日 5 天，间隔 11 天。",
        );
    });

    it("lies outside the window's area on a desktop", async () => {
        const [form, button] = await page.evaluate(() =>
            ["window", "share"].map((id) => document.getElementById(id).getBoundingClientRect().toJSON()),
        );
        assert.deepEqual([form.width, form.height], [471, 276]);
        assert.ok(button.top >= form.bottom, `${button.top} under ${form.bottom}`);
    });

    it("is 44 pixels tall in the column's flow at phone width", { skip: unlessEngineLacks("narrow") }, async () => {
        await withPage(shared, { viewport: phoneViewport }, async (phone) => {
            const [form, button] = await phone.evaluate(() =>
                ["window", "share"].map((id) => document.getElementById(id).getBoundingClientRect().toJSON()),
            );
            assert.equal(button.height, 44);
            assert.ok(button.top >= form.bottom, `${button.top} under ${form.bottom}`);
            assert.ok(button.left >= form.left && button.right <= form.right + 8, "inside the column");
        });
    });
});

// The printed page: one A4 sheet with the result in words and figures, the
// working days, the rule, the day and the link, without the window's banner
// or any button.
// Printed to PDF by Chromium and read back with poppler's pdftotext.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, it } from "node:test";
import { openPage, sharedBrowser, unlessEngineLacks } from "./support/browser.mjs";

const shared = sharedBrowser();
const a4 = { paperWidth: 210 / 25.4, paperHeight: 297 / 25.4 };
const withoutSpace = (text) => text.replace(/\s+/g, "");

async function printed(page) {
    const session = await page.backend.cdpSession();
    const { data } = await session.send("Page.printToPDF", { ...a4, preferCSSPageSize: true });
    await session.detach();
    const folder = mkdtempSync(join(tmpdir(), "quendal-print-"));
    try {
        const pdf = join(folder, "page.pdf");
        writeFileSync(pdf, Buffer.from(data, "base64"));
        const pages = Number(/^Pages:\s+(\d+)/m.exec(execFileSync("pdfinfo", [pdf], { encoding: "utf8" }))[1]);
        return { pages, text: execFileSync("pdftotext", ["-enc", "UTF-8", pdf, "-"], { encoding: "utf8" }) };
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

describe("printing", { skip: unlessEngineLacks("devtools") }, () => {
    it("gives one page holding the sentence, the figures, the working days, the rule, the day and the link; no banner, no button", async () => {
        // Years the calendar will not cover for long: the note outlives its yearly updates.
        const { page, close } = await openPage(shared.browser, shared.server.url + "#rule=2&start=2099-12-13&days=45");
        try {
            const { pages, text } = await printed(page);
            assert.equal(pages, 1);
            const flat = withoutSpace(text);
            for (const expected of [
                "Quendal",
                "开工日期2099年12月13日（星期日），竣工日期2100年1月26日（星期二），工期45天（含开工、竣工当日），" +
                    "其中工作日32天（2099—2100年的节假日安排尚未收录：只扣除了周末），间隔44天。",
                "工期天数45",
                "其中工作日32天（2099—2100年的节假日安排尚未收录：只扣除了周末）",
                "间隔天数44",
                "计算方法已知开工日期及工期天数，计算竣工日期及间隔天数",
                "打印日期",
                withoutSpace(`链接${shared.server.url}#rule=2&start=2099-12-13&days=45`),
            ]) {
                assert.ok(flat.includes(expected), `${expected} in:\n${text}`);
            }
            for (const absent of ["修改开、竣工日期", "分享"]) {
                assert.ok(!text.includes(absent), `${absent} in:\n${text}`);
            }
        } finally {
            await close();
        }
    });

    it("keeps a period's three months on the one page, after the printed lines, each day's label not printed twice", async () => {
        // 2025-12-31 + 31 days: a Saturday in January, extended into February.
        const fragment = "#rule=2&start=2099-12-13&days=45&from=2025-12-31&n=31&unit=day";
        const { page, close } = await openPage(shared.browser, shared.server.url + fragment);
        try {
            const { pages, text } = await printed(page);
            assert.equal(pages, 1);
            const flat = withoutSpace(text);
            const at = (part) => flat.indexOf(withoutSpace(part));
            for (const part of ["期限计算2025年12月31日（星期三）起31日", "2025年12月", "2026年1月", "2026年2月", "最后一日", "延至", "元旦"]) {
                assert.ok(at(part) >= 0, `${part} in:\n${text}`);
            }
            // The captions: the last "2025年12月", after the period's line and the link.
            assert.ok(flat.lastIndexOf("2025年12月") > at(`链接${shared.server.url}`), `the months after the printed lines:\n${text}`);
            assert.ok(!flat.includes("1月31日，星期六"), `a cell's label in:\n${text}`);
        } finally {
            await close();
        }
    });
});

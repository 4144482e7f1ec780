// The calculator's controls as a user and a screen reader find them: by
// role and exact accessible name.

export const rule1 = "已知开、竣工日期，计算工期及间隔天数";
export const rule2 = "已知开工日期及工期天数，计算竣工日期及间隔天数";
export const rule3 = "已知竣工日期及工期天数，计算开工日期及间隔天数";

export const controls = (page) => ({
    startDate: page.getByRole("textbox", { name: "开工日期", exact: true }),
    endDate: page.getByRole("textbox", { name: "竣工日期", exact: true }),
    duration: page.getByRole("textbox", { name: "工期天数", exact: true }),
    interval: page.getByRole("textbox", { name: "间隔天数", exact: true }),
    rule: (text) => page.getByRole("radio", { name: text, exact: true }),
    ruleLabel: (text) => page.locator("label", { hasText: text }),
    compute: page.getByRole("button", { name: "计算", exact: true }),
});

// A click on a rule button's mark, at the left edge of its strip: the
// middle of the strip lies under the rule's label.
export function clickMark(radio) {
    return radio.click({ position: { x: 8, y: 12 } });
}

// "2026-12-12" plus days, in calendar arithmetic (no time zone involved).
export function addDays(isoDay, days) {
    const [year, month, day] = isoDay.split("-").map(Number);
    const moved = new Date(Date.UTC(year, month - 1, day + days));
    return moved.toISOString().slice(0, 10);
}

// What each box shows, for one comparison.
export async function shown(page) {
    const c = controls(page);
    return {
        start: await c.startDate.inputValue(),
        end: await c.endDate.inputValue(),
        duration: await c.duration.inputValue(),
        interval: await c.interval.inputValue(),
    };
}

// The window's focus cycle, by id.
export const cycle = ["单选框3", "单选框2", "单选框1", "日期框_开工日期", "日期框_竣工日期", "编辑框_间隔天数", "编辑框_工期天数"];

// A focusable button just before the form and one just after it, as on a
// page that embeds the calculator among its own controls.
export function surround(page) {
    return page.evaluate(() => {
        const button = (id) => Object.assign(document.createElement("button"), { id, textContent: id });
        document.body.prepend(button("before"));
        document.getElementById("window").after(button("after"));
    });
}

export function focusedId(page) {
    return page.evaluate(() => document.activeElement?.id ?? "");
}

// A phone's virtual keyboard: a key down with key code 229 that names no
// key, and the character only through the input events.
// DevTools only: see unlessEngineLacks("devtools").
export async function typeVirtually(page, text) {
    const session = await page.backend.cdpSession();
    for (const character of text) {
        await session.send("Input.dispatchKeyEvent", {
            type: "rawKeyDown",
            key: "Unidentified",
            code: "",
            windowsVirtualKeyCode: 229,
            nativeVirtualKeyCode: 229,
        });
        await session.send("Input.insertText", { text: character });
        await session.send("Input.dispatchKeyEvent", {
            type: "keyUp",
            key: "Unidentified",
            code: "",
            windowsVirtualKeyCode: 229,
            nativeVirtualKeyCode: 229,
        });
    }
    await session.detach();
}

export function computedStyle(locator, property) {
    return locator.evaluate((element, name) => getComputedStyle(element)[name], property);
}

// An input method: text composed in the box (pinyin, say), then committed.
// DevTools only, as typeVirtually.
export async function compose(page, composing, committed) {
    const session = await page.backend.cdpSession();
    await session.send("Input.imeSetComposition", {
        text: composing,
        selectionStart: composing.length,
        selectionEnd: composing.length,
    });
    await session.send("Input.insertText", { text: committed });
    await session.detach();
}

// A paste of text with Ctrl+V from the clipboard, where the engine lets the
// test fill it: see unlessEngineLacks("clipboard").
export async function paste(page, text) {
    await page.backend.grantClipboard(new URL(await page.url()).origin);
    await page.evaluate((pasted) => navigator.clipboard.writeText(pasted), text);
    await page.keyboard.press("Control+V");
}

// The WCAG contrast ratio of two [r, g, b] colours.
export function contrast(a, b) {
    const luminance = (rgb) =>
        rgb
            .map((v) => v / 255)
            .map((v) => (v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4))
            .reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0);
    const [la, lb] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (la + 0.05) / (lb + 0.05);
}

// The one page API every test uses, whatever drives the browser: a backend
// (puppeteer-backend.mjs or webdriver-backend.mjs) gives the few things only
// a protocol can do (navigation, script, real keys and pointers, a
// screenshot); finding controls and reading them is done here, in the page.

// Finds the element a query names: { css }, { role, name } (the ARIA role and
// exact accessible name), { css, hasText }, { role: "heading", level }.
// Runs in the page, so it is passed as source.
const findSource = String.raw`(query) => {
    const roleOf = (element) => {
        const explicit = element.getAttribute("role");
        if (explicit) return explicit;
        const tag = element.localName;
        if (tag === "button") return "button";
        if (/^h[1-6]$/.test(tag)) return "heading";
        if (tag !== "input") return "";
        const type = element.type;
        if (type === "radio") return "radio";
        if (type === "button" || type === "submit") return "button";
        return ["text", "date", "search", "tel", "url", "email", "number"].includes(type) ? "textbox" : "";
    };
    const nameOf = (element) => {
        const labelledBy = element.getAttribute("aria-labelledby");
        if (labelledBy) {
            return labelledBy.split(/\s+/).map((id) => document.getElementById(id)?.textContent ?? "").join(" ").trim();
        }
        if (element.hasAttribute("aria-label")) return element.getAttribute("aria-label").trim();
        const labels = element.labels ? [...element.labels] : [];
        if (labels.length) return labels.map((label) => label.textContent).join(" ").trim();
        return element.textContent.trim();
    };
    let found = [...document.querySelectorAll(query.css ?? "*")];
    if (query.role) found = found.filter((element) => roleOf(element) === query.role);
    if (query.name !== undefined) found = found.filter((element) => nameOf(element) === query.name);
    if (query.level) found = found.filter((element) => element.localName === "h" + query.level);
    if (query.hasText) found = found.filter((element) => element.textContent.includes(query.hasText));
    if (!found.length) throw new Error("no element for " + JSON.stringify(query));
    return found[0];
}`;

// A call of fn in the page with JSON arguments, as an expression.
function callSource(fn, ...args) {
    return `(${fn})(${args.map((arg) => JSON.stringify(arg) ?? "undefined").join(", ")})`;
}

const sleep = (ms) => new Promise((resume) => setTimeout(resume, ms));

export class Locator {
    constructor(page, query) {
        this.page = page;
        this.query = query;
    }

    // fn(element, arg) in the page.
    evaluate(fn, arg) {
        return this.page.backend.evaluate(
            `(${fn})((${findSource})(${JSON.stringify(this.query)}), ${JSON.stringify(arg) ?? "undefined"})`,
        );
    }

    inputValue() {
        return this.evaluate((element) => element.value);
    }

    getAttribute(name) {
        return this.evaluate((element, attribute) => element.getAttribute(attribute), name);
    }

    isChecked() {
        return this.evaluate((element) => element.checked);
    }

    textContent() {
        return this.evaluate((element) => element.textContent);
    }

    isVisible() {
        return this.evaluate((element) => {
            const { width, height } = element.getBoundingClientRect();
            return width > 0 && height > 0 && getComputedStyle(element).visibility !== "hidden";
        });
    }

    focus() {
        return this.evaluate((element) => element.focus());
    }

    boundingBox() {
        return this.evaluate((element) => {
            element.scrollIntoView({ block: "nearest", inline: "nearest" });
            const { x, y, width, height } = element.getBoundingClientRect();
            return { x, y, width, height };
        });
    }

    // A real press of the mouse: at position (relative to the element's top
    // left) or at its centre.
    async click(options = {}) {
        const { x, y } = await this.#point(options.position);
        await this.page.backend.click(x, y);
    }

    // A finger where the engine emulates touch, the mouse otherwise.
    async tap() {
        const { x, y } = await this.#point();
        await this.page.backend.tap(x, y);
    }

    // The value set as by a script, with the input and change events a user's
    // edit gives.
    fill(value) {
        return this.evaluate((element, text) => {
            element.focus();
            element.value = text;
            element.dispatchEvent(new Event("input", { bubbles: true }));
            element.dispatchEvent(new Event("change", { bubbles: true }));
        }, value);
    }

    async pressSequentially(text) {
        await this.focus();
        await this.page.keyboard.type(text);
    }

    async press(key) {
        await this.focus();
        await this.page.keyboard.press(key);
    }

    async #point(position) {
        const box = await this.boundingBox();
        return position
            ? { x: box.x + position.x, y: box.y + position.y }
            : { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    }
}

export class Page {
    constructor(backend) {
        this.backend = backend;
        this.keyboard = {
            // "Tab", "Shift+Tab", "Control+Enter": modifiers held around the key.
            press: (keys) => backend.press(keys.split("+")),
            type: (text) => backend.type(text),
        };
        // The page clock of fake-clock.mjs, where the page was opened with one.
        this.clock = {
            runFor: (ms) => backend.evaluate(`__quendalClock.runFor(${Number(ms)})`),
            pauseAt: (date) => backend.evaluate(`__quendalClock.pauseAt(${date.getTime()})`),
        };
    }

    // fn(arg) in the page; a promise it returns is awaited.
    evaluate(fn, arg) {
        return this.backend.evaluate(callSource(fn, arg));
    }

    // A whole script (a library, say) run in the page as its own.
    runScript(source) {
        return this.backend.runScript(source);
    }

    locator(css, options = {}) {
        return new Locator(this, { css, ...options });
    }

    getByRole(role, options = {}) {
        return new Locator(this, { role, name: options.name, level: options.level });
    }

    focus(css) {
        return this.locator(css).focus();
    }

    title() {
        return this.evaluate(() => document.title);
    }

    url() {
        return this.backend.url();
    }

    goto(url) {
        return this.backend.goto(url);
    }

    reload() {
        return this.backend.reload();
    }

    screenshot(path) {
        return this.backend.screenshot(path);
    }

    // Polls fn in the page until it returns something true.
    async waitForFunction(fn, arg, timeout = 10000) {
        const deadline = Date.now() + timeout;
        for (;;) {
            const result = await this.evaluate(fn, arg).catch(() => undefined);
            if (result) {
                return result;
            }
            if (Date.now() > deadline) {
                throw new Error(`timed out waiting for ${fn}`);
            }
            await sleep(25);
        }
    }

    waitForSelector(css, timeout) {
        return this.waitForFunction((selector) => document.querySelector(selector) !== null, css, timeout);
    }
}

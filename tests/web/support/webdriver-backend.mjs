// WebKit: Debian's WebKitWebDriver and the MiniBrowser of WebKitGTK over
// classic W3C WebDriver (HTTP and JSON, with node's own fetch), in a
// private Xvfb since the MiniBrowser has no headless mode. The time zone is
// the driver's environment, so each zone has a driver of its own.
import { execFile, spawn } from "node:child_process";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";

const miniBrowser = process.env.QUENDAL_MINIBROWSER ?? "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
const webDriver = process.env.QUENDAL_WEBKITWEBDRIVER ?? "/usr/bin/WebKitWebDriver";

// The W3C key codes of the keys the tests press by name.
const keyCodes = {
    Backspace: "\uE003",
    Tab: "\uE004",
    Enter: "\uE007",
    NumpadEnter: "\uE007",
    Shift: "\uE008",
    Control: "\uE009",
    Alt: "\uE00A",
    Escape: "\uE00C",
    ArrowLeft: "\uE012",
    ArrowUp: "\uE013",
    ArrowRight: "\uE014",
    ArrowDown: "\uE015",
    Delete: "\uE017",
    NumpadSubtract: "\uE027",
    Minus: "-",
};

const sleep = (ms) => new Promise((resume) => setTimeout(resume, ms));

function freePort() {
    return new Promise((found, failed) => {
        const server = createServer();
        server.on("error", failed);
        server.listen(0, "127.0.0.1", () => {
            const { port } = server.address();
            server.close(() => found(port));
        });
    });
}

// Starts Xvfb on a free display; resolves to { display, stop }.
const screen = { width: 1280, height: 1024 };

function startXvfb() {
    return new Promise((started, failed) => {
        const size = `${screen.width}x${screen.height}x24`;
        const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", size, "-nolisten", "tcp", "-noreset"], {
            stdio: ["ignore", "ignore", "ignore", "pipe"],
        });
        let text = "";
        xvfb.on("error", failed);
        xvfb.stdio[3].on("data", (chunk) => {
            text += chunk;
            if (text.includes("\n")) {
                started({ display: `:${text.trim()}`, stop: () => xvfb.kill() });
            }
        });
        xvfb.on("exit", (code) => failed(new Error(`Xvfb ended with ${code}`)));
    });
}

// A Chinese locale in a private folder, as a Chinese user's WebKit reads
// its date boxes' format from: no root needed, the machine's locales stay.
async function chineseLocale() {
    const folder = await mkdtemp(join(tmpdir(), "quendal-locale-"));
    await promisify(execFile)("localedef", ["-i", "zh_CN", "-f", "UTF-8", join(folder, "zh_CN.UTF-8")]).catch(() => {});
    return folder;
}

async function startDriver(display, locales, timezoneId) {
    const port = await freePort();
    const driver = spawn(webDriver, [`--port=${port}`], {
        stdio: "ignore",
        env: {
            ...process.env,
            DISPLAY: display,
            TZ: timezoneId,
            LOCPATH: locales,
            LANG: "zh_CN.UTF-8",
            LC_ALL: "zh_CN.UTF-8",
            LANGUAGE: "zh_CN",
        },
    });
    const url = `http://127.0.0.1:${port}`;
    for (let tries = 0; tries < 200; ++tries) {
        try {
            if ((await fetch(`${url}/status`)).ok) {
                return { url, stop: () => driver.kill() };
            }
        } catch {
            // not listening yet
        }
        await sleep(50);
    }
    driver.kill();
    throw new Error("WebKitWebDriver did not start");
}

async function command(base, method, path, body) {
    const response = await fetch(`${base}${path}`, {
        method,
        headers: body ? { "Content-Type": "application/json" } : {},
        body: body ? JSON.stringify(body) : undefined,
    });
    const { value } = await response.json();
    if (!response.ok) {
        throw new Error(`WebDriver ${method} ${path}: ${value?.error}: ${value?.message}`);
    }
    return value;
}

export async function launchWebKit() {
    const [xvfb, locales] = await Promise.all([startXvfb(), chineseLocale()]);
    const drivers = new Map();
    const driverFor = async (timezoneId) => {
        if (!drivers.has(timezoneId)) {
            drivers.set(timezoneId, startDriver(xvfb.display, locales, timezoneId));
        }
        return drivers.get(timezoneId);
    };
    return {
        newPage: async (options) => openWebKitPage(await driverFor(options.timezoneId), options),
        async close() {
            for (const driver of drivers.values()) {
                (await driver).stop();
            }
            xvfb.stop();
            await rm(locales, { recursive: true, force: true });
        },
    };
}

// One WebDriver session, a MiniBrowser of its own, per page.
async function openWebKitPage(driver, options) {
    const { sessionId } = await command(driver.url, "POST", "/session", {
        capabilities: {
            alwaysMatch: { "webkitgtk:browserOptions": { binary: miniBrowser, args: ["--automation"] } },
        },
    });
    const session = `/session/${sessionId}`;
    const call = (method, path, body) => command(driver.url, method, `${session}${path}`, body);
    const evaluate = (expression) => call("POST", "/execute/sync", { script: `return (${expression});`, args: [] });
    const keyActions = (keys) => {
        const codes = keys.map((key) => keyCodes[key] ?? key);
        return [
            ...codes.map((value) => ({ type: "keyDown", value })),
            ...codes.reverse().map((value) => ({ type: "keyUp", value })),
        ];
    };
    const perform = (actions) => call("POST", "/actions", { actions }).then(() => call("DELETE", "/actions"));

    // The window made as large as the viewport asked for plus its frame,
    // over the middle of the screen: Xvfb has no window manager, and the
    // keyboard's focus (and with it :focus) goes to the window under the
    // pointer, which rests there.
    const { width, height } = options.viewport;
    const place = (w, h) =>
        call("POST", "/window/rect", { x: Math.max(0, screen.width / 2 - w / 2), y: Math.max(0, screen.height / 2 - h / 2), width: w, height: h });
    await place(width, height);
    const inner = await evaluate("[innerWidth, innerHeight]");
    await place(2 * width - inner[0], 2 * height - inner[1]);

    return {
        engine: "webkit",
        evaluate,
        runScript: (source) => call("POST", "/execute/sync", { script: source, args: [] }),
        goto: (url) => call("POST", "/url", { url }),
        reload: () => call("POST", "/refresh", {}),
        url: () => call("GET", "/url"),
        press: (keys) => perform([{ type: "key", id: "keyboard", actions: keyActions(keys) }]),
        type: (text) =>
            perform([{ type: "key", id: "keyboard", actions: [...text].flatMap((character) => keyActions([character])) }]),
        click(x, y) {
            return perform([
                {
                    type: "pointer",
                    id: "mouse",
                    parameters: { pointerType: "mouse" },
                    actions: [
                        { type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport" },
                        { type: "pointerDown", button: 0 },
                        { type: "pointerUp", button: 0 },
                    ],
                },
            ]);
        },
        tap(x, y) {
            return this.click(x, y);
        },
        async screenshot(path) {
            await writeFile(path, Buffer.from(await call("GET", "/screenshot"), "base64"));
        },
        cdpSession: null,
        grantClipboard: () => undefined,
        setOffline: null,
        failedRequests: null,
        close: () => call("DELETE", ""),
    };
}

// Samples the renderer's main thread every 50 µs from a reload's start to
// the first figures, over several reloads of the installed page, and
// prints, averaged per reload: the time inside the module's `main` as a
// tree of what it called (each line with the time spent in it and below
// it), then the functions that took the most time themselves.
//   node bench/web/start_profile.mjs <site-dir> [reloads]
import { readFile } from "node:fs/promises";
import { serveSite } from "../../scripts/lib/static-server.mjs";
import { launchChromium } from "./chromium.mjs";

const [site, reloads] = [process.argv[2], Number(process.argv[3] ?? 5)];
const probe = await readFile(new URL("probe.js", import.meta.url), "utf8");
const shownMs = 0.4; // lines under this many milliseconds a reload are left out
const figuresShown = (tab) => tab.waitForFunction(() => globalThis.benchFiguresShownMs !== undefined, { timeout: 30000 });

const nameOf = (node) => `${node.callFrame.functionName || "(anonymous)"} ${node.callFrame.url.split("/").pop()}`.slice(0, 120);

// Adds one profile's time into the two tables, in milliseconds.
function addProfile(profile, underMain, bySelf) {
    const nodes = new Map(profile.nodes.map((node) => [node.id, node]));
    const selfMs = new Map();
    profile.samples.forEach((id, index) => selfMs.set(id, (selfMs.get(id) ?? 0) + (profile.timeDeltas[index + 1] ?? 0) / 1000));
    const totalMs = (node) => (selfMs.get(node.id) ?? 0) + (node.children ?? []).reduce((sum, child) => sum + totalMs(nodes.get(child)), 0);
    const walk = (node, path) => {
        // The module compiled from its bytes is named by V8 (wasm://wasm/...).
        const inMain = path.length > 0 || (node.callFrame.functionName === "main" && node.callFrame.url.startsWith("wasm://"));
        const here = inMain ? [...path, nameOf(node)] : path;
        if (inMain) {
            const key = here.join("\u0000");
            underMain.set(key, (underMain.get(key) ?? 0) + totalMs(node));
        }
        (node.children ?? []).forEach((child) => walk(nodes.get(child), here));
    };
    walk(profile.nodes[0], []);
    for (const [id, ms] of selfMs) {
        const name = nameOf(nodes.get(id));
        bySelf.set(name, (bySelf.get(name) ?? 0) + ms);
    }
}

const server = await serveSite(site);
const browser = await launchChromium();
try {
    const tab = await browser.newPage();
    await tab.evaluateOnNewDocument(probe);
    await tab.goto(server.url);
    await figuresShown(tab);
    await tab.evaluate(() => navigator.serviceWorker.ready);
    const session = await tab.createCDPSession();
    await session.send("Profiler.enable");
    await session.send("Profiler.setSamplingInterval", { interval: 50 });
    const underMain = new Map();
    const bySelf = new Map();
    const figures = [];
    for (let run = 0; run < reloads; run++) {
        await session.send("Profiler.start");
        await tab.reload({ waitUntil: "domcontentloaded" });
        await figuresShown(tab);
        figures.push(await tab.evaluate(() => globalThis.benchFiguresShownMs));
        addProfile((await session.send("Profiler.stop")).profile, underMain, bySelf);
    }
    console.log(`first figures after ${figures.map((ms) => ms.toFixed(0)).join(", ")} ms\n\nIn main, per reload (ms, with what it called):`);
    // Sorted by path, each call under its caller.
    for (const [key, ms] of [...underMain].sort(([a], [b]) => (a < b ? -1 : 1))) {
        if (ms / reloads >= shownMs) {
            const path = key.split("\u0000");
            console.log(`${(ms / reloads).toFixed(2).padStart(7)} ${"  ".repeat(path.length - 1)}${path.at(-1)}`);
        }
    }
    console.log("\nThe most time in a function itself, per reload (ms):");
    for (const [name, ms] of [...bySelf].sort((a, b) => b[1] - a[1]).slice(0, 25)) {
        console.log(`${(ms / reloads).toFixed(2).padStart(7)} ${name}`);
    }
} finally {
    await browser.close();
    await server.close();
}

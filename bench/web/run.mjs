// The page against the floor in Debian's headless chromium, both loaded
// from their service worker's cache: navigation to the first figures shown,
// memory, idle CPU with the banner moving, interleaved, medians of several
// runs; then what one banner step allocates. See bench/README.md.
//
//   node bench/web/run.mjs
//   BENCH_RUNS=9 BENCH_IDLE_SECONDS=20 node bench/web/run.mjs
import { execFileSync } from "node:child_process";
import { cp, mkdtemp, readFile, readdir, rm, stat } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { desktopViewport, launchBrowser, serveSite, siteDir } from "../../tests/web/support/browser.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const runs = Number(process.env.BENCH_RUNS ?? 7);
const idleSeconds = Number(process.env.BENCH_IDLE_SECONDS ?? 10);
const stepSeconds = Number(process.env.BENCH_STEP_SECONDS ?? 20);
const settleMs = 2000; // after the figures are shown, before memory is read
const stepsPerSecond = 10; // the banner moves every 100 ms

const sleep = (ms) => new Promise((resume) => setTimeout(resume, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The built page and the floor, each made offline-capable by the same
// script, side by side below one server root.
async function prepareSites() {
    const root = await mkdtemp(join(tmpdir(), "quendal-bench-"));
    try {
        await stat(join(siteDir(), "sw.js"));
    } catch {
        throw new Error(`no built site in ${siteDir()}: build it with bash scripts/web`);
    }
    await cp(siteDir(), join(root, "page"), { recursive: true });
    await cp(join(here, "floor"), join(root, "floor"), { recursive: true });
    execFileSync("bash", [join(here, "..", "..", "web", "add-offline-files.sh"), join(root, "floor")]);
    return root;
}

// Time on a CPU of every thread of a process, in nanoseconds.
async function cpuNanoseconds(pid) {
    let sum = 0;
    for (const task of await readdir(`/proc/${pid}/task`)) {
        const line = await readFile(`/proc/${pid}/task/${task}/schedstat`, "utf8").catch(() => "0");
        sum += Number(line.split(" ")[0]);
    }
    return sum;
}

// The renderer process of a tab: the one whose CPU time grows while the
// tab spins for a moment.
async function rendererPid(browserSession, tab) {
    const renderers = async () =>
        new Map(
            (await browserSession.send("SystemInfo.getProcessInfo")).processInfo
                .filter((process) => process.type === "renderer")
                .map((process) => [process.id, process.cpuTime]),
        );
    const before = await renderers();
    await tab.evaluate(() => {
        for (const end = performance.now() + 300; performance.now() < end; );
    });
    let busiest = null;
    let most = -1;
    for (const [pid, cpuTime] of await renderers()) {
        const grown = cpuTime - (before.get(pid) ?? 0);
        if (grown > most) {
            [busiest, most] = [pid, grown];
        }
    }
    return busiest;
}

async function openWarmContext(browser, url, probe) {
    const context = await browser.newContext({ viewport: desktopViewport, locale: "zh-CN" });
    await context.addInitScript({ content: probe });
    // The first visit fills the worker's cache; it is not measured.
    const tab = await context.newPage();
    await tab.goto(url);
    await tab.waitForFunction(() => globalThis.benchFiguresShownMs !== undefined, null, { timeout: 30000 });
    await tab.evaluate(async () => {
        await navigator.serviceWorker.ready;
    });
    await tab.close();
    return context;
}

// A new tab, served by the worker: it must come from the cache.
async function openFromCache(context, url) {
    const tab = await context.newPage();
    const session = await context.newCDPSession(tab);
    await tab.goto(url, { waitUntil: "commit" });
    await tab.waitForFunction(() => globalThis.benchFiguresShownMs !== undefined, null, { timeout: 30000 });
    if (!(await tab.evaluate(() => navigator.serviceWorker.controller !== null))) {
        throw new Error(`${url} was not loaded through its service worker`);
    }
    return { tab, session };
}

async function measureOnce(context, url, browserSession) {
    const { tab, session } = await openFromCache(context, url);
    const navigationMs = await tab.evaluate(() => globalThis.benchFiguresShownMs);

    await sleep(settleMs);
    await session.send("HeapProfiler.collectGarbage");
    await session.send("Performance.enable");
    const { metrics } = await session.send("Performance.getMetrics");
    const heapBytes = metrics.find((metric) => metric.name === "JSHeapUsedSize").value;
    const wasmBytes = await tab.evaluate(() => globalThis.benchWasmBytes());
    await session.send("Performance.disable");

    const pid = await rendererPid(browserSession, tab);
    await sleep(1000); // let the spin's after-effects pass
    const startNs = await cpuNanoseconds(pid);
    const startedAt = process.hrtime.bigint();
    await sleep(idleSeconds * 1000);
    const usedNs = (await cpuNanoseconds(pid)) - startNs;
    const idlePercent = (100 * usedNs) / Number(process.hrtime.bigint() - startedAt);

    await tab.close();
    return { navigationMs, memoryKiB: (heapBytes + wasmBytes) / 1024, heapKiB: heapBytes / 1024, wasmKiB: wasmBytes / 1024, idlePercent };
}

// Bytes allocated on the JS heap per banner step, from V8's sampling heap
// profiler with collected objects kept in the profile, and the module's
// memory before and after. The profile starts after as many steps as it
// counts, once the engine has compiled the step's code for good: that
// compiling is a one-off allocation, tens of kilobytes.
async function measureSteps(context, url) {
    const { tab, session } = await openFromCache(context, url);
    await sleep(stepSeconds * 1000);
    await session.send("HeapProfiler.enable");
    await session.send("HeapProfiler.collectGarbage");
    const wasmBefore = await tab.evaluate(() => globalThis.benchWasmBytes());
    await session.send("HeapProfiler.startSampling", {
        samplingInterval: 16,
        includeObjectsCollectedByMajorGC: true,
        includeObjectsCollectedByMinorGC: true,
    });
    await sleep(stepSeconds * 1000);
    const { profile } = await session.send("HeapProfiler.stopSampling");
    const wasmAfter = await tab.evaluate(() => globalThis.benchWasmBytes());
    await tab.close();

    const byFunction = new Map();
    const walk = (node) => {
        if (node.selfSize > 0) {
            const frame = node.callFrame;
            const name = `${frame.functionName || "(anonymous)"} ${frame.url.split("/").pop()}:${frame.lineNumber + 1}`;
            byFunction.set(name, (byFunction.get(name) ?? 0) + node.selfSize);
        }
        node.children.forEach(walk);
    };
    walk(profile.head);
    const steps = stepSeconds * stepsPerSecond;
    const total = [...byFunction.values()].reduce((sum, size) => sum + size, 0);
    const top = [...byFunction].sort((a, b) => b[1] - a[1]).slice(0, 5);
    return { bytesPerStep: total / steps, top, wasmBefore, wasmAfter, steps };
}

function report(results) {
    const rows = [
        ["navigation to first figures (ms)", "navigationMs", 1.3],
        ["memory: JS heap + module (KiB)", "memoryKiB", 1.5],
        ["  JS heap (KiB)", "heapKiB", null],
        ["  module memory (KiB)", "wasmKiB", null],
        ["idle CPU, renderer (% of a core)", "idlePercent", 1.2],
    ];
    const summary = (kind, key) => {
        const values = results[kind].map((run) => run[key]);
        const format = (value) => value.toFixed(key === "idlePercent" ? 3 : 1);
        return { median: median(values), text: `${format(median(values))} (${format(Math.min(...values))}-${format(Math.max(...values))})` };
    };
    console.log(`\n| Metric | Page | Floor | Ratio | Target |\n|---|---|---|---|---|`);
    for (const [label, key, target] of rows) {
        const page = summary("page", key);
        const floor = summary("floor", key);
        const ratio = floor.median > 0 ? (page.median / floor.median).toFixed(2) : "-";
        console.log(`| ${label} | ${page.text} | ${floor.text} | ${ratio} | ${target ? `≤ ${target}` : ""} |`);
    }
}

const root = await prepareSites();
const server = await serveSite(root);
const browser = await launchBrowser();
try {
    const browserSession = await browser.newBrowserCDPSession();
    const probe = await readFile(join(here, "probe.js"), "utf8");
    const kinds = ["page", "floor"];
    const contexts = {};
    for (const kind of kinds) {
        contexts[kind] = await openWarmContext(browser, `${server.url}${kind}/`, probe);
    }

    const results = { page: [], floor: [] };
    for (let run = 1; run <= runs; run++) {
        for (const kind of kinds) {
            const result = await measureOnce(contexts[kind], `${server.url}${kind}/`, browserSession);
            results[kind].push(result);
            console.log(
                `run ${run} ${kind.padEnd(5)}: figures ${result.navigationMs.toFixed(1)} ms, ` +
                    `memory ${result.memoryKiB.toFixed(0)} KiB (heap ${result.heapKiB.toFixed(0)}, module ${result.wasmKiB.toFixed(0)}), ` +
                    `idle CPU ${result.idlePercent.toFixed(3)} %`,
            );
        }
    }
    report(results);

    console.log(`\nAllocation per banner step over ${stepSeconds} s:`);
    for (const kind of kinds) {
        const steps = await measureSteps(contexts[kind], `${server.url}${kind}/`);
        console.log(
            `${kind}: ${steps.bytesPerStep.toFixed(1)} bytes of JS heap a step (${steps.steps} steps); ` +
                `module memory ${steps.wasmBefore} -> ${steps.wasmAfter} bytes`,
        );
        for (const [name, size] of steps.top) {
            console.log(`    ${(size / steps.steps).toFixed(1)} bytes a step in ${name}`);
        }
    }
} finally {
    await browser.close();
    await server.close();
    await rm(root, { recursive: true, force: true });
}

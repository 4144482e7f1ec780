// The page against the floor in Debian's headless chromium: navigation to
// the first figures shown in three cases (a first visit, a reload in the
// running browser, an opening after the browser was closed and started
// again, served by the service worker), memory and idle CPU with the banner
// moving, interleaved, medians of several runs, the machine's load beside
// them; then what one banner step allocates. See bench/README.md.
//
//   node bench/web/run.mjs
//   BENCH_RUNS=9 BENCH_IDLE_SECONDS=20 node bench/web/run.mjs
import { execFileSync } from "node:child_process";
import { cp, mkdtemp, readFile, readdir, rm, stat } from "node:fs/promises";
import { loadavg, tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { serveSite } from "../../scripts/lib/static-server.mjs";
import { launchChromium, siteDir } from "./chromium.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const runs = Number(process.env.BENCH_RUNS ?? 7);
const idleSeconds = Number(process.env.BENCH_IDLE_SECONDS ?? 10);
const stepSeconds = Number(process.env.BENCH_STEP_SECONDS ?? 20);
const settleMs = 2000; // after the figures are shown, before memory is read
const stepsPerSecond = 10; // the banner moves every 100 ms
const kinds = ["page", "floor"];
const cases = [
    ["firstVisit", "first visit"],
    ["reload", "reload, running browser"],
    ["reopen", "opening after a restart"],
];

const sleep = (ms) => new Promise((resume) => setTimeout(resume, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const load = () => loadavg()[0].toFixed(2);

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

// A new tab with the probe in every document it loads.
async function newTab(browser, probe) {
    const tab = await browser.newPage();
    await tab.evaluateOnNewDocument(probe);
    return tab;
}

// Waits for the figures of the document just navigated to; returns when
// they showed and where the time went before.
async function figuresShown(tab, mustBeFromWorker) {
    await tab.waitForFunction(() => globalThis.benchFiguresShownMs !== undefined, { timeout: 30000, polling: 50 });
    const shown = await tab.evaluate(() => ({
        navigationMs: globalThis.benchFiguresShownMs,
        responseEndMs: performance.getEntriesByType("navigation")[0].responseEnd,
        moduleInMs: performance.getEntriesByType("resource").find((entry) => entry.name.endsWith("/quendal-module.js"))?.responseEnd,
        compiledMs: globalThis.benchStages.compiled,
        instantiatedMs: globalThis.benchStages.instantiated,
        startedMs: globalThis.benchStages.started,
        fromWorker: navigator.serviceWorker.controller !== null,
    }));
    if (mustBeFromWorker && !shown.fromWorker) {
        throw new Error(`${tab.url()} was not loaded through its service worker`);
    }
    return shown;
}

async function measureMemoryAndIdle(tab, browserSession) {
    const session = await tab.createCDPSession();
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
    return { memoryKiB: (heapBytes + wasmBytes) / 1024, heapKiB: heapBytes / 1024, wasmKiB: wasmBytes / 1024, idlePercent };
}

// One run of one kind, in a profile of its own: the first visit, which
// installs the worker; a reload of that tab; the browser closed, started
// again on the same profile, the page opened in a new tab, and memory and
// idle CPU read there. Returns the profile, still holding the installed page.
async function measureOnce(url, probe) {
    const profile = await mkdtemp(join(tmpdir(), "quendal-bench-profile-"));
    const result = {};
    let browser = await launchChromium(profile);
    try {
        const tab = await newTab(browser, probe);
        await tab.goto(url, { waitUntil: "domcontentloaded" });
        result.firstVisit = await figuresShown(tab, false);
        await tab.evaluate(async () => {
            await navigator.serviceWorker.ready;
        });
        await tab.reload({ waitUntil: "domcontentloaded" });
        result.reload = await figuresShown(tab, true);
    } finally {
        await browser.close();
    }
    browser = await launchChromium(profile);
    try {
        const tab = await newTab(browser, probe);
        await tab.goto(url, { waitUntil: "domcontentloaded" });
        result.reopen = await figuresShown(tab, true);
        Object.assign(result, await measureMemoryAndIdle(tab, await browser.target().createCDPSession()));
    } finally {
        await browser.close();
    }
    return { result, profile };
}

// Bytes allocated on the JS heap per banner step, from V8's sampling heap
// profiler with collected objects kept in the profile, and the module's
// memory before and after. The profile starts after as many steps as it
// counts, once the engine has compiled the step's code for good: that
// compiling is a one-off allocation, tens of kilobytes.
async function measureSteps(profile, url, probe) {
    const browser = await launchChromium(profile);
    try {
        const tab = await newTab(browser, probe);
        await tab.goto(url, { waitUntil: "domcontentloaded" });
        await figuresShown(tab, true);
        const session = await tab.createCDPSession();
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
        const { profile: heapProfile } = await session.send("HeapProfiler.stopSampling");
        const wasmAfter = await tab.evaluate(() => globalThis.benchWasmBytes());

        const byFunction = new Map();
        const walk = (node) => {
            if (node.selfSize > 0) {
                const frame = node.callFrame;
                const name = `${frame.functionName || "(anonymous)"} ${frame.url.split("/").pop()}:${frame.lineNumber + 1}`;
                byFunction.set(name, (byFunction.get(name) ?? 0) + node.selfSize);
            }
            node.children.forEach(walk);
        };
        walk(heapProfile.head);
        const steps = stepSeconds * stepsPerSecond;
        const total = [...byFunction.values()].reduce((sum, size) => sum + size, 0);
        const top = [...byFunction].sort((a, b) => b[1] - a[1]).slice(0, 5);
        return { bytesPerStep: total / steps, top, wasmBefore, wasmAfter, steps };
    } finally {
        await browser.close();
    }
}

function report(results) {
    const rows = [
        ...cases.map(([key, label]) => [`first figures, ${label} (ms)`, (run) => run[key].navigationMs, 1.3]),
        ["memory: JS heap + module (KiB)", (run) => run.memoryKiB, 1.5],
        ["  JS heap (KiB)", (run) => run.heapKiB, null],
        ["  module memory (KiB)", (run) => run.wasmKiB, null],
        ["idle CPU, renderer (% of a core)", (run) => run.idlePercent, 1.2],
    ];
    const summary = (kind, read, digits) => {
        const values = results[kind].map(read);
        const format = (value) => value.toFixed(digits);
        return { median: median(values), text: `${format(median(values))} (${format(Math.min(...values))}-${format(Math.max(...values))})` };
    };
    console.log(`\n| Metric | Page | Floor | Ratio | Target |\n|---|---|---|---|---|`);
    for (const [label, read, target] of rows) {
        const digits = label.startsWith("idle") ? 3 : 1;
        const page = summary("page", read, digits);
        const floor = summary("floor", read, digits);
        const ratio = floor.median > 0 ? (page.median / floor.median).toFixed(2) : "-";
        console.log(`| ${label} | ${page.text} | ${floor.text} | ${ratio} | ${target ? `≤ ${target}` : ""} |`);
    }

    // Where the page's time goes, in medians from the navigation's start.
    console.log(
        "\nThe page's stages (medians, ms from the navigation's start): document in / module's bytes in / compiled / instantiated / core started / figures",
    );
    for (const [key, label] of cases) {
        const stage = (name) => median(results.page.map((run) => run[key][name] ?? NaN)).toFixed(1);
        console.log(
            `  ${label}: ${stage("responseEndMs")} / ${stage("moduleInMs")} / ${stage("compiledMs")} / ${stage("instantiatedMs")} / ${stage("startedMs")} / ${stage("navigationMs")}` +
                `  (floor's document in ${median(results.floor.map((run) => run[key].responseEndMs)).toFixed(1)})`,
        );
    }
    console.log(`load average (1 min) over the runs: ${results.loads.join(" ")}; now ${loadavg().map((value) => value.toFixed(2)).join(" ")}`);
}

const root = await prepareSites();
const server = await serveSite(root);
const profiles = [];
try {
    const probe = await readFile(join(here, "probe.js"), "utf8");
    const results = { page: [], floor: [], loads: [] };
    const lastProfiles = {};
    for (let run = 1; run <= runs; run++) {
        results.loads.push(load());
        for (const kind of kinds) {
            const { result, profile } = await measureOnce(`${server.url}${kind}/`, probe);
            profiles.push(profile);
            lastProfiles[kind] = profile;
            results[kind].push(result);
            const times = cases.map(([key]) => `${result[key].navigationMs.toFixed(1)}`).join(" / ");
            console.log(
                `run ${run} ${kind.padEnd(5)} (load ${load()}): figures ${times} ms (first visit / reload / reopened), ` +
                    `memory ${result.memoryKiB.toFixed(0)} KiB (heap ${result.heapKiB.toFixed(0)}, module ${result.wasmKiB.toFixed(0)}), ` +
                    `idle CPU ${result.idlePercent.toFixed(3)} %`,
            );
        }
    }
    report(results);

    if (stepSeconds > 0) {
        console.log(`\nAllocation per banner step over ${stepSeconds} s:`);
        for (const kind of kinds) {
            const steps = await measureSteps(lastProfiles[kind], `${server.url}${kind}/`, probe);
            console.log(
                `${kind}: ${steps.bytesPerStep.toFixed(1)} bytes of JS heap a step (${steps.steps} steps); ` +
                    `module memory ${steps.wasmBefore} -> ${steps.wasmAfter} bytes`,
            );
            for (const [name, size] of steps.top) {
                console.log(`    ${(size / steps.steps).toFixed(1)} bytes a step in ${name}`);
            }
        }
    }
} finally {
    await server.close();
    await Promise.all([root, ...profiles].map((folder) => rm(folder, { recursive: true, force: true })));
}

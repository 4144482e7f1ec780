// The page against the floor in Chromium, Firefox and WebKit: navigation
// to the first figures shown in three cases (a first visit, a reload in the
// running browser, an opening after the browser was closed and started
// again, served by the service worker), memory and idle CPU of the tab's
// content process with the banner moving, interleaved, medians of several
// runs, the machine's load beside them; then, in Chromium, what one banner
// step allocates. See bench/README.md.
//
//   node bench/web/run.mjs
//   BENCH_ENGINES=firefox,webkit BENCH_RUNS=9 BENCH_IDLE_SECONDS=20 node bench/web/run.mjs
import { execFileSync } from "node:child_process";
import { cp, mkdtemp, readFile, rm, stat, writeFile } from "node:fs/promises";
import { loadavg, tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { serveSite } from "../../scripts/lib/static-server.mjs";
import { siteDir } from "./chromium.mjs";
import { engines } from "./engines.mjs";
import { contentProcess, cpuNanoseconds, privateKiB, spinMs } from "./processes.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const runs = Number(process.env.BENCH_RUNS ?? 7);
const idleSeconds = Number(process.env.BENCH_IDLE_SECONDS ?? 10);
const stepSeconds = Number(process.env.BENCH_STEP_SECONDS ?? 20);
const engineNames = (process.env.BENCH_ENGINES ?? "chromium,firefox,webkit").split(",");
for (const name of engineNames) {
    if (!engines[name]) {
        throw new Error(`BENCH_ENGINES: no engine ${name}`);
    }
}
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
// script, side by side below one server root; below probed/ the same two
// with the probe as their first script, for an engine whose automation
// cannot run it before the page's own.
async function prepareSites(root) {
    try {
        await stat(join(siteDir(), "sw.js"));
    } catch {
        throw new Error(`no built site in ${siteDir()}: build it with bash scripts/web`);
    }
    for (const folder of ["", "probed"]) {
        await cp(siteDir(), join(root, folder, "page"), { recursive: true });
        await cp(join(here, "floor"), join(root, folder, "floor"), { recursive: true });
        for (const kind of kinds) {
            const site = join(root, folder, kind);
            if (folder === "probed") {
                await cp(join(here, "probe.js"), join(site, "bench-probe.js"));
                const index = join(site, "index.html");
                const markup = await readFile(index, "utf8");
                await writeFile(index, markup.replace("<head>\n", '<head>\n<script src="bench-probe.js"></script>\n'));
            }
            // Again on the built page too: the worker lists every file it serves.
            execFileSync("bash", [join(here, "..", "..", "web", "add-offline-files.sh"), site]);
        }
    }
}

// Evaluates check in the tab every 50 ms until it is true.
async function until(tab, check, what) {
    for (const end = Date.now() + 30000; Date.now() < end; await sleep(50)) {
        if (await tab.evaluate(check)) {
            return;
        }
    }
    throw new Error(`timed out waiting for ${what}`);
}

// Waits for the figures of the document just navigated to; returns when
// they showed and where the time went before.
async function figuresShown(tab, mustBeFromWorker) {
    await until(tab, "globalThis.benchFiguresShownMs !== undefined", "the figures");
    const shown = await tab.evaluate(`({
        navigationMs: globalThis.benchFiguresShownMs,
        responseEndMs: performance.getEntriesByType("navigation")[0].responseEnd,
        parsedMs: performance.getEntriesByType("navigation")[0].domInteractive,
        contentLoadedMs: performance.getEntriesByType("navigation")[0].domContentLoadedEventStart || null,
        decodingMs: globalThis.benchStages.decoding ?? null,
        compilingMs: globalThis.benchStages.compiling ?? null,
        compiledMs: globalThis.benchStages.compiled ?? null,
        instantiatedMs: globalThis.benchStages.instantiated ?? null,
        startedMs: globalThis.benchStages.started ?? null,
        restBuiltMs: globalThis.benchStages.restBuilt ?? null,
        loadMs: performance.getEntriesByType("navigation")[0].loadEventStart || null,
        firstPaintMs: performance.getEntriesByType("paint").find((entry) => entry.name === "first-contentful-paint")?.startTime ?? null,
        fromWorker: navigator.serviceWorker?.controller != null,
        url: location.href,
    })`);
    if (mustBeFromWorker && !shown.fromWorker) {
        throw new Error(`${shown.url} was not loaded through its service worker`);
    }
    return shown;
}

const spin = `(() => { for (const end = performance.now() + ${spinMs}; performance.now() < end; ); return true; })()`;

// Memory of the tab's content process and, in Chromium, its JS heap and
// module memory after a forced collection; then its CPU time while idle.
async function measureMemoryAndIdle(tab, engineName) {
    await sleep(settleMs);
    const result = {};
    if (engineName === "chromium") {
        const session = await tab.page.createCDPSession();
        await session.send("HeapProfiler.collectGarbage");
        await session.send("Performance.enable");
        const { metrics } = await session.send("Performance.getMetrics");
        const heapBytes = metrics.find((metric) => metric.name === "JSHeapUsedSize").value;
        await session.send("Performance.disable");
        const wasmBytes = await tab.evaluate("globalThis.benchWasmBytes()");
        Object.assign(result, { jsKiB: (heapBytes + wasmBytes) / 1024, heapKiB: heapBytes / 1024, wasmKiB: wasmBytes / 1024 });
    }
    const pid = await contentProcess(engines[engineName].contentProcess, () => tab.evaluate(spin));
    await sleep(1000); // let the spin's after-effects pass
    result.privateKiB = await privateKiB(pid);
    const startNs = await cpuNanoseconds(pid);
    const startedAt = process.hrtime.bigint();
    await sleep(idleSeconds * 1000);
    const usedNs = (await cpuNanoseconds(pid)) - startNs;
    result.idlePercent = (100 * usedNs) / Number(process.hrtime.bigint() - startedAt);
    return result;
}

// One run of one kind, in a profile of its own: the first visit, which
// installs the worker; a reload of that tab; where the engine's automation
// allows it, the browser closed, started again on the same profile and the
// page opened in a new tab; memory and idle CPU read in the last tab.
// Returns the profile, still holding the installed page.
async function measureOnce(engineName, harness, url, probe) {
    const engine = engines[engineName];
    const profile = await mkdtemp(join(tmpdir(), "quendal-bench-profile-"));
    const result = {};
    let browser = await harness.launch(profile);
    try {
        const tab = await browser.open(probe);
        await tab.goto(url);
        result.firstVisit = await figuresShown(tab, false);
        await tab.evaluate("navigator.serviceWorker.ready.then(() => true)");
        await tab.reload();
        result.reload = await figuresShown(tab, true);
        if (engine.cannotRestart) {
            result.reopen = null;
            Object.assign(result, await measureMemoryAndIdle(tab, engineName));
        }
    } finally {
        await browser.close();
    }
    if (!engine.cannotRestart) {
        browser = await harness.launch(profile);
        try {
            const tab = await browser.open(probe);
            await tab.goto(url);
            result.reopen = await figuresShown(tab, true);
            Object.assign(result, await measureMemoryAndIdle(tab, engineName));
        } finally {
            await browser.close();
        }
    }
    return { result, profile };
}

// Bytes allocated on the JS heap per banner step, from V8's sampling heap
// profiler with collected objects kept in the profile, and the module's
// memory before and after. The profile starts after as many steps as it
// counts, once the engine has compiled the step's code for good: that
// compiling is a one-off allocation, tens of kilobytes.
async function measureSteps(harness, profile, url, probe) {
    const browser = await harness.launch(profile);
    try {
        const tab = await browser.open(probe);
        await tab.goto(url);
        await figuresShown(tab, true);
        const session = await tab.page.createCDPSession();
        await sleep(stepSeconds * 1000);
        await session.send("HeapProfiler.enable");
        await session.send("HeapProfiler.collectGarbage");
        const wasmBefore = await tab.evaluate("globalThis.benchWasmBytes()");
        await session.send("HeapProfiler.startSampling", {
            samplingInterval: 16,
            includeObjectsCollectedByMajorGC: true,
            includeObjectsCollectedByMinorGC: true,
        });
        await sleep(stepSeconds * 1000);
        const { profile: heapProfile } = await session.send("HeapProfiler.stopSampling");
        const wasmAfter = await tab.evaluate("globalThis.benchWasmBytes()");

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

const ratio = (results, read) => median(results.page.map(read)) / median(results.floor.map(read));

function report(engineName, results) {
    const rows = [
        ...cases.map(([key, label]) => [`first figures, ${label} (ms)`, (run) => run[key]?.navigationMs, 1.3]),
        ["memory: content process, private (KiB)", (run) => run.privateKiB, 1.5],
        ...(engineName === "chromium"
            ? [
                  ["memory: JS heap + module (KiB)", (run) => run.jsKiB, 1.5],
                  ["  JS heap (KiB)", (run) => run.heapKiB, null],
                  ["  module memory (KiB)", (run) => run.wasmKiB, null],
              ]
            : []),
        ["idle CPU, content process (% of a core)", (run) => run.idlePercent, 1.2],
    ];
    const summary = (kind, read, digits) => {
        const values = results[kind].map(read);
        const format = (value) => value.toFixed(digits);
        return { median: median(values), text: `${format(median(values))} (${format(Math.min(...values))}-${format(Math.max(...values))})` };
    };
    console.log(`\n${engineName}, load average (1 min) over the runs ${results.loads.join(" ")}:`);
    console.log(`| Metric | Page | Floor | Ratio | Target |\n|---|---|---|---|---|`);
    for (const [label, read, target] of rows) {
        if (results.page.some((run) => read(run) === undefined)) {
            console.log(`| ${label} | not measured: ${engines[engineName].cannotRestart} | | | |`);
            continue;
        }
        const digits = label.startsWith("idle") ? 3 : 1;
        const page = summary("page", read, digits);
        const floor = summary("floor", read, digits);
        const shown = floor.median > 0 ? (page.median / floor.median).toFixed(2) : "-";
        console.log(`| ${label} | ${page.text} | ${floor.text} | ${shown} | ${target ? `≤ ${target}` : ""} |`);
    }

    // Where the page's time goes, in medians from the navigation's start.
    console.log(
        "The page's stages (medians, ms from the navigation's start): document in / parsed / module's script running / compiling / compiled / instantiated / core started / DOMContentLoaded / first paint / figures / rest below the form built / load event",
    );
    console.log("  (the floor's: document in / parsed / DOMContentLoaded / first paint / figures)");
    for (const [key, label] of cases) {
        if (results.page[0][key] === null) {
            continue;
        }
        // A stage an engine did not report in a run (no first paint entry yet) is left out.
        const stageOf = (kind) => (name) => {
            const values = results[kind].map((run) => run[key][name]).filter((value) => value !== null && value !== undefined);
            return values.length ? median(values).toFixed(1) : "-";
        };
        const [stage, floorStage] = [stageOf("page"), stageOf("floor")];
        // The figures are read in an animation frame's callback, before that
        // frame is painted: a first paint before them was a frame without them.
        const paintedEmpty = (kind) => results[kind].filter((run) => run[key].firstPaintMs !== null && run[key].firstPaintMs < run[key].navigationMs).length;
        console.log(
            `  ${label}: ${["responseEndMs", "parsedMs", "decodingMs", "compilingMs", "compiledMs", "instantiatedMs", "startedMs", "contentLoadedMs", "firstPaintMs", "navigationMs", "restBuiltMs", "loadMs"].map(stage).join(" / ")}` +
                `  (floor's: ${["responseEndMs", "parsedMs", "contentLoadedMs", "firstPaintMs", "navigationMs"].map(floorStage).join(" / ")})` +
                `; painted before its figures in ${paintedEmpty("page")} of the page's runs, ${paintedEmpty("floor")} of the floor's`,
        );
    }
}

// The three engines' ratios side by side, each beside its series' load.
function reportRatios(all) {
    const targets = [...cases.map(() => 1.3), 1.5, 1.2];
    console.log(`\nRatios page/floor of the medians (targets ${targets.join(" / ")}):`);
    console.log(`| Engine | ${cases.map(([, label]) => `first figures, ${label}`).join(" | ")} | memory | idle CPU | load (1 min) |`);
    console.log(`|---|${cases.map(() => "---|").join("")}---|---|---|`);
    for (const [engineName, results] of all) {
        const figures = cases.map(([key]) =>
            results.page[0][key] === null ? "not measured" : ratio(results, (run) => run[key].navigationMs).toFixed(2),
        );
        const loads = results.loads.map(Number);
        console.log(
            `| ${engineName} | ${figures.join(" | ")} | ${ratio(results, (run) => run.privateKiB).toFixed(2)} | ` +
                `${ratio(results, (run) => run.idlePercent).toFixed(2)} | ${Math.min(...loads).toFixed(1)} to ${Math.max(...loads).toFixed(1)} |`,
        );
    }
    console.log(`load average now ${loadavg().map((value) => value.toFixed(2)).join(" ")}`);
}

const root = await mkdtemp(join(tmpdir(), "quendal-bench-"));
const profiles = [];
let server = null;
try {
    await prepareSites(root);
    server = await serveSite(root);
    const probe = await readFile(join(here, "probe.js"), "utf8");
    const all = new Map();
    const lastProfiles = {};
    for (const engineName of engineNames) {
        const harness = await engines[engineName].start();
        const results = { page: [], floor: [], loads: [] };
        all.set(engineName, results);
        try {
            const base = `${server.url}${engines[engineName].probeInMarkup ? "probed/" : ""}`;
            for (let run = 1; run <= runs; run++) {
                for (const kind of kinds) {
                    results.loads.push(load());
                    const { result, profile } = await measureOnce(engineName, harness, `${base}${kind}/`, probe);
                    profiles.push(profile);
                    lastProfiles[kind] = profile;
                    results[kind].push(result);
                    const times = cases.map(([key]) => result[key]?.navigationMs.toFixed(1) ?? "-").join(" / ");
                    const heap = result.jsKiB === undefined ? "" : `, JS heap + module ${result.jsKiB.toFixed(0)} KiB`;
                    console.log(
                        `${engineName} run ${run} ${kind.padEnd(5)} (load ${load()}): figures ${times} ms (first visit / reload / reopened), ` +
                            `memory ${result.privateKiB.toFixed(0)} KiB private${heap}, idle CPU ${result.idlePercent.toFixed(3)} %`,
                    );
                }
            }
            report(engineName, results);

            if (engineName === "chromium" && stepSeconds > 0) {
                console.log(`\nAllocation per banner step over ${stepSeconds} s, chromium:`);
                for (const kind of kinds) {
                    const steps = await measureSteps(harness, lastProfiles[kind], `${base}${kind}/`, probe);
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
            await harness.close();
        }
    }
    reportRatios(all);
} finally {
    await server?.close();
    await Promise.all([root, ...profiles].map((folder) => rm(folder, { recursive: true, force: true })));
}

// Where two builds of the page spend their start, side by side: each site
// opened in a new tab of one browser, then reloaded, the two interleaved,
// BENCH_RUNS times each; medians of the intervals between the probe's
// stages, each taken within one run, so that load on the machine, which
// moves whole runs, moves them less than the times themselves.
//
//   BENCH_SITES=build/a/site,build/b/site BENCH_ENGINES=chromium,firefox,webkit node bench/web/stages.mjs
import { execFileSync } from "node:child_process";
import { cp, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { loadavg, tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { serveSite } from "../../scripts/lib/static-server.mjs";
import { engines } from "./engines.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const runs = Number(process.env.BENCH_RUNS ?? 11);
const sites = (process.env.BENCH_SITES ?? "").split(",").filter(Boolean).map((site) => resolve(site));
const engineNames = (process.env.BENCH_ENGINES ?? "chromium").split(",");
if (sites.length === 0) {
    throw new Error("BENCH_SITES: the built sites to compare, separated by commas");
}

const sleep = (ms) => new Promise((resume) => setTimeout(resume, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Stage names of the probe and of the navigation's timing, in their order;
// each interval is from the one before.
const stages = ["parsed", "decoding", "instantiated", "started", "figures", "restBuilt", "load"];
const read = `({
    parsed: performance.getEntriesByType("navigation")[0].domInteractive,
    decoding: globalThis.benchStages.decoding ?? globalThis.benchStages.compiling,
    instantiated: globalThis.benchStages.instantiated,
    started: globalThis.benchStages.started,
    figures: globalThis.benchFiguresShownMs,
    restBuilt: globalThis.benchStages.restBuilt ?? null,
    load: performance.getEntriesByType("navigation")[0].loadEventEnd || null,
    marks: globalThis.benchMarks ?? null,
})`;

// Copies of the sites with the probe as their first script, in every
// engine alike, their workers listing it.
async function prepare(root) {
    const urls = [];
    for (const [index, site] of sites.entries()) {
        const folder = join(root, `site${index}`);
        await cp(site, folder, { recursive: true });
        await cp(join(here, "probe.js"), join(folder, "bench-probe.js"));
        const page = join(folder, "index.html");
        await writeFile(page, (await readFile(page, "utf8")).replace("<head>\n", '<head>\n<script src="bench-probe.js"></script>\n'));
        execFileSync("bash", [join(here, "..", "..", "web", "add-offline-files.sh"), folder]);
        urls.push(`site${index}/`);
    }
    return urls;
}

async function stagesOf(tab) {
    for (const end = Date.now() + 30000; Date.now() < end; await sleep(50)) {
        const shown = await tab.evaluate(read);
        if (shown.figures !== undefined && shown.load !== null && (shown.restBuilt !== null || !shown.started)) {
            return shown;
        }
    }
    throw new Error("timed out waiting for the figures and the load event");
}

const root = await mkdtemp(join(tmpdir(), "quendal-stages-"));
const server = await serveSite(root);
const profiles = [];
try {
    const urls = await prepare(root);
    for (const engineName of engineNames) {
        const harness = await engines[engineName].start();
        const results = sites.map(() => ({ opened: [], reloaded: [] }));
        const loads = [];
        try {
            for (let run = 0; run < runs; run++) {
                for (const [index, url] of urls.entries()) {
                    const profile = await mkdtemp(join(tmpdir(), "quendal-stages-profile-"));
                    profiles.push(profile);
                    const browser = await harness.launch(profile);
                    try {
                        loads.push(loadavg()[0]);
                        const tab = await browser.open("");
                        await tab.goto(server.url + url);
                        results[index].opened.push(await stagesOf(tab));
                        await tab.reload();
                        results[index].reloaded.push(await stagesOf(tab));
                    } finally {
                        await browser.close();
                    }
                }
            }
        } finally {
            await harness.close();
        }
        console.log(`\n${engineName}, ${runs} runs, load (1 min) ${Math.min(...loads).toFixed(1)} to ${Math.max(...loads).toFixed(1)}`);
        console.log(`intervals, medians in ms: ${stages.slice(1).map((stage, i) => `${stages[i]}->${stage}`).join(" / ")}; figures from the start; the rest built before the first figures in how many runs`);
        for (const [index, site] of sites.entries()) {
            for (const key of ["opened", "reloaded"]) {
                const series = results[index][key];
                const interval = (from, to) => {
                    const values = series.map((run) => run[to] - run[from]).filter((value) => Number.isFinite(value));
                    return values.length ? median(values).toFixed(1) : "-";
                };
                const before = series.filter((run) => run.restBuilt !== null && run.restBuilt <= run.figures).length;
                // A copy built with marks put for the purpose (globalThis.benchMarks,
                // times from performance.now()): the medians between them too.
                const marks = series[0].marks
                    ? ` marks ${series[0].marks.slice(1).map((_, i) => median(series.map((run) => run.marks[i + 1] - run.marks[i])).toFixed(1)).join(" / ")};`
                    : "";
                console.log(
                    `  ${site} ${key}:${marks} ${stages.slice(1).map((stage, i) => interval(stages[i], stage)).join(" / ")}; ` +
                        `figures ${median(series.map((run) => run.figures)).toFixed(1)}; rest before figures ${before}/${series.length}`,
                );
            }
        }
    }
} finally {
    await server.close();
    await Promise.all([root, ...profiles].map((folder) => rm(folder, { recursive: true, force: true })));
}

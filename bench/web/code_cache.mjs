// Does chromium keep the page's compiled module? Opens the page in a new
// profile, reloads it twice and opens it twice more after restarts, with
// the banner running for a while after each, and prints after each what
// the profile's code caches gained and when the module was compiled.
// Chromium flags (BENCH_CHROMIUM_FLAGS) try the conditions, for example
// "--js-flags=--no-wasm-dynamic-tiering". See bench/README.md.
//
//   node bench/web/code_cache.mjs [seconds between visits, 5]
import { mkdtemp, readFile, readdir, rm, stat } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serveSite } from "../../scripts/lib/static-server.mjs";
import { launchChromium, siteDir } from "./chromium.mjs";

const waitMs = Number(process.argv[2] ?? 5) * 1000;
const sleep = (ms) => new Promise((resume) => setTimeout(resume, ms));
const probe = await readFile(new URL("probe.js", import.meta.url), "utf8");

// Every file below the profile's code caches, with its size: compiled
// WebAssembly goes to "Code Cache/wasm" for a module from the HTTP cache,
// and to a Cache Storage entry's side data (its "_1" file) for one the
// worker served.
async function cacheFiles(profile) {
    const files = new Map();
    const base = join(profile, "Default");
    for (const folder of ["Code Cache/wasm", "Code Cache/js", "Service Worker/CacheStorage"]) {
        const root = join(base, folder);
        const entries = await readdir(root, { recursive: true, withFileTypes: true }).catch(() => []);
        for (const entry of entries.filter((each) => each.isFile() && /_\d$/.test(each.name))) {
            const path = join(entry.path, entry.name);
            files.set(path.slice(base.length + 1), (await stat(path)).size);
        }
    }
    return files;
}

async function visit(profile, label, tab, open) {
    await open(tab);
    await tab.waitForFunction(() => globalThis.benchFiguresShownMs !== undefined, { timeout: 30000 });
    const stages = await tab.evaluate(() => [
        globalThis.benchStages.compiled - performance.getEntriesByType("resource").find((entry) => entry.name.endsWith(".wasm")).responseEnd,
        globalThis.benchFiguresShownMs,
    ]);
    await sleep(waitMs);
    console.log(`${label}: compiled ${stages[0].toFixed(1)} ms after the module's last byte, figures at ${stages[1].toFixed(1)} ms`);
    return cacheFiles(profile);
}

function printGained(before, after) {
    for (const [path, size] of after) {
        if (before.get(path) !== size) {
            console.log(`    ${path}: ${size} bytes`);
        }
    }
}

const server = await serveSite(siteDir());
const profile = await mkdtemp(join(tmpdir(), "quendal-code-cache-"));
try {
    let files = new Map();
    for (const [started, visits] of [["first start", ["first visit", "reload", "reload"]], ["restart", ["opened"]], ["restart", ["opened"]]]) {
        const browser = await launchChromium(profile);
        try {
            const tab = await browser.newPage();
            await tab.evaluateOnNewDocument(probe);
            for (const label of visits) {
                const open = label === "reload" ? (page) => page.reload() : (page) => page.goto(server.url);
                const now = await visit(profile, `${started}, ${label}`, tab, open);
                printGained(files, now);
                files = now;
            }
        } finally {
            await browser.close();
        }
    }
    const wasm = [...files.keys()].filter((path) => path.startsWith("Code Cache/wasm"));
    console.log(`compiled WebAssembly kept in "Code Cache/wasm": ${wasm.length ? wasm.join(", ") : "none"}`);
} finally {
    await server.close();
    await rm(profile, { recursive: true, force: true });
}

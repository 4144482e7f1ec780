// Reads the module's count of C++ allocations (bench/web/per_step links the
// counter in) before and after a span of banner steps, and around one rule
// choice, which must allocate, to show that the count is live.
//   node bench/web/per_step.mjs <counted-site-dir> <seconds>
import { serveSite } from "../../scripts/lib/static-server.mjs";
import { launchChromium } from "./chromium.mjs";

const [site, seconds] = [process.argv[2], Number(process.argv[3] ?? 30)];
const sleep = (ms) => new Promise((resume) => setTimeout(resume, ms));
const count = (page) => page.evaluate(() => Module._quendalAllocationCount());

const server = await serveSite(site);
const browser = await launchChromium();
try {
    const page = await browser.newPage();
    await page.goto(server.url);
    await page.waitForSelector("form:not([aria-busy])", { timeout: 20000 });
    if (!(await page.evaluate(() => typeof Module?._quendalAllocationCount === "function"))) {
        throw new Error(`${site}: the module has no allocation counter`);
    }
    await sleep(2000); // past the first steps, which write the first message
    const before = await count(page);
    await sleep(seconds * 1000);
    const after = await count(page);
    const steps = seconds * 10;
    console.log(`banner: ${after - before} C++ allocations in about ${steps} steps (${((after - before) / steps).toFixed(3)} a step)`);

    await page.locator("::-p-text(已知开工日期及工期天数，计算竣工日期及间隔天数)").click();
    console.log(`one rule choice: ${(await count(page)) - after} C++ allocations`);
} finally {
    await browser.close();
    await server.close();
}

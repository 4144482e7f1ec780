// A copy of the built site in a folder below the server's root, as on a
// static host that serves it from a path of its own: URLs that only work at
// the root fail there, and the copy may be rebuilt without touching the
// real site.
import { cp, mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serveSite, siteDir } from "./browser.mjs";

// Runs run({ folder, url, cutNetwork }): the copy's folder on disk, its URL,
// and a function that stops the server for good.
export async function withSiteCopy(run) {
    const root = await mkdtemp(join(tmpdir(), "quendal-site-"));
    const folder = join(root, "calc");
    await cp(siteDir(), folder, { recursive: true });
    const server = await serveSite(root);
    try {
        await run({ folder, url: `${server.url}calc/`, cutNetwork: server.close });
    } finally {
        await server.close().catch(() => {});
        await rm(root, { recursive: true, force: true });
    }
}

// Resolves once a service worker is active for the page, its cache filled.
export function waitForOfflineReady(page) {
    return page.evaluate(async () => {
        await navigator.serviceWorker.ready;
    });
}

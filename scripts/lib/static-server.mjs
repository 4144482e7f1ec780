// A tiny static file server for a built site, on 127.0.0.1 (a secure
// context, so the service worker may run): scripts/web serves dist/web with
// it and the page tests serve the site under test. It answers as a real
// host would, so that what a browser downloads here is what it would there:
// gzip when the browser takes it, validators (ETag, Last-Modified) and 304
// for a file the browser already has.
import { createHash } from "node:crypto";
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";

const contentTypes = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ico": "image/x-icon",
};

// Every file's bodies and validators, made once per version of the file.
const variants = new Map();

async function fileVariants(file) {
    const { mtimeMs, size } = await stat(file);
    const known = variants.get(file);
    if (known && known.mtimeMs === mtimeMs && known.size === size) {
        return known;
    }
    const identity = await readFile(file);
    const tag = createHash("sha256").update(identity).digest("base64url").slice(0, 22);
    const made = {
        mtimeMs,
        size,
        identity,
        gzip: gzipSync(identity, { level: 9 }),
        tag,
        lastModified: new Date(Math.floor(mtimeMs / 1000) * 1000),
    };
    variants.set(file, made);
    return made;
}

function acceptsGzip(request) {
    return /\bgzip\b/.test(request.headers["accept-encoding"] ?? "");
}

function isUnchanged(request, etag, lastModified) {
    const ifNoneMatch = request.headers["if-none-match"];
    if (ifNoneMatch !== undefined) {
        return ifNoneMatch.split(",").some((tag) => tag.trim().replace(/^W\//, "") === etag);
    }
    const ifModifiedSince = Date.parse(request.headers["if-modified-since"] ?? "");
    return !Number.isNaN(ifModifiedSince) && lastModified.getTime() <= ifModifiedSince;
}

// Serves the files under root on port (0: a free one). Only files below
// root; a folder gives its index.html. `sent` lists every answer, in order:
// { path, status, bytes } with bytes the body as it went out.
export async function serveSite(root, port = 0) {
    const base = resolve(root);
    const sent = [];
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
        const answer = (status, headers = {}, body = undefined) => {
            const bytes = request.method === "HEAD" || body === undefined ? 0 : body.length;
            sent.push({ path, status, bytes });
            response.writeHead(status, headers).end(bytes > 0 ? body : undefined);
        };
        let file = normalize(join(base, path));
        if (file !== base && !file.startsWith(base + sep)) {
            answer(403);
            return;
        }
        let found;
        try {
            if ((await stat(file)).isDirectory()) {
                file = join(file, "index.html");
            }
            found = await fileVariants(file);
        } catch {
            answer(404);
            return;
        }
        const gzip = acceptsGzip(request);
        // Each encoding is a body of its own, with a tag of its own.
        const etag = `"${found.tag}${gzip ? "-gzip" : ""}"`;
        const headers = {
            "Cache-Control": "no-cache",
            ETag: etag,
            "Last-Modified": found.lastModified.toUTCString(),
            Vary: "Accept-Encoding",
        };
        if (isUnchanged(request, etag, found.lastModified)) {
            answer(304, headers);
            return;
        }
        headers["Content-Type"] = contentTypes[extname(file)] ?? "application/octet-stream";
        if (gzip) {
            headers["Content-Encoding"] = "gzip";
        }
        answer(200, headers, gzip ? found.gzip : found.identity);
    });
    await new Promise((done, fail) => {
        server.once("error", fail);
        server.listen(port, "127.0.0.1", done);
    });
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        sent,
        // Closes the connections a browser keeps alive too: a server that is
        // gone must not wait for them (the offline tests cut it mid-visit).
        close: () =>
            new Promise((done) => {
                server.close(done);
                server.closeAllConnections();
            }),
    };
}

// node scripts/lib/static-server.mjs <site-dir> <port>: serves until Ctrl+C.
if (import.meta.url === `file://${process.argv[1]}`) {
    const site = await serveSite(process.argv[2], Number(process.argv[3] ?? 8080));
    console.log(`Quendal: ${site.url} (Ctrl+C to stop)`);
}

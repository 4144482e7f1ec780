// Starts fetching and compiling the module as the page's head is parsed,
// while the deferred loader is still on its way; the loader then
// instantiates the compiled module instead of fetching and compiling it
// itself. The build writes it into the page, before the stylesheet that a
// script would otherwise wait for, with its hash in the page's
// Content-Security-Policy: as a file of its own it came a round trip later
// and ran only once the whole body was parsed.
(() => {
    const url = "quendal.wasm";
    const compiled = WebAssembly.compileStreaming(fetch(url, { credentials: "same-origin" })).catch(
        // A host that serves .wasm with another type: compiled from its bytes.
        () =>
            fetch(url, { credentials: "same-origin" })
                .then((response) => response.arrayBuffer())
                .then((bytes) => WebAssembly.compile(bytes)),
    );
    globalThis.Module = {
        instantiateWasm(imports, receiveInstance) {
            compiled
                .then((module) => WebAssembly.instantiate(module, imports))
                .then((instance) => receiveInstance(instance));
            return {};
        },
    };
})();

// Starts compiling the module as soon as the page's markup is parsed, while
// the deferred loader is still waiting to run; the loader then instantiates
// the compiled module instead of fetching and compiling it itself.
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

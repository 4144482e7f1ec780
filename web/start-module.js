// Starts compiling the module as soon as the page names it, while the page
// is still parsed and painted; the loader, which runs only once the page is
// parsed, then instantiates the compiled module instead of starting there.
// Should this script come after the loader, it leaves the loader to load the
// module its own way.
(() => {
    if ("Module" in globalThis) {
        return;
    }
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

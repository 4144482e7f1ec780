// The module itself: its bytes are written in here by the build, as
// base64. Compiled and instantiated synchronously when the loader asks, the
// module lets the calculator start inside the page's deferred scripts,
// before DOMContentLoaded and the first frame, as a plain script would: the
// page is first painted with its dates and figures. Fetched as a .wasm
// file, it could only be compiled asynchronously, and the page was painted
// empty first. A script of its own, apart from the loader, so that the
// bytes' text can be freed once they are compiled.
(() => {
    const text = "@QUENDAL_MODULE_BASE64@";
    const bytes =
        typeof Uint8Array.fromBase64 === "function"
            ? Uint8Array.fromBase64(text)
            : Uint8Array.from(atob(text), (character) => character.charCodeAt(0));
    const module = new WebAssembly.Module(bytes);
    globalThis.Module = {
        instantiateWasm(imports, receiveInstance) {
            const instance = new WebAssembly.Instance(module, imports);
            receiveInstance(instance);
            return instance.exports;
        },
    };
})();

// The module itself: its bytes are written in here by the build, as
// base64. Compiled and instantiated synchronously when the loader asks, it
// lets the calculator start inside the page's deferred scripts, before
// DOMContentLoaded, as a plain script would, and the page's first frame
// waits for them where the browser can. Fetched as a .wasm file, it could
// only be compiled asynchronously: the page was painted empty, and the
// figures came a frame or more later. A script of its own, apart from the
// loader, so that the bytes' text can be freed once they are compiled.
(() => {
    // Where the browser has no Uint8Array.fromBase64 (WebKit before 18.2):
    // a loop, since Uint8Array.from with a function per byte takes 30 ms.
    const decode = (text) => {
        const characters = atob(text);
        const bytes = new Uint8Array(characters.length);
        for (let i = 0; i < characters.length; ++i) {
            bytes[i] = characters.charCodeAt(i);
        }
        return bytes;
    };
    const text = "@QUENDAL_MODULE_BASE64@";
    const bytes = typeof Uint8Array.fromBase64 === "function" ? Uint8Array.fromBase64(text) : decode(text);
    const module = new WebAssembly.Module(bytes);
    globalThis.Module = {
        instantiateWasm(imports, receiveInstance) {
            const instance = new WebAssembly.Instance(module, imports);
            receiveInstance(instance);
            return instance.exports;
        },
    };
})();

// The module itself: its bytes come with the page, as base64 in a data
// block the build writes at the end of the body (a script element of a
// type that is never run). Compiled and instantiated synchronously when
// the loader asks, it lets the calculator start inside the page's deferred
// scripts, before DOMContentLoaded, as a plain script would, and the
// page's first frame waits for them where the browser can. Fetched as a
// .wasm file, it could only be compiled asynchronously: the page was
// painted empty, and the figures came a frame or more later. Carried in a
// script of their own, the bytes had the engines parse 200 KB of script
// source before it could run: 20 to 50 ms in Firefox, Chromium and WebKit.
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
    const block = document.getElementById("quendal-module-bytes");
    const text = block.textContent;
    block.remove(); // the page need not keep 200 KB of text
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

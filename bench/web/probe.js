// Run by the bench driver in every page before the page's own scripts: it
// notes when the two figures first stand in their boxes (a check once per
// frame, so within a frame of when they are painted) and keeps every
// WebAssembly memory the page makes or instantiates, to read its size.
(() => {
    const memories = new Set();
    const OriginalMemory = WebAssembly.Memory;
    const keepMemories = (instance) => {
        for (const value of Object.values(instance.exports)) {
            if (value instanceof OriginalMemory) {
                memories.add(value);
            }
        }
    };

    WebAssembly.Memory = class extends OriginalMemory {
        constructor(descriptor) {
            super(descriptor);
            memories.add(this);
        }
    };
    // When the page's module began compiling, was compiled and was
    // instantiated, for where the time to the figures goes.
    globalThis.benchStages = {};
    const noteStage = (stage) => {
        globalThis.benchStages[stage] ??= performance.now();
    };
    // The module's script decodes its bytes first thing: when it began to run.
    if (typeof Uint8Array.fromBase64 === "function") {
        const originalFromBase64 = Uint8Array.fromBase64;
        Uint8Array.fromBase64 = (...parameters) => {
            noteStage("decoding");
            return originalFromBase64.apply(Uint8Array, parameters);
        };
    }
    const OriginalModule = WebAssembly.Module;
    WebAssembly.Module = class extends OriginalModule {
        constructor(bytes) {
            noteStage("compiling");
            super(bytes);
            noteStage("compiled");
        }
    };
    const OriginalInstance = WebAssembly.Instance;
    WebAssembly.Instance = class extends OriginalInstance {
        constructor(module, imports) {
            super(module, imports);
            keepMemories(this);
            noteStage("instantiated");
        }
    };
    // The page's core has started when it marks the form no longer busy.
    // The parts below the form are built when the printed copy gets its
    // lines, which the page fills last: by then, or later.
    const noteRestBuilt = () => {
        const printout = document.getElementById("printout");
        if (printout.childElementCount > 0) {
            noteStage("restBuilt");
            return;
        }
        new MutationObserver((records, observer) => {
            noteStage("restBuilt");
            observer.disconnect();
        }).observe(printout, { childList: true });
    };
    new MutationObserver((records, observer) => {
        if (records.some((record) => !record.target.hasAttribute("aria-busy"))) {
            noteStage("started");
            observer.disconnect();
            noteRestBuilt();
        }
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ["aria-busy"] });
    globalThis.benchWasmBytes = () => [...memories].reduce((sum, memory) => sum + memory.buffer.byteLength, 0);

    const watchForFigures = () => {
        const values = Array.from(document.querySelectorAll("input"), (input) => input.value);
        if (values.includes("29") && values.includes("30")) {
            globalThis.benchFiguresShownMs = performance.now();
        } else {
            requestAnimationFrame(watchForFigures);
        }
    };
    requestAnimationFrame(watchForFigures);
})();

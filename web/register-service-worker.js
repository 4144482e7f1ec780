// Lets the page open with no network after its first visit. The worker is
// registered once the page has fetched its own files: caching the site then
// does not compete with them, and a worker of a newer build, told to take
// over only now, serves the next visit rather than the rest of this one.
// Inside a function, so that it adds no names to the page's.
(() => {
    function registerServiceWorker() {
        navigator.serviceWorker.register("sw.js").then(letNewerBuildTakeOver, (error) => {
            // On file:// or an insecure host the page still works, online only.
            console.warn("Offline use is not available:", error.message);
        });
    }

    function letNewerBuildTakeOver(registration) {
        takeOverOnceInstalled(registration.installing);
        takeOverOnceInstalled(registration.waiting);
        registration.addEventListener("updatefound", () => takeOverOnceInstalled(registration.installing));
    }

    function takeOverOnceInstalled(worker) {
        if (!worker) {
            return;
        }
        const askWhenInstalled = () => {
            if (worker.state === "installed") {
                worker.postMessage("take over");
            }
        };
        worker.addEventListener("statechange", askWhenInstalled);
        askWhenInstalled();
    }

    if ("serviceWorker" in navigator) {
        if (document.readyState === "complete") {
            registerServiceWorker();
        } else {
            window.addEventListener("load", registerServiceWorker);
        }
    }
})();

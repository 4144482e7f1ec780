// How every tool of the project starts Debian's chromium: headless, as
// root (no sandbox), kept from calling home on this closed network, and
// in Chinese. For puppeteer-core's launch; imports nothing, so the page
// tests and the bench share it though each has its own node modules.
export const chromiumExecutable = process.env.QUENDAL_CHROMIUM ?? "/usr/bin/chromium";

export const chromiumArgs = [
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--lang=zh-CN",
];

export const chineseEnvironment = { ...process.env, LANG: "zh_CN.UTF-8", LANGUAGE: "zh_CN" };

// How every tool of the project starts Debian's Firefox ESR over WebDriver
// BiDi: headless, kept from calling home on this closed network, and in
// Chinese. For puppeteer-core's launch; imports nothing, so the page tests
// and the bench share it though each has its own node modules.
export const firefoxExecutable = process.env.QUENDAL_FIREFOX ?? "/usr/bin/firefox-esr";

// The asynchronous clipboard without a user's gesture, as Chromium's
// granted permission gives it, is for the page tests' sharing checks.
export const firefoxPrefs = {
    "intl.accept_languages": "zh-CN",
    "intl.locale.requested": "zh-CN",
    "dom.events.testing.asyncClipboard": true,
    "app.update.enabled": false,
    "browser.shell.checkDefaultBrowser": false,
    "datareporting.policy.dataSubmissionEnabled": false,
    "toolkit.telemetry.enabled": false,
};

#include "share.h"

#include <emscripten/em_js.h>
#include <emscripten/em_macros.h>

namespace quendal {

namespace {

constexpr const char* copiedText = "已复制结果和链接，可粘贴到消息或文件中。";
constexpr const char* notCopiedText = "无法复制到剪贴板：请复制地址栏中的链接。";

// A share sheet the user closes is no failure; a share the browser refuses
// falls back to the clipboard. The notice is text, never markup.
EM_JS(void, quendal_share_result,
      (const char* sentence, const char* link, const char* copied, const char* notCopied), {
    const text = UTF8ToString(sentence);
    const url = UTF8ToString(link);
    const copiedLine = UTF8ToString(copied);
    const notCopiedLine = UTF8ToString(notCopied);
    const say = (line) => { document.getElementById("notice").textContent = line; };
    const copy = () => {
        if (!navigator.clipboard) {
            say(notCopiedLine);
            return;
        }
        navigator.clipboard.writeText(text + "\n" + url).then(() => say(copiedLine), () => say(notCopiedLine));
    };
    if (typeof navigator.share !== "function") {
        copy();
        return;
    }
    navigator.share({ title: document.title, text, url }).then(() => say(""), (error) => {
        if (!error || error.name !== "AbortError") {
            copy();
        }
    });
});

}  // namespace

void shareResult(const std::string& sentence, const std::string& link)
{
    quendal_share_result(sentence.c_str(), link.c_str(), copiedText, notCopiedText);
}

}  // namespace quendal

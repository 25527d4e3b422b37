/*
 * Carries device requests over to the page's functions under Module.glamoria, with the clipboard
 * text also kept on this side for reading back.
 */
#include "platform/web/WebDevice.h"

#include <emscripten.h>

#include <filesystem>
#include <system_error>

namespace Engine {

namespace {
constexpr int kTickMilliseconds = 15;
}  // namespace

bool WebDevice::OpenUrl(const std::string& url) {
    EM_ASM({ Module.glamoria.openUrl(UTF8ToString($0)); }, url.c_str());
    // True means the request was passed on; the page's outcome is not reported back.
    return true;
}

void WebDevice::SetClipboardText(const std::string& text) {
    clipboard_ = text;
    EM_ASM({ Module.glamoria.copy(UTF8ToString($0)); }, text.c_str());
}

bool WebDevice::SharePicture(const std::string& path, const std::string& /*subject*/,
                             const std::string& /*text*/) {
    std::error_code error;
    // With the error_code overload, a missing or unreadable path gives false instead of throwing,
    // and no download is started.
    if (!std::filesystem::is_regular_file(path, error)) return false;
    EM_ASM({ Module.glamoria.download(UTF8ToString($0)); }, path.c_str());
    return true;
}

void WebHaptics::Tick() {
    EM_ASM({ Module.glamoria.vibrate($0); }, kTickMilliseconds);
}

NetworkReachability WebNetwork::Reachability() const {
    // A browser cannot tell a carrier's network from a local one.
    return EM_ASM_INT(return Module.glamoria.online() ? 1 : 0)
               ? NetworkReachability::ReachableViaLocalAreaNetwork
               : NetworkReachability::NotReachable;
}

}  // namespace Engine

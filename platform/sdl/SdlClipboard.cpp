// SdlClipboard: SDL_SetClipboardText with a trace event and a log line on failure.
#include "platform/sdl/SdlClipboard.h"

#include <SDL.h>

#include "platform/base/Log.h"
#include "platform/base/Trace.h"

namespace qb {

bool SdlClipboard::setText(const std::string& text) {
    trace_.event("clipboard", {{"text", text}});
    if (!useSystem_) return true;
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        log_.write(std::string("Cannot write the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace qb

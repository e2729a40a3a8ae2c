#include "ui/handler_guard.h"

#include <exception>

namespace tarvin {

void RunHandler(MessageSink& sink, const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        try {
            sink.ShowMessage(error.what());
        } catch (...) {
            // Nothing is left to tell the user with; the event loop must go on.
        }
    }
}

} // namespace tarvin

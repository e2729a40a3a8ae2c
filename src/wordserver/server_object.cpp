#include "wordserver/server_object.h"

#include <pugixml.hpp>

namespace tarvin::wordserver {

std::wstring WideText(const Variant& value, std::string_view what) {
    const std::string text = automation::ToText(value, what);
    std::wstring wide = pugi::as_wide(text);
    if (pugi::as_utf8(wide) != text) {
        throw automation::AutomationError(std::string(what) + ": the text is not valid UTF-8");
    }
    return wide;
}

} // namespace tarvin::wordserver

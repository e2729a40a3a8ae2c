#pragma once

#include <string_view>

namespace tarvin::automation {

// Automation looks members and ProgIDs up without regard to ASCII case.
bool SameName(std::string_view a, std::string_view b);

} // namespace tarvin::automation

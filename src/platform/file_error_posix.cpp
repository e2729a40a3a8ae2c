#include "platform/file_error.h"

#include <cerrno>

namespace tarvin::platform {

bool IsDiskFull(const std::error_code& error) {
    return error == std::errc::no_space_on_device ||
           error == std::error_condition(EDQUOT, std::generic_category());
}

bool IsHeldOpenElsewhere(const std::error_code&) {
    return false;
}

} // namespace tarvin::platform

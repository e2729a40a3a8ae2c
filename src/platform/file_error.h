#pragma once

#include <system_error>

namespace tarvin::platform {

// The disk, or the user's share of it, is full: the systems say so with more than one code, and
// std::errc names only one of them.
bool IsDiskFull(const std::error_code& error);

// The file could not be moved or removed because another program holds it open and does not
// share it for that, as Microsoft Word does with the document it has open. POSIX systems move
// and remove open files freely, so there it is never so.
bool IsHeldOpenElsewhere(const std::error_code& error);

} // namespace tarvin::platform

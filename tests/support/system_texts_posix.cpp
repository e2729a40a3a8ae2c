#include "system_texts.h"

#include <cerrno>
#include <system_error>

namespace tarvin::test {

std::string NoSuchFileText() {
    return std::generic_category().message(ENOENT);
}

} // namespace tarvin::test

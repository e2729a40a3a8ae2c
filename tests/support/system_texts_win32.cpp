#include "platform/windows_error_win32.h"
#include "system_texts.h"

#include <windows.h>

namespace tarvin::test {

std::string NoSuchFileText() {
    return platform::WindowsCategory().message(ERROR_FILE_NOT_FOUND);
}

} // namespace tarvin::test

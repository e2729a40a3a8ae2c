#include "platform/decimal_separator.h"
#include "platform/wide_text_win32.h"

#include <windows.h>

namespace tarvin::platform {

// The user's own setting in Region, not the one of the program's C runtime locale. LOCALE_SDECIMAL
// is at most four characters with its terminating null (Microsoft, LCTYPE constants); a call that
// fails writes numbers as C does.
char RegionalDecimalSeparator() {
    wchar_t separator[4] = {};
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, std::size(separator));
    if (length <= 1) {
        return '.';
    }
    return DecimalSeparatorOf(Utf8OfWide(std::wstring_view(separator, length - 1)));
}

} // namespace tarvin::platform

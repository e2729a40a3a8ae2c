#include "model/system_number_format.h"

#include <clocale>
#include <string>

namespace tarvin {

NumberFormat SystemNumberFormat() {
    // Read the user's numeric settings without leaving them in force: the rest of the program
    // formats numbers itself and must not depend on the C locale.
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = current ? current : "C";
    NumberFormat format;
    if (std::setlocale(LC_NUMERIC, "")) {
        const std::lconv* conv = std::localeconv();
        if (conv && conv->decimal_point && conv->decimal_point[0] == '.') {
            format.DecimalSeparator = '.';
        } else if (conv && conv->decimal_point && conv->decimal_point[0] == ',') {
            format.DecimalSeparator = ',';
        }
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
    return format;
}

} // namespace tarvin

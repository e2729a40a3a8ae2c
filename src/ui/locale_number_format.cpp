#include "ui/locale_number_format.h"

#include <QLocale>

namespace tarvin {

NumberFormat LocaleNumberFormat(const QLocale& locale) {
    return NumberFormat{locale.decimalPoint() == QStringLiteral(",") ? ',' : '.'};
}

} // namespace tarvin

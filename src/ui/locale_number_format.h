#pragma once

#include "model/number_text.h"

class QLocale;

namespace tarvin {

// The decimal separator of the given regional settings: ',' where they use a comma, else '.'.
NumberFormat LocaleNumberFormat(const QLocale& locale);

} // namespace tarvin

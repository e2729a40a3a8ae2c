#pragma once

#include "model/number_text.h"

namespace tarvin {

// The decimal separator of the user's regional settings (LC_NUMERIC / LANG), ',' or '.'.
NumberFormat SystemNumberFormat();

} // namespace tarvin

#pragma once

#include "app/line_fields.h"
#include "model/calc_data.h"
#include "model/number_text.h"

namespace tarvin {

// The inputs of one line, entered as a user enters them in the windows: the transformer lists
// picked, each section committed by its section dialog's OK, the device by its dialog's OK.
// Throws BadInput naming the field for an unknown item, a missing or unknown field, a text that
// cannot be typed into its field, or a length that does not convert.
TCalcData LineFromJson(const Json& line, NumberFormat format);

} // namespace tarvin

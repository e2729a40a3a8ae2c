#pragma once

#include "app/line_fields.h"

namespace tarvin::test {

// The line of the user's guide: 400 kVA, 250 m of aluminium cable, a 32 A breaker.
inline Json ExampleLine() {
    return Json::parse(R"({
        "transformer": {"power": "400", "voltage": "6-10", "connection": "Y/Y0"},
        "arc_resistance": "15",
        "sections": [{"kind": "Кабель с ПВХ изоляцией", "material": "Алюминий", "length": "250",
                      "phase": "120", "neutral": "120"}],
        "device": {"kind": "Автомат. выкл.", "rated": "32", "safety": "1.20", "multiple": "5 - В",
                   "independent_release": false}})");
}

} // namespace tarvin::test

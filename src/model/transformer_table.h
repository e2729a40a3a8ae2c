#pragma once

#include "model/calc_data.h"

#include <array>
#include <optional>
#include <string_view>

namespace tarvin {

inline constexpr std::array<std::string_view, 11> kPowerItems{
    "25", "40", "63", "100", "160", "250", "400", "630", "1000", "1600", "2500"};
inline constexpr std::array<std::string_view, 2> kVoltageItems{"6-10", "20-35"};
inline constexpr std::array<std::string_view, 3> kConnectionItems{"Y/Y0", "T/Y0", "Y/Z"};

// Marks an impedance entry for which no data exists; the calculation compares for equality.
inline constexpr double kNoDataMarker = 1000.0;

// zт/3 in ohms for the three codes; nothing when a code is 0 or out of range.
std::optional<double> TransformerImpedance(int powerCode, int voltageCode, int connectionCode);

// The close-up of each list: the picked item (position from 0, -1 for none) sets the code;
// with no item picked the code stays as it was.
void SetPowerCode(TTransformerData& transformer, int itemIndex);
void SetVoltageCode(TTransformerData& transformer, int itemIndex);
void SetConnectionCode(TTransformerData& transformer, int itemIndex);

// ZT3 := the table entry when all three codes are set; otherwise ZT3 keeps its value.
void ImpedanceLookup(TTransformerData& transformer);

} // namespace tarvin

#include "model/transformer_table.h"

#include "model/list_position.h"

#include <array>

namespace tarvin {
namespace {

using PowerColumn = std::array<double, kPowerItems.size()>;

// zт/3 = |2·Z1 + Z0| / 3 referred to 0.4 kV, ohms, by power 25 ... 2500 kVA.
// Y/Y0: 400 kVA given (0.065 and 0.063); the others derived by the handbook's 1/S rule
// (≈26.0/S for 6-10 kV, ≈25.2/S for 20-35 kV), rounded as the handbooks of Кнорринг (1992)
// and Карпов (1969) round. No published figure for 2500 kVA: no-data marker.
constexpr PowerColumn kStarStar6to10{1.04,  0.65,  0.413, 0.26,  0.162,        0.104,
                                     0.065, 0.043, 0.027, 0.018, kNoDataMarker};
constexpr PowerColumn kStarStar20to35{1.01,  0.63,  0.40,  0.252, 0.158,        0.101,
                                      0.063, 0.042, 0.026, 0.017, kNoDataMarker};
// T/Y0 and Y/Z (Z0 ≈ Z1): derived as uк%·0.4²/(100·S) with uк 4.5 % up to 400 kVA,
// 5.5 % for 630-1000 kVA, 6 % for 1600-2500 kVA.
constexpr PowerColumn kDeltaStar6to10{0.288, 0.18,  0.114,  0.072, 0.045, 0.0288,
                                      0.018, 0.014, 0.0088, 0.006, 0.0038};
// No published figures for the 20-35 kV class of these connections.
constexpr PowerColumn kDeltaStar20to35{kNoDataMarker, kNoDataMarker, kNoDataMarker, kNoDataMarker,
                                       kNoDataMarker, kNoDataMarker, kNoDataMarker, kNoDataMarker,
                                       kNoDataMarker, kNoDataMarker, kNoDataMarker};

// [voltage code - 1][connection code - 1]
constexpr std::array<std::array<const PowerColumn*, 2>, 2> kColumns{{
    {&kStarStar6to10, &kDeltaStar6to10},
    {&kStarStar20to35, &kDeltaStar20to35},
}};

// Codes count from 1; 0 means nothing picked.
bool InRange(int code, std::size_t count) {
    return IsListPosition(code - 1, count);
}

} // namespace

std::optional<double> TransformerImpedance(int powerCode, int voltageCode, int connectionCode) {
    if (!InRange(powerCode, kPowerItems.size()) || !InRange(voltageCode, 2) ||
        !InRange(connectionCode, 2)) {
        return std::nullopt;
    }
    return (*kColumns[voltageCode - 1][connectionCode - 1])[powerCode - 1];
}

void SetPowerCode(TTransformerData& transformer, int itemIndex) {
    if (IsListPosition(itemIndex, kPowerItems.size())) {
        transformer.PowerCode = itemIndex + 1;
    }
}

void SetVoltageCode(TTransformerData& transformer, int itemIndex) {
    if (IsListPosition(itemIndex, kVoltageItems.size())) {
        transformer.VoltageCode = itemIndex + 1;
    }
}

void SetConnectionCode(TTransformerData& transformer, int itemIndex) {
    // "T/Y0" and "Y/Z" share one column of the table.
    if (IsListPosition(itemIndex, kConnectionItems.size())) {
        transformer.ConnectionCode = itemIndex == 0 ? 1 : 2;
    }
}

void ImpedanceLookup(TTransformerData& transformer) {
    if (const auto zt3 = TransformerImpedance(transformer.PowerCode, transformer.VoltageCode,
                                              transformer.ConnectionCode)) {
        transformer.ZT3 = *zt3;
    }
}

} // namespace tarvin

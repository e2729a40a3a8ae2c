#include "model/conductor_table.h"
#include "model/device_tables.h"
#include "model/transformer_table.h"

#include <gtest/gtest.h>
#include <optional>

namespace tarvin {
namespace {

TEST(TransformerTableTest, EveryCombinationHasAnEntryAndTheGivenOnesAreExact) {
    for (int power = 1; power <= 11; ++power) {
        for (int voltage = 1; voltage <= 2; ++voltage) {
            for (int connection = 1; connection <= 2; ++connection) {
                const auto zt3 = TransformerImpedance(power, voltage, connection);
                ASSERT_TRUE(zt3.has_value());
                EXPECT_GT(*zt3, 0.0);
            }
        }
    }
    EXPECT_EQ(TransformerImpedance(7, 1, 1), 0.065);
    EXPECT_EQ(TransformerImpedance(7, 2, 1), 0.063);
    EXPECT_EQ(TransformerImpedance(11, 1, 1), kNoDataMarker);
    EXPECT_EQ(TransformerImpedance(1, 2, 2), kNoDataMarker);
}

TEST(TransformerTableTest, GivesNothingWithoutAllThreeCodes) {
    for (auto [p, v, c] : {std::tuple{0, 1, 1}, {7, 0, 1}, {7, 1, 0}, {12, 1, 1}, {7, 3, 1}}) {
        EXPECT_EQ(TransformerImpedance(p, v, c), std::nullopt) << p << v << c;
    }
}

TEST(TransformerSelectionTest, ListsSetCodesAndTheLookUpFollowsThem) {
    TTransformerData t;
    SetPowerCode(t, 6); // "400"
    SetVoltageCode(t, 0);
    SetConnectionCode(t, 0);
    EXPECT_EQ(t.PowerCode, 7);
    ImpedanceLookup(t);
    EXPECT_EQ(t.ZT3, 0.065);
    SetVoltageCode(t, 1);
    ImpedanceLookup(t);
    EXPECT_EQ(t.ZT3, 0.063);

    // "T/Y0" and "Y/Z" share a column; closing a list with nothing picked keeps the code.
    SetConnectionCode(t, 1);
    EXPECT_EQ(t.ConnectionCode, 2);
    SetConnectionCode(t, 2);
    EXPECT_EQ(t.ConnectionCode, 2);
    SetConnectionCode(t, -1);
    SetPowerCode(t, -1);
    EXPECT_EQ(t.ConnectionCode, 2);
    EXPECT_EQ(t.PowerCode, 7);
}

TEST(TransformerSelectionTest, LookUpWithoutVoltageKeepsZT3) {
    TTransformerData t;
    t.ZT3 = 0.5;
    SetPowerCode(t, 6);
    SetConnectionCode(t, 0);
    ImpedanceLookup(t);
    EXPECT_EQ(t.ZT3, 0.5);
}

TEST(ConductorTableTest, GivenCableEntries) {
    struct Case {
        int Kind, Material, Position;
        double R0;
    };
    for (const Case& c : {Case{1, 2, 13, 0.0991}, Case{1, 2, 14, 0.0754}, Case{2, 1, 13, 0.21},
                          Case{1, 1, 13, 0.164}, Case{1, 1, 14, 0.125}, Case{1, 1, 11, 0.253},
                          Case{2, 2, 14, 0.095}, Case{2, 1, 11, 0.324}}) {
        EXPECT_EQ(CableR0(c.Kind, c.Material, c.Position), c.R0)
            << c.Kind << "/" << c.Material << "/" << c.Position;
    }
}

TEST(ConductorTableTest, EveryListPositionHasAPositiveValueDecreasingWithSize) {
    auto checkColumn = [](auto lookUp, std::size_t count) {
        double previous = 1e9;
        for (int p = 0; p < static_cast<int>(count); ++p) {
            const auto r0 = lookUp(p);
            ASSERT_TRUE(r0.has_value()) << p;
            EXPECT_GT(*r0, 0.0);
            EXPECT_LE(*r0, previous) << p;
            previous = *r0;
        }
        EXPECT_EQ(lookUp(-1), std::nullopt);
        EXPECT_EQ(lookUp(static_cast<int>(count)), std::nullopt);
    };
    for (int kind : {1, 2}) {
        for (int material : {1, 2}) {
            checkColumn([&](int p) { return CableR0(kind, material, p); }, kCableSizeItems.size());
        }
    }
    checkColumn(BareWireR0, kBareWireSizeItems.size());
    for (int material : {1, 2}) {
        // Busbars are listed by width, not by cross-section, so only presence is checked here.
        for (int p = 0; p < static_cast<int>(kBusbarSizeItems.size()); ++p) {
            EXPECT_TRUE(BusbarR0(material, p).has_value());
        }
        EXPECT_EQ(BusbarR0(material, -1), std::nullopt);
    }
    EXPECT_EQ(CableR0(3, 1, 0), std::nullopt);
    EXPECT_EQ(CableR0(1, 0, 0), std::nullopt);
    EXPECT_EQ(BusbarR0(0, 0), std::nullopt);
}

TEST(DeviceTablesTest, ItemsSetTheirValues) {
    EXPECT_EQ(BreakerRatedValue(12), 31.5); // "32"
    EXPECT_EQ(FuseRatedValue(8), 31.5);     // "32"
    EXPECT_EQ(BreakerRatedValue(29), 1600.0);
    EXPECT_EQ(FuseRatedValue(28), 2500.0);
    EXPECT_EQ(SafetyFactorValue(4), 1.20);
    EXPECT_EQ(ReleaseMultipleValue(0), 3);
    EXPECT_EQ(ReleaseMultipleValue(17), 20);
    EXPECT_EQ(DeviceKindValue(1), 2);
    EXPECT_EQ(BreakerRatedValue(30), std::nullopt);
    EXPECT_EQ(ReleaseMultipleValue(-1), std::nullopt);
    EXPECT_EQ(DeviceKindValue(2), std::nullopt);
}

} // namespace
} // namespace tarvin

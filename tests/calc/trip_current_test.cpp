#include "calc/trip_current.h"

#include <gtest/gtest.h>

namespace tarvin {
namespace {

constexpr NumberFormat kComma{','};

struct DeviceChoice {
    int Kind = -1, BreakerRated = -1, FuseRated = -1, Safety = -1, Multiple = -1;
    bool Independent = false;
};

TProtectionData Confirm(TDeviceWorking& device, const DeviceChoice& c,
                        const std::string& kindText) {
    SetDeviceKind(device, c.Kind);
    SetBreakerRatedCurrent(device, c.BreakerRated);
    SetFuseRatedCurrent(device, c.FuseRated);
    SetSafetyFactor(device, c.Safety);
    SetReleaseMultiple(device, c.Multiple);
    ReevaluateDevice(device, c.Independent);
    TProtectionData published;
    CommitDevice(published, device, kindText, kComma);
    return published;
}

struct Example {
    DeviceChoice Choice;
    const char* Rated;
    const char* Trip;
};

class TripCurrentTest : public testing::TestWithParam<Example> {};

TEST_P(TripCurrentTest, PublishesTheExampleTexts) {
    TDeviceWorking device;
    const TProtectionData p = Confirm(device, GetParam().Choice, "Автомат. выкл.");
    EXPECT_EQ(p.RatedCurrent, GetParam().Rated);
    EXPECT_EQ(p.TripCurrent, GetParam().Trip);
    EXPECT_EQ(p.DeviceKindText, "Автомат. выкл.");
}

INSTANTIATE_TEST_SUITE_P(
    Examples, TripCurrentTest,
    testing::Values(
        // breaker "32", "1.20", "5 - В"
        Example{{.Kind = 0, .BreakerRated = 12, .Safety = 4, .Multiple = 2}, "31,5", "189"},
        // breaker "16", "1.05", independent release
        Example{{.Kind = 0, .BreakerRated = 9, .Safety = 1, .Multiple = 5, .Independent = true},
                "16",
                "16,8"},
        // fuse "63", "1.15"
        Example{{.Kind = 1, .FuseRated = 11, .Safety = 3, .Multiple = 2}, "63", "72,45"},
        // breaker "32", "1.05", "3 - В"
        Example{{.Kind = 0, .BreakerRated = 12, .Safety = 1, .Multiple = 0}, "31,5", "99,225"}));

TEST(DeviceDialogValuesTest, SafetyAndMultipleTextsAreShortest) {
    TDeviceWorking device;
    const TProtectionData p =
        Confirm(device, {.Kind = 0, .BreakerRated = 0, .Safety = 0, .Multiple = 17}, "x");
    EXPECT_EQ(p.SafetyFactor, "1");
    EXPECT_EQ(p.ReleaseMultiple, "20");
    const TProtectionData q = Confirm(device, {.Safety = 2}, "x");
    EXPECT_EQ(q.SafetyFactor, "1,1");
}

TEST(DeviceDialogValuesTest, EachKindKeepsItsOwnRatedCurrent) {
    TDeviceWorking device;
    SetBreakerRatedCurrent(device, 13); // 40
    SetFuseRatedCurrent(device, 0);     // 2
    SetDeviceKind(device, 1);
    ReevaluateDevice(device, false);
    EXPECT_EQ(device.RatedCurrent, 2.0);
    SetDeviceKind(device, 0);
    ReevaluateDevice(device, false);
    EXPECT_EQ(device.RatedCurrent, 40.0);
}

TEST(DeviceDialogValuesTest, IndependentReleaseStaysOneUntilAMultipleIsPickedAgain) {
    TDeviceWorking device;
    SetDeviceKind(device, 0);
    SetReleaseMultiple(device, 2);
    ReevaluateDevice(device, true);
    EXPECT_EQ(device.ReleaseMultiple, 1);
    ReevaluateDevice(device, false);
    EXPECT_EQ(device.ReleaseMultiple, 1);
    SetReleaseMultiple(device, 2);
    EXPECT_EQ(device.ReleaseMultiple, 5);
}

TEST(DeviceDialogValuesTest, FuseIgnoresTheMultipleAndCheckBox) {
    TDeviceWorking device;
    const TProtectionData p =
        Confirm(device, {.Kind = 1, .FuseRated = 0, .Safety = 0, .Independent = true}, "x");
    EXPECT_EQ(p.ReleaseMultiple, "0");
    EXPECT_EQ(p.TripCurrent, "2");
}

TEST(DeviceDialogValuesTest, NoKindKeepsThePreviousTripCurrent) {
    TDeviceWorking device;
    device.TripCurrent = 50.0;
    const TProtectionData p = Confirm(device, {.Safety = 0}, "typed");
    EXPECT_EQ(p.TripCurrent, "50");
    EXPECT_EQ(p.DeviceKindText, "typed");
    // A rated current never chosen counts as 0.
    const TProtectionData q = Confirm(device, {.Kind = 0, .Safety = 0}, "x");
    EXPECT_EQ(q.TripCurrent, "0");
}

} // namespace
} // namespace tarvin

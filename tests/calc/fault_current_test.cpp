#include "calc/fault_current.h"
#include "model/errors.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarvin {
namespace {

constexpr NumberFormat kComma{','};

// Records what the calculation shows, in order.
class RecordingView : public CalculationView {
public:
    std::vector<std::string> Events;
    void ShowMessage(const std::string& text) override { Events.push_back(text); }
    void ShowResults() override { Events.push_back("results"); }
    void FocusArcResistance() override { Events.push_back("focus"); }
};

// 400 kVA, 6-10 kV, Y/Y0 (zт/3 = 0.065) with the given loop resistances.
TCalcData Line(std::vector<std::string> loops, std::string arc, std::string trip) {
    TCalcData data;
    data.Transformer.PowerCode = 7;
    data.Transformer.VoltageCode = 1;
    data.Transformer.ConnectionCode = 1;
    for (std::size_t k = 0; k < loops.size(); ++k) {
        data.Sections[k].KindText = "Кабель с ПВХ изоляцией";
        data.Sections[k].LoopResistance = loops[k];
    }
    data.ArcResistance = std::move(arc);
    data.Protection.TripCurrent = std::move(trip);
    return data;
}

TEST(CalculationTest, OneSectionLine) {
    TCalcData data = Line({"0,1265"}, "15", "189");
    data.Transformer.ZT3 = 0.5; // an earlier transformer: the calculation looks up the current one
    RecordingView view;
    RunCalculation(data, kComma, view);
    const TCalcResults& r = data.Results;
    EXPECT_EQ(data.Transformer.ZT3, 0.065);
    EXPECT_EQ(r.FaultCurrent[4], "1065,4");
    EXPECT_EQ(r.CurrentLine, "Ток короткого замыкания = 1065,4 А");
    EXPECT_EQ(r.VerdictLine,
              "Аппарат защиты отключит сеть при коротком замыкании (1065,4 A > 189,0 A)");
    for (std::size_t k = 1; k < kSectionCount; ++k) {
        EXPECT_EQ(data.Sections[k].LoopResistance, "0");
        EXPECT_EQ(r.CalcLoopResistance[k], 0.0);
        EXPECT_EQ(r.FaultCurrent[k - 1], "1065,4");
    }
    EXPECT_DOUBLE_EQ(r.RoundedFaultCurrent, 1065.4);
    EXPECT_EQ(r.CalcTripCurrent, 189.0);
    EXPECT_EQ(r.Snapshot.Sections[0].LoopResistance, "0,1265");
    EXPECT_EQ(r.Snapshot.Transformer.ZT3, 0.065);
    EXPECT_EQ(view.Events, std::vector<std::string>{"results"});
}

TEST(CalculationTest, SumsAndSectionCurrents) {
    TCalcData data = Line({"0,1"}, "15", "100");
    RecordingView view;
    RunCalculation(data, kComma, view);
    EXPECT_DOUBLE_EQ(data.Results.LineImpedance, 0.115);
    EXPECT_DOUBLE_EQ(data.Results.TotalImpedance, 0.18);
    EXPECT_EQ(data.Results.FaultCurrent[4], "1222,2");

    TCalcData three = Line({"0,1", "0,2", "0,3"}, "0", "100");
    RunCalculation(three, kComma, view);
    EXPECT_EQ(three.Results.FaultCurrent[0], OneDecimalText(220 / (0.065 + 0.1), kComma));
    EXPECT_EQ(three.Results.FaultCurrent[1], OneDecimalText(220 / (0.065 + 0.1 + 0.2), kComma));
    EXPECT_EQ(three.Results.FaultCurrent[2], "330,8");
    EXPECT_EQ(three.Results.FaultCurrent[4], "330,8");
}

struct VerdictCase {
    const char* Loop;
    const char* Trip;
    const char* Verdict;
};

class VerdictTest : public testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictTest, ComparesTheRoundedCurrentWithTheWholeTripCurrent) {
    TCalcData data = Line({GetParam().Loop}, "0", GetParam().Trip);
    RecordingView view;
    RunCalculation(data, kComma, view);
    EXPECT_EQ(data.Results.VerdictLine, GetParam().Verdict);
}

// 220 / (0.065 + 2.0709) = 103.0014..., shown and compared as 103,0.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerdictTest,
    testing::Values(
        VerdictCase{"2,0709", "103,04",
                    "Аппарат защиты не отключит сеть при коротком замыкании (103,0 A < 103,0 A)"},
        VerdictCase{"2,0709", "103",
                    "Аппарат защиты отключит сеть при коротком замыкании (103,0 A = 103,0 A)"},
        VerdictCase{"2,0709", "102,99",
                    "Аппарат защиты отключит сеть при коротком замыкании (103,0 A > 103,0 A)"},
        // 220 / 0.4999 = 440.088..., shown and compared as 440,1.
        VerdictCase{"0,4349", "440,09",
                    "Аппарат защиты отключит сеть при коротком замыкании (440,1 A > 440,1 A)"}));

TEST(CalculationTest, EqualCurrentsReplaceAnEarlierVerdict) {
    TCalcData data = Line({"2,0709"}, "0", "1");
    RecordingView view;
    RunCalculation(data, kComma, view);
    data.Protection.TripCurrent = "103";
    RunCalculation(data, kComma, view);
    EXPECT_EQ(data.Results.VerdictLine,
              "Аппарат защиты отключит сеть при коротком замыкании (103,0 A = 103,0 A)");
}

TEST(CalculationTest, NoDataTransformerIsToldAndComputedWithTheMarker) {
    TCalcData data = Line({"0"}, "0", "1");
    data.Transformer.PowerCode = 11; // 2500 kVA Y/Y0
    RecordingView view;
    RunCalculation(data, kComma, view);
    EXPECT_EQ(view.Events,
              (std::vector<std::string>{"Нет данных по трансформатору !!!", "results"}));
    EXPECT_EQ(data.Results.FaultCurrent[4], "0,2");
}

TEST(CalculationTest, ArcAdviceAfterTheResults) {
    for (auto [arc, advised] : {std::pair{"40", false}, {"41", true}}) {
        TCalcData data = Line({"0,1"}, arc, "1");
        RecordingView view;
        RunCalculation(data, kComma, view);
        std::vector<std::string> expected{"results"};
        if (advised) {
            expected.push_back(
                "Рекомендуемое переходное сопротивление контактов и электрической дуги 0..40 мОм");
            expected.push_back("focus");
        }
        EXPECT_EQ(view.Events, expected) << arc;
    }
}

TEST(CalculationTest, UnparsableArcResistanceStopsBeforeAnyResult) {
    TCalcData data = Line({"0,1"}, "15", "1");
    RecordingView view;
    RunCalculation(data, kComma, view);
    const TCalcResults before = data.Results;
    data.Sections[0].LoopResistance = "0,2";
    data.ArcResistance = "";
    EXPECT_THROW(RunCalculation(data, kComma, view), ConversionError);
    EXPECT_EQ(data.Results.CalcLoopResistance[0], 0.2); // parsed before the failure
    EXPECT_EQ(data.Results.CalcArcResistance, before.CalcArcResistance);
    EXPECT_EQ(data.Results.FaultCurrent, before.FaultCurrent);
    EXPECT_EQ(data.Results.Snapshot.Sections[0].LoopResistance, "0,1");
    EXPECT_EQ(data.Results.Snapshot.CalcLoopResistance[0], 0.1);
}

TEST(CalculationTest, PastedFractionalArcLosesOnlyTheAdvice) {
    TCalcData data = Line({"0,1"}, "41,5", "1");
    RecordingView view;
    try {
        RunCalculation(data, kComma, view);
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'41,5' is not a valid integer value");
    }
    EXPECT_FALSE(data.Results.VerdictLine.empty());
    EXPECT_EQ(view.Events, std::vector<std::string>{"results"});
}

TEST(CalculationTest, ZeroDenominatorStopsBeforeTheCurrentTexts) {
    // No transformer, a first section of 0 Ω and no arc: the end-of-line current is computed,
    // the division for the end of section 1 fails.
    TCalcData data = Line({"0", "0,1"}, "0", "1");
    data.Transformer = {};
    data.Results.FaultCurrent[4] = "earlier";
    RecordingView view;
    try {
        RunCalculation(data, kComma, view);
        FAIL();
    } catch (const DivisionByZeroError& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
    EXPECT_EQ(data.Results.LineImpedance, 0.1);
    EXPECT_EQ(data.Results.TotalImpedance, 0.1);
    EXPECT_EQ(data.Results.FaultCurrent[4], "earlier");
    EXPECT_EQ(data.Results.Snapshot.TotalImpedance, 0.0);
    EXPECT_TRUE(view.Events.empty());
}

} // namespace
} // namespace tarvin

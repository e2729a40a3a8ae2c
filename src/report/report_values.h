#pragma once

#include "model/calc_data.h"
#include "model/number_text.h"

#include <array>

namespace tarvin {

// The report's own working values, computed afresh by every report from the calculation it
// describes. Index 0 of the per-section arrays is section 1.
struct TReportValues {
    int SectionCount = 0;
    double ArcOhms = 0.0;
    double RatedValue = 0.0;
    double SafetyValue = 0.0;
    double MultipleValue = 0.0;
    std::array<int, kSectionCount> SectionKind{};
    std::array<int, kSectionCount> SectionMaterial{};
    std::array<double, kSectionCount> SectionPhase{};
    std::array<double, kSectionCount> SectionNeutral{};
    std::array<double, kSectionCount> SectionLoop{};
    double LoopSum = 0.0;
    double PhaseSum = 0.0;
    double NeutralSum = 0.0;
    double PhaseNeutralRatio = 0.0;
};

// The number of reported sections, 0 to 5: present sections run unbroken from section 1, so
// each count is told by its last present section and the first absent one.
int SectionCount(const std::array<TSectionData, kSectionCount>& sections);

// The values of the common part. A text that does not convert throws ConversionError.
void ComputeCommonValues(TReportValues& values, const TCalcResults& results, NumberFormat format);

// The values of the sections 1 to SectionCount, which must be set. A text that does not convert
// throws ConversionError, a neutral sum of 0 DivisionByZeroError.
void ComputeSectionValues(TReportValues& values, const TCalcResults& results, NumberFormat format);

} // namespace tarvin

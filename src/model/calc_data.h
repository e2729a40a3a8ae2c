#pragma once

#include <array>
#include <string>

namespace tarvin {

inline constexpr int kSectionCount = 5;

// The transformer that feeds the line. The texts are those of the three lists; the codes change
// only when an item is picked; ZT3 only in the impedance look-up.
struct TTransformerData {
    std::string PowerText;
    std::string VoltageText;
    std::string ConnectionText;
    int PowerCode = 0;      // 0 none picked, else 1..11
    int VoltageCode = 0;    // 0 none, 1 "6-10", 2 "20-35"
    int ConnectionCode = 0; // 0 none, 1 "Y/Y0", 2 "T/Y0" or "Y/Z"
    double ZT3 = 0.0;       // zт/3, ohms
};

// One row of the section grid with its hidden cells. Every field is a text: numbers are held as
// general texts and codes as decimal texts, and whoever needs a number parses it again.
struct TSectionData {
    std::string KindText;
    std::string MaterialText;
    std::string LengthText;
    std::string PhaseSectionText;
    std::string NeutralSectionText;
    std::string LoopResistance;
    std::string KindCode;
    std::string MaterialCode;
    std::string PhaseResistance;
    std::string NeutralResistance;

    bool Present() const { return !KindText.empty(); }
};

// The protective device as its dialog last published it.
struct TProtectionData {
    std::string DeviceKindText;
    std::string RatedCurrent;
    std::string SafetyFactor;
    std::string ReleaseMultiple;
    std::string TripCurrent;
};

// What the report describes: the inputs of the last calculation that wrote its currents, and the
// sums it formed from them. Taken as a whole when the current texts are written, so neither an
// input changed since nor a later calculation that failed half-way mixes into a report.
struct TCalcSnapshot {
    TTransformerData Transformer;
    std::array<TSectionData, kSectionCount> Sections;
    TProtectionData Protection;
    std::array<double, kSectionCount> CalcLoopResistance{};
    double CalcArcResistance = 0.0; // milliohms
    double TotalImpedance = 0.0;
};

// Results of the last calculation.
struct TCalcResults {
    std::array<double, kSectionCount> CalcLoopResistance{};
    double CalcArcResistance = 0.0; // milliohms
    double LineImpedance = 0.0;
    double TotalImpedance = 0.0;
    std::array<std::string, kSectionCount> FaultCurrent; // one-decimal texts; [4] is the line's end
    double RoundedFaultCurrent = 0.0;
    double CalcTripCurrent = 0.0;
    std::string CurrentLine;
    std::string VerdictLine;
    TCalcSnapshot Snapshot;
};

// The one record of a calculation, owned by the main window. Sections[0] is section 1.
struct TCalcData {
    TTransformerData Transformer;
    std::array<TSectionData, kSectionCount> Sections;
    std::string ArcResistance; // milliohms, as typed
    TProtectionData Protection;
    TCalcResults Results;
};

} // namespace tarvin

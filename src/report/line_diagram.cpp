#include "report/line_diagram.h"

#include "report/word_adapter.h"

#include <string>

namespace tarvin {
namespace {

constexpr double kFirstSectionX = 119.0;
constexpr double kSectionPitch = 87.0; // a section and its junction box
constexpr double kSectionLength = 78.0;
constexpr double kJunctionWidth = 9.0;
constexpr double kEndBoxWidth = 20.0;
constexpr double kPhaseY = 39.0;
constexpr double kNeutralY = 57.0;
constexpr double kBoxTop = 30.0;
constexpr double kBoxBottom = 66.0;
constexpr double kSwitchTopY = 33.0;
constexpr double kGapStart = 52.0;
constexpr double kSwitchStart = 56.0;
constexpr double kGapEnd = 67.0;

void AddBox(std::vector<DiagramLine>& lines, double left, double width) {
    const double right = left + width;
    lines.push_back({left, kBoxTop, left, kBoxBottom});
    lines.push_back({left, kBoxTop, right, kBoxTop});
    lines.push_back({right, kBoxTop, right, kBoxBottom});
    lines.push_back({left, kBoxBottom, right, kBoxBottom});
}

void AddJoinedSection(std::vector<DiagramLine>& lines, double x) {
    lines.push_back({x, kPhaseY, x + kSectionLength, kPhaseY});
    lines.push_back({x, kNeutralY, x + kSectionLength, kNeutralY});
    AddBox(lines, x + kSectionLength, kJunctionWidth);
}

void AddLastSection(std::vector<DiagramLine>& lines, double x, bool neutralFirst) {
    const DiagramLine neutral{x, kNeutralY, x + kSectionLength, kNeutralY};
    if (neutralFirst) {
        lines.push_back(neutral);
    }
    lines.push_back({x, kPhaseY, x + kGapStart, kPhaseY});
    lines.push_back({x + kGapEnd, kPhaseY, x + kSectionLength, kPhaseY});
    lines.push_back({x + kSwitchStart, kSwitchTopY, x + kGapEnd, kPhaseY});
    if (!neutralFirst) {
        lines.push_back(neutral);
    }
    AddBox(lines, x + kSectionLength, kEndBoxWidth);
}

} // namespace

std::vector<DiagramLine> LineDiagram(int sectionCount) {
    std::vector<DiagramLine> lines;
    for (int k = 1; k <= sectionCount; ++k) {
        const double x = kFirstSectionX + kSectionPitch * (k - 1);
        if (k < sectionCount) {
            AddJoinedSection(lines, x);
        } else {
            // A line of one section has always been drawn neutral first.
            AddLastSection(lines, x, sectionCount == 1);
        }
    }
    return lines;
}

void DrawLineDiagram(int sectionCount) {
    for (const DiagramLine& line : LineDiagram(sectionCount)) {
        std::string name;
        WordAddLine(name, line.BeginX, line.BeginY, line.EndX, line.EndY);
    }
}

} // namespace tarvin

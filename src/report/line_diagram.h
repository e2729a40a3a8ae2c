#pragma once

#include <vector>

namespace tarvin {

// One straight line of the diagram, in points.
struct DiagramLine {
    double BeginX = 0.0;
    double BeginY = 0.0;
    double EndX = 0.0;
    double EndY = 0.0;

    bool operator==(const DiagramLine&) const = default;
};

// The schematic of a line of sectionCount sections (1 to 5), in drawing order: phase conductor
// above, neutral below, a junction box after every section but the last, and in the last one a
// gap with the switch stroke and the end box. 6 * sectionCount + 2 lines; none for 0.
std::vector<DiagramLine> LineDiagram(int sectionCount);

// Draws the lines into Word's active document; a line that Word refuses is skipped.
void DrawLineDiagram(int sectionCount);

} // namespace tarvin

#include "report/report_words.h"

#include "model/list_position.h"

#include <array>
#include <string_view>

namespace tarvin {
namespace {

constexpr std::array<std::string_view, 4> kKindWords{"жила кабеля", "жила кабеля", "жила провода",
                                                     "шина"};
constexpr std::array<std::string_view, 2> kMaterialWords{"Алюминиевая", "Медная"};

template <std::size_t N>
std::string WordForCode(const std::array<std::string_view, N>& words, int code) {
    // Codes count from 1; one outside the table has no word.
    if (!IsListPosition(code - 1, N)) {
        return {};
    }
    return std::string(words[code - 1]);
}

} // namespace

std::string KindWord(int kindCode) {
    return WordForCode(kKindWords, kindCode);
}

std::string MaterialWord(int materialCode) {
    return WordForCode(kMaterialWords, materialCode);
}

std::string ComparisonSign(double left, double right) {
    if (left > right) {
        return ">";
    }
    if (left < right) {
        return "<";
    }
    return "=";
}

} // namespace tarvin

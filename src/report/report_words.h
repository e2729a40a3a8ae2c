#pragma once

#include <string>

namespace tarvin {

// The words the report writes for codes and comparisons. A code outside its table gives an
// empty text, so that no placeholder is left in the document.
std::string KindWord(int kindCode);
std::string MaterialWord(int materialCode);

// ">", "<" or "=" as left compares with right.
std::string ComparisonSign(double left, double right);

} // namespace tarvin

#pragma once

#include <string>

namespace tarvin::test {

// The system's own words for a file that is not there, as the failures of the platform's file
// operations carry them.
std::string NoSuchFileText();

} // namespace tarvin::test

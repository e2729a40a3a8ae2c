#pragma once

#include <string>
#include <string_view>

namespace tarvin::wordserver {

// Why an archive entry's name cannot be accepted, or an empty text when it can: names are later
// used as part names and must stay inside the package.
std::string EntryNameFault(std::string_view name);

// The name as it is compared with others: part names ignore ASCII case.
std::string FoldedEntryName(std::string_view name);

} // namespace tarvin::wordserver

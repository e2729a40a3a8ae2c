#include "automation/system_object.h"

namespace tarvin::automation {

// These systems keep no registry of automation classes; every class is one of this process's.
ObjectPtr CreateSystemObject(std::string_view) {
    return nullptr;
}

} // namespace tarvin::automation

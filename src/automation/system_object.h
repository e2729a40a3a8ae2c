#pragma once

#include "automation/object.h"

#include <string_view>

namespace tarvin::automation {

// A new instance of the class that the operating system has registered under progId, for every
// process (a COM class, in-process or a local server, on Windows); nothing when the system has no
// class of that name or no such registry. Throws AutomationError when the class is registered but
// does not start.
ObjectPtr CreateSystemObject(std::string_view progId);

} // namespace tarvin::automation

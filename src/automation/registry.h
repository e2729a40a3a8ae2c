#pragma once

#include "automation/object.h"

#include <functional>
#include <string>
#include <string_view>

namespace tarvin::automation {

using Factory = std::function<ObjectPtr()>;

// Registers the factory of a ProgID for this process, replacing an earlier one.
void RegisterClass(const std::string& progId, Factory factory);
void UnregisterClass(const std::string& progId);

// A factory of the class that the operating system has registered under progId where it has one
// (CreateSystemObject), and of fallback's class where not; the system is asked again at every
// creation, so a class installed or removed meanwhile counts.
Factory SystemClassOr(std::string progId, Factory fallback);

// A new instance of the class registered under progId; throws AutomationError when none is
// registered or the creation fails.
ObjectPtr CreateObject(std::string_view progId);

} // namespace tarvin::automation

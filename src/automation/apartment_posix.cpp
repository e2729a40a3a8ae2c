#include "automation/apartment.h"

namespace tarvin::automation {

// No system-wide object model to enter here.
Apartment::Apartment() = default;
Apartment::~Apartment() = default;

} // namespace tarvin::automation

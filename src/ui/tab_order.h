#pragma once

#include <initializer_list>

class QWidget;

namespace tarvin {

// Chains the controls for Tab in the order given, whatever order they were created in. Controls
// lying on top of each other go side by side: only the one shown is reached.
void ChainTabOrder(std::initializer_list<QWidget*> order);

} // namespace tarvin

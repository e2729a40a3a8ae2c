#pragma once

#include "model/message_sink.h"

class QWidget;

namespace tarvin {

inline constexpr const char* kApplicationTitle = "Tarvin";

// The user's messages as the program shows them: a message box titled "Tarvin" with an OK
// button, over the window that is active.
class MessageBoxSink : public MessageSink {
public:
    void ShowMessage(const std::string& text) override;
};

} // namespace tarvin

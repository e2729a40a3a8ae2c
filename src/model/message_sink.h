#pragma once

#include <string>

namespace tarvin {

// Where the core's messages to the user go: message boxes in the window program, standard
// output in the command-line calculator, a recorder in tests. ShowMessage returns once the
// user has seen the message.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};

} // namespace tarvin

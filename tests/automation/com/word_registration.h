#pragma once

#include <string>

namespace tarvin::test {

// The test's stand-in (com_word_server beside the test) registered in the machine's classes as
// "Word.Application", a local server, for the instance's lifetime; the registration is removed
// again when it goes. Throws std::runtime_error where "Word.Application" is registered already,
// so that a machine's own Word is never replaced. transcript is passed to the server.
class WordRegistration {
public:
    explicit WordRegistration(const std::string& transcript);
    ~WordRegistration();
    WordRegistration(const WordRegistration&) = delete;
    WordRegistration& operator=(const WordRegistration&) = delete;

private:
    static void Remove();
};

// Whether the machine's classes hold "Word.Application".
bool WordIsRegistered();

} // namespace tarvin::test

#pragma once

#include <string>
#include <string_view>
#include <windows.h>

namespace tarvin::automation::com {

// An automation string made from UTF-8 text, freed when it goes.
class Bstr {
public:
    explicit Bstr(std::string_view text);
    ~Bstr() { SysFreeString(text_); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;

    BSTR Get() const { return text_; }
    // Gives the string to a holder that frees it itself, such as a VARIANT.
    BSTR Detach();

private:
    BSTR text_;
};

// The UTF-8 text of an automation string; a null one is empty.
std::string TextOf(BSTR text);

// What the system says about an HRESULT, in UTF-8, followed by its code in hex.
std::string HresultText(HRESULT result);

} // namespace tarvin::automation::com

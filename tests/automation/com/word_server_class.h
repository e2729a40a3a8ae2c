#pragma once

#include <guiddef.h>

namespace tarvin::test {

// The class of the test's stand-in for Word (com_word_server), which a test registers under
// "Word.Application" while it runs.
inline constexpr CLSID kWordServerClass = {
    0x5b8545a9, 0xb297, 0x457d, {0x92, 0x05, 0xa0, 0xd5, 0x6f, 0x9f, 0x2a, 0xeb}};
inline constexpr const wchar_t* kWordServerClassText = L"{5B8545A9-B297-457D-9205-A0D56F9F2AEB}";

} // namespace tarvin::test

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarvin::test {

struct ProgramRun {
    int Status = -1; // the exit status; -1 when the program did not end by itself
    std::string Out;
    std::string Err;
};

// Runs program with the arguments as they are, with no shell between, its input empty, and waits
// for its end. Its two streams are kept in files in folder. Line ends are '\n' on every system:
// a Windows program's console streams write "\r\n".
ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                      const std::filesystem::path& folder);

} // namespace tarvin::test

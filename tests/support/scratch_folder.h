#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarvin::test {

// A folder of its own under the system's temporary folder, removed with everything in it when
// the instance goes. Every instance gets a new folder, so tests that run side by side, in one
// process or in many, never see each other's files. Its name is Cyrillic. Names are UTF-8.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path File(const std::string& name) const;
    // File(name) as UTF-8 text, the way paths are passed to Word and shown in messages.
    std::string PathText(const std::string& name) const;
    // The names of the entries directly inside, files and folders alike, sorted.
    std::vector<std::string> Names() const;
    // Every regular file at any depth, sorted.
    std::vector<std::filesystem::path> Files() const;

private:
    std::filesystem::path path_;
};

} // namespace tarvin::test

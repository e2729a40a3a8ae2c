#include "scratch_folder.h"

#include "platform/utf8_path.h"

#include <algorithm>
#include <random>
#include <system_error>

namespace tarvin::test {

namespace fs = std::filesystem;

namespace {

constexpr int kAttempts = 100;

// Cyrillic, so that every test that writes a file also passes a name the system's narrow
// encoding may not hold.
fs::path CandidateName() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name = "Тарвин-";
    for (int i = 0; i < 6; ++i) {
        name += kLetters[pick(random)];
    }
    return platform::PathFromUtf8(name);
}

} // namespace

// create_directory makes the folder only when nothing has its name, in one step, so no other
// process can slip in between.
ScratchFolder::ScratchFolder() {
    const fs::path parent = fs::temp_directory_path();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const fs::path candidate = parent / CandidateName();
        std::error_code error;
        if (fs::create_directory(candidate, error)) {
            fs::permissions(candidate, fs::perms::owner_all);
            path_ = candidate;
            return;
        }
        if (error) {
            throw fs::filesystem_error("cannot make a scratch folder", candidate, error);
        }
    }
    throw std::runtime_error("no free name for a scratch folder in " +
                             platform::Utf8OfPath(parent));
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path ScratchFolder::File(const std::string& name) const {
    return path_ / platform::PathFromUtf8(name);
}

std::string ScratchFolder::PathText(const std::string& name) const {
    return platform::Utf8OfPath(File(name));
}

std::vector<std::string> ScratchFolder::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) {
        names.push_back(platform::Utf8OfPath(entry.path().filename()));
    }
    std::ranges::sort(names);
    return names;
}

std::vector<fs::path> ScratchFolder::Files() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(path_)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

} // namespace tarvin::test

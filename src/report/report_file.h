#pragma once

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tarvin {

// A file of the report that cannot be read or written; what() is the reason, in the user's
// language.
class ReportFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole template, read before anything is written so that the template itself is never
// touched. Throws ReportFileError when it is missing or unreadable.
std::string ReadTemplate(const std::filesystem::path& path);

// The filled copy of the template. It is removed again when it goes out of scope unless it was
// kept, so a report that fails leaves nothing half-made behind.
class ReportFile {
public:
    // A new file in folder (created when missing), named from the date and time; an existing
    // file is never replaced: the name then gets a number.
    static ReportFile CreateIn(const std::filesystem::path& folder, const std::string& bytes,
                               std::chrono::system_clock::time_point now);
    // A new file beside `file` that replaces it only when kept, so an earlier report of that
    // name survives a report that fails.
    static ReportFile CreateAt(const std::filesystem::path& file, const std::string& bytes);

    ReportFile(ReportFile&& other) noexcept;
    ReportFile& operator=(ReportFile&&) = delete;
    ~ReportFile();

    // Where the copy is written while the report is made; after Keep(), the destination.
    const std::filesystem::path& Path() const { return path_; }
    // Where the copy stays once kept.
    const std::filesystem::path& Destination() const { return destination_; }
    // True while the file still holds exactly bytes, that is nothing was written into it.
    bool Holds(const std::string& bytes) const;
    // Moves the copy to its destination in one step, replacing what was there. Throws
    // ReportFileError when it cannot; the copy is then still removed at the end of its scope.
    void Keep();

private:
    ReportFile(std::filesystem::path path, std::filesystem::path destination)
        : path_(std::move(path)), destination_(std::move(destination)) {}

    std::filesystem::path path_;
    std::filesystem::path destination_;
    bool kept_ = false;
};

} // namespace tarvin

#include "report/report_file.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <system_error>

namespace tarvin {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxNameNumber = 1000;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ReportFileError("файл не удаётся прочитать");
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(std::FILE* file, const std::string& bytes, const fs::path& path) {
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fflush(file) != 0 || !written) {
        std::error_code ignored;
        fs::remove(path, ignored);
        throw ReportFileError("не удалось записать файл " + path.string());
    }
}

// Colons are not allowed in file names everywhere, so the time is written with dots.
std::string DatedName(std::chrono::system_clock::time_point now) {
    const std::time_t time = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&time, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H.%M.%S", &local);
    return std::string("Отчёт ") + stamp;
}

// Writes bytes to the first of the names that `name` makes from the numbers 1 to kMaxNameNumber
// for which no file exists yet, and returns it; an existing file is never replaced.
fs::path CreateUnique(const std::function<fs::path(int)>& name, const std::string& bytes) {
    for (int number = 1; number <= kMaxNameNumber; ++number) {
        fs::path path = name(number);
        // "x" creates the file only when no file of that name exists, in one step.
        FileHandle file(std::fopen(path.c_str(), "wbx"));
        if (file) {
            WriteAll(file.get(), bytes, path);
            return path;
        }
        if (!fs::exists(path)) {
            throw ReportFileError("не удалось создать файл " + path.string());
        }
    }
    throw ReportFileError("в папке " + name(1).parent_path().string() +
                          " нет свободного имени для отчёта");
}

} // namespace

std::string ReadTemplate(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) {
        throw ReportFileError("файл не найден");
    }
    if (!fs::is_regular_file(status)) {
        throw ReportFileError("это не файл");
    }
    return ReadWhole(path);
}

ReportFile ReportFile::CreateIn(const fs::path& folder, const std::string& bytes,
                                std::chrono::system_clock::time_point now) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw ReportFileError("не удалось создать папку " + folder.string());
    }
    const std::string base = DatedName(now);
    const fs::path path = CreateUnique(
        [&](int number) {
            const std::string suffix = number == 1 ? "" : " (" + std::to_string(number) + ")";
            return folder / (base + suffix + ".docx");
        },
        bytes);
    return ReportFile(path, path);
}

ReportFile ReportFile::CreateAt(const fs::path& file, const std::string& bytes) {
    // Hidden and in the same folder, so that keeping it is a rename within one file system.
    const std::string stem = "." + file.stem().string() + " ";
    const std::string extension = file.extension().string();
    try {
        fs::path copy = CreateUnique(
            [&](int number) {
                return file.parent_path() / (stem + std::to_string(number) + extension);
            },
            bytes);
        return ReportFile(std::move(copy), file);
    } catch (const ReportFileError&) {
        throw ReportFileError("не удалось создать файл " + file.string());
    }
}

ReportFile::ReportFile(ReportFile&& other) noexcept
    : path_(std::move(other.path_)), destination_(std::move(other.destination_)),
      kept_(other.kept_) {
    other.kept_ = true;
}

ReportFile::~ReportFile() {
    if (!kept_) {
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
}

void ReportFile::Keep() {
    if (path_ != destination_) {
        std::error_code error;
        fs::rename(path_, destination_, error);
        if (error) {
            throw ReportFileError("не удалось заменить файл " + destination_.string());
        }
        path_ = destination_;
    }
    kept_ = true;
}

bool ReportFile::Holds(const std::string& bytes) const {
    try {
        return ReadWhole(path_) == bytes;
    } catch (const ReportFileError&) {
        return false;
    }
}

} // namespace tarvin

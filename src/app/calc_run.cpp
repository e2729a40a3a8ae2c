#include "app/calc_run.h"

#include "app/line_result.h"
#include "model/system_number_format.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>

namespace tarvin {

namespace {

std::string ReadFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               std::fclose);
    std::string text;
    if (file) {
        std::array<char, 65536> buffer;
        std::size_t count = 0;
        while ((count = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0) {
            text.append(buffer.data(), count);
        }
    }
    if (!file || std::ferror(file.get())) {
        throw BadInput(path, std::string("cannot be read: ") + std::strerror(errno));
    }
    return text;
}

Json ParseFile(const std::string& path) {
    try {
        return Json::parse(ReadFile(path));
    } catch (const Json::parse_error& error) {
        // The library's message starts with its own error code in brackets.
        const std::string_view message = error.what();
        const std::size_t start = message.find("] ");
        throw BadInput(path, "not valid JSON: " + std::string(start == std::string_view::npos
                                                                  ? message
                                                                  : message.substr(start + 2)));
    }
}

// One failed line: the path names the file and, in an array, the line's place in it.
void ReportFailure(std::ostream& err, const std::string& where, const BadInput& failure) {
    err << "tarvin-calc: " << where << ": " << failure.what() << '\n';
}

// Each line is a calculation of its own, as if the program had been started afresh.
Json ResultOf(const Json& line, NumberFormat format) {
    return LineResultJson(CalculateLine(line, format), format);
}

int RunOneLine(const Json& line, const std::string& path, NumberFormat format, std::ostream& out,
               std::ostream& err) {
    try {
        out << ResultOf(line, format).dump(2) << '\n';
        return 0;
    } catch (const BadInput& failure) {
        ReportFailure(err, path, failure);
        return kExitBadInput;
    }
}

int RunLines(const Json& lines, const std::string& path, NumberFormat format, std::ostream& out,
             std::ostream& err) {
    Json results = Json::array();
    int status = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        try {
            results.push_back(ResultOf(lines[i], format));
        } catch (const BadInput& failure) {
            results.push_back({{"error", failure.what()}});
            ReportFailure(err, path + "[" + std::to_string(i) + "]", failure);
            status = kExitBadInput;
        }
    }
    out << results.dump(2) << '\n';
    return status;
}

} // namespace

int RunCalculator(const CalcOptions& options, std::ostream& out, std::ostream& err) {
    if (options.Help) {
        out << CalcUsage();
        return 0;
    }
    const NumberFormat format =
        options.DecimalSeparator ? NumberFormat{*options.DecimalSeparator} : SystemNumberFormat();
    try {
        const Json document = ParseFile(options.InputPath);
        if (document.is_array()) {
            return RunLines(document, options.InputPath, format, out, err);
        }
        return RunOneLine(document, options.InputPath, format, out, err);
    } catch (const BadInput& failure) {
        err << "tarvin-calc: " << failure.what() << '\n';
        return kExitBadInput;
    }
}

} // namespace tarvin

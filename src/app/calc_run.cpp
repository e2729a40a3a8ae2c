#include "app/calc_run.h"

#include "app/calc_report.h"
#include "app/line_result.h"
#include "ui/locale_number_format.h"

#include <QLocale>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <system_error>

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

// What one run asks of every line.
struct LineJob {
    NumberFormat Format;
    std::optional<LineReports> Reports;
    std::ostream& Warnings;
};

// Each line is a calculation of its own, as if the program had been started afresh. Its report,
// when asked for, is part of it: a line whose report fails has failed.
Json ResultOf(const Json& line, std::size_t index, const LineJob& job) {
    const LineCalculation calculation = CalculateLine(line, job.Format);
    if (job.Reports) {
        WriteLineReport(calculation.Data, *job.Reports, job.Reports->FileFor(index), job.Format,
                        job.Warnings);
    }
    return LineResultJson(calculation, job.Format);
}

std::optional<LineReports> ReportsOf(const CalcOptions& options, bool oneFilePerLine) {
    if (options.ReportPath.empty()) {
        return std::nullopt;
    }
    LineReports reports{options.TemplatePath.empty() ? DefaultReportTemplate()
                                                     : std::filesystem::path(options.TemplatePath),
                        options.ReportPath, oneFilePerLine};
    if (oneFilePerLine) {
        std::error_code error;
        std::filesystem::create_directories(reports.Output, error);
        if (error) {
            throw BadInput("--report " + options.ReportPath,
                           "the folder cannot be made: " + error.message());
        }
    }
    return reports;
}

int RunOneLine(const Json& line, const std::string& path, const LineJob& job, std::ostream& out,
               std::ostream& err) {
    try {
        out << ResultOf(line, 0, job).dump(2) << '\n';
        return 0;
    } catch (const BadInput& failure) {
        ReportFailure(err, path, failure);
        return kExitBadInput;
    }
}

int RunLines(const Json& lines, const std::string& path, const LineJob& job, std::ostream& out,
             std::ostream& err) {
    Json results = Json::array();
    int status = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        try {
            results.push_back(ResultOf(lines[i], i, job));
        } catch (const BadInput& failure) {
            results.push_back({{"error", failure.what()}});
            ReportFailure(err, path + "[" + std::to_string(i) + "]", failure);
            status = kExitBadInput;
        }
    }
    out << results.dump(2) << '\n';
    return status;
}

// A result that does not reach its reader is a failure, not a success.
int Delivered(int status, std::ostream& out, std::ostream& err) {
    out.flush();
    if (!out) {
        err << "tarvin-calc: the results cannot be written to standard output\n";
        return kExitOutputFailed;
    }
    return status;
}

} // namespace

int RunCalculator(const CalcOptions& options, std::ostream& out, std::ostream& err) {
    if (options.Help) {
        out << CalcUsage();
        return Delivered(0, out, err);
    }
    // The same regional settings as the window program reads, installed locale or not.
    const NumberFormat format = options.DecimalSeparator ? NumberFormat{*options.DecimalSeparator}
                                                         : LocaleNumberFormat(QLocale::system());
    try {
        const Json document = ParseFile(options.InputPath);
        const LineJob job{format, ReportsOf(options, document.is_array()), err};
        std::optional<ReportWord> word;
        if (job.Reports) {
            word.emplace();
        }
        const int status = document.is_array()
                               ? RunLines(document, options.InputPath, job, out, err)
                               : RunOneLine(document, options.InputPath, job, out, err);
        return Delivered(status, out, err);
    } catch (const BadInput& failure) {
        err << "tarvin-calc: " << failure.what() << '\n';
        return kExitBadInput;
    }
}

} // namespace tarvin

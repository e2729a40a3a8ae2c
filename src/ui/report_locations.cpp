#include "ui/report_locations.h"

#include "report/report_generation.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace tarvin {
namespace {

std::filesystem::path PathOf(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

std::filesystem::path ReportTemplatePath() {
    return PathOf(QCoreApplication::applicationDirPath()) / kReportTemplateName;
}

std::filesystem::path ReportsFolder() {
    return PathOf(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) / "Tarvin";
}

} // namespace tarvin

#include "ui/TForm9.h"

#include "report/report_generation.h"
#include "ui/look.h"
#include "ui/window_placement.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace tarvin {

TForm9::TForm9(QWidget* mainWindow) : QDialog(mainWindow) {
    setupUi(this);
    ApplyLook(this);
    MakeDialogFrame(this);
}

void TForm9::Show() {
    ShowCentredOn(this, parentWidget());
    repaint();
}

void TForm9::SetPosition(int position) {
    ProgressBar1->setValue(position);
    ProgressBar1->repaint();
}

void TForm9::Close() {
    hide();
}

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

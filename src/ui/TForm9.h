#pragma once

#include "report/report_progress.h"
#include "ui_TForm9.h"

#include <QDialog>
#include <filesystem>

namespace tarvin {

// The progress window of the Word report. The report runs inside its click, without returning
// to the event loop, so every change is painted at once.
class TForm9 : public QDialog, public Ui::TForm9, public ReportProgress {
    Q_OBJECT

public:
    // Shown centred over mainWindow.
    TForm9(QWidget* mainWindow);

    void Show() override;
    void SetPosition(int position) override;
    void Close() override;
};

// The template beside the program's executable.
std::filesystem::path ReportTemplatePath();

// The "Tarvin" folder in the user's documents folder, where each report gets a file of its own.
std::filesystem::path ReportsFolder();

} // namespace tarvin

#pragma once

#include "report/report_progress.h"
#include "ui_TForm9.h"

#include <QDialog>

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

} // namespace tarvin

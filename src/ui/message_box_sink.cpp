#include "ui/message_box_sink.h"

#include <QApplication>
#include <QMessageBox>

namespace tarvin {

void MessageBoxSink::ShowMessage(const std::string& text) {
    QMessageBox::information(QApplication::activeWindow(), QString::fromUtf8(kApplicationTitle),
                             QString::fromStdString(text), QMessageBox::Ok);
}

} // namespace tarvin

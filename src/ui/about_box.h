#pragma once

#include <memory>

class QMessageBox;
class QWidget;

namespace tarvin {

// "О программе": the version, the method and the sources of the tables, with one OK, which is
// all that Tab reaches. The caller shows it, modal as a message box is.
std::unique_ptr<QMessageBox> MakeAboutBox(QWidget* parent);

} // namespace tarvin

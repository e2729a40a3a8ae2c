#include "ui/TForm9.h"

#include "ui/look.h"
#include "ui/window_placement.h"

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

} // namespace tarvin

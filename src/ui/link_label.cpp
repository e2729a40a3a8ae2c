#include "ui/link_label.h"

#include <QFocusEvent>

namespace tarvin {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
}

void LinkLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    // The label's own step between its links; with no link in the text it passes the focus on.
    if (event->reason() == Qt::TabFocusReason) {
        focusNextPrevChild(true);
    } else if (event->reason() == Qt::BacktabFocusReason) {
        focusNextPrevChild(false);
    }
}

} // namespace tarvin

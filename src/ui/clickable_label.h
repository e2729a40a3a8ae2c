#pragma once

#include <QLabel>

namespace tarvin {

// A label that acts as a link: a click with the left button, released over it, is told. A
// disabled label receives no mouse events and so ignores clicks.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace tarvin

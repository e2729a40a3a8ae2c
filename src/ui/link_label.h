#pragma once

#include <QLabel>

namespace tarvin {

// A label of rich text whose links the keyboard follows as the mouse does. Tab into it selects
// its first link (Shift+Tab its last), marked by the style's focus frame, which Enter then
// follows; the next Tab goes on to the next control. A plain label would first take the focus
// with no link selected: a stop at which Enter does nothing.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace tarvin

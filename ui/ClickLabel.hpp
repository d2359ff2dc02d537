// A label that answers a click of the left mouse button, for the About window's links.
#pragma once

#include <QLabel>

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Does what a click does: for a screen reader's "press" on the link.
    void Click() { emit clicked(); }

signals:
    // The left button was pressed and released over the label.
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

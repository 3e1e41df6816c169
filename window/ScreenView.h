// TScreenView: the main window's client area, which shows the back buffer and takes the clicks.
#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// The main window's client area: it shows the back buffer and turns every
// mouse-button press into one click on the screen. A double click arrives as a
// second press, so it is two clicks, as it should be in a turn-based game.
class TScreenView : public QWidget {
public:
    TScreenView(QWidget *parent, std::function<void(QPainter &)> present, std::function<void(int, int)> click);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::function<void(QPainter &)> present;
    std::function<void(int, int)> click;
};

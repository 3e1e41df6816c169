// TScreenView: the main window's client area, which shows the back buffer and takes the clicks and keys.
#pragma once

#include "UKey.h"

#include <QWidget>

#include <functional>
#include <optional>

class TDrawBox;

// The main window's client area: it shows the back buffer and turns every
// mouse-button press into one click on the screen. A double click arrives as a
// second press, so it is two clicks, as it should be in a turn-based game.
// It also holds the keyboard focus and passes on every key the game knows.
class TScreenView : public QWidget {
public:
    TScreenView(QWidget *parent, std::function<void(int, int)> click, std::function<void(const TKeyPress &)> key);

    // The game's key for a toolkit key code and its modifiers; none for a key
    // the game does not answer.
    static std::optional<TKeyPress> GameKey(int qtKey, Qt::KeyboardModifiers modifiers);

    // Shows every back-buffer pixel as a square of `zoom` by `zoom` pixels
    // (on top of the screen's own scale) and takes that size.
    void SetZoom(int zoom);
    int Zoom() const { return zoom; }

    // The screen it shows and assistive technology reads, which neither
    // changes; set once the main window has built it, and owned there. While
    // there is none the view is black.
    const TDrawBox *Screen = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Tab walks the menu's options, not the window's widgets.
    bool focusNextPrevChild(bool next) override;

private:
    std::function<void(int, int)> click;
    std::function<void(const TKeyPress &)> key;
    int zoom = 1;
};

// TAboutWindow: the About window.
#pragma once

#include <QLabel>
#include <QWidget>

// The About window; not modal, only shown and hidden.
class TAboutWindow : public QWidget {
public:
    TAboutWindow();

    QLabel NameLabel{this};
    QLabel VersionLabel{this};
    QLabel ReleaseLabel{this};
};

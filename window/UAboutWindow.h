// TAboutWindow: the About window.
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

// The About window; not modal, only shown and hidden.
class TAboutWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TAboutWindow)

public:
    TAboutWindow();

    QLabel NameLabel{this};
    QLabel VersionLabel{this};
    QLabel ReleaseLabel{this};
};

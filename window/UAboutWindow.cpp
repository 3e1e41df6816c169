/*
 * Builds a fixed-size dialog with three labels at fixed places, its texts translated once, in the
 * constructor, so translators must be installed before.
 */
#include "UAboutWindow.h"

#include <QFont>
#include <QPalette>

TAboutWindow::TAboutWindow() : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(tr("About Plenko "));
    setFixedSize(205, 120);
    move(286, 187);
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    setFont(font);

    QFont title = font;
    title.setBold(true);
    title.setPixelSize(21);
    NameLabel.setText("Plenko");
    NameLabel.setFont(title);
    QPalette black = NameLabel.palette();
    black.setColor(QPalette::WindowText, Qt::black);
    NameLabel.setPalette(black);
    NameLabel.move(8, 16);
    NameLabel.adjustSize();

    VersionLabel.setText(tr("Version :Plenko for windows 1.04"));
    VersionLabel.move(8, 56);
    // Measured after the text is set; a translated line starting at 8 has 197 of the window's 205
    // pixels.
    VersionLabel.adjustSize();

    ReleaseLabel.setText(tr("Released 16 December 2026"));
    ReleaseLabel.move(8, 72);
    ReleaseLabel.adjustSize();
}

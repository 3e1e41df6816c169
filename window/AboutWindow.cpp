/*
 * Builds a small fixed-size dialog with three labels placed by hand, a large bold title above two
 * plain lines.
 */
#include "AboutWindow.h"

#include <QFont>
#include <QPalette>

TForm4::TForm4() : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle("About Plenko ");
    setFixedSize(205, 120);
    move(286, 187);
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    setFont(font);

    // A copy of the window's font, so the bold 21 pixels reach only the title and the other labels
    // keep 11.
    QFont title = font;
    title.setBold(true);
    title.setPixelSize(21);
    Label2.setText("Plenko");
    Label2.setFont(title);
    QPalette black = Label2.palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label2.setPalette(black);
    Label2.move(8, 16);
    Label2.adjustSize();

    Label1.setText("Version :Plenko for windows 1.04");
    Label1.move(8, 56);
    Label1.adjustSize();

    Label3.setText("Released 16 December 2026");
    Label3.move(8, 72);
    Label3.adjustSize();
}

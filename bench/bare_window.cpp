// The start-up baseline: what Qt itself costs to show a main window with a
// menu bar and one fixed-size widget painting a buffer, and nothing else.
// tools/measure_startup.sh runs it in turn with the game; like the game it
// prints the time of its first paint when PLENKO_FIRST_PAINT_STAMP is set.

#include "UFirstPaintStamp.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {

class TBufferView : public QWidget {
public:
    TBufferView() : buffer(800, 600, QImage::Format_RGB32)
    {
        buffer.fill(QColor(0x30, 0x60, 0x30));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(572, 410);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        {
            QPainter painter(this);
            painter.drawImage(0, 0, buffer);
        }
        StampFirstPaint();
    }

private:
    QImage buffer;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Plenko baseline");
    window.menuBar()->addMenu("Game")->addAction("Save game");
    window.menuBar()->addMenu("Help")->addAction("About");
    window.menuBar()->addAction("Exit", &window, &QWidget::close);
    window.setCentralWidget(new TBufferView);
    window.show();
    return application.exec();
}

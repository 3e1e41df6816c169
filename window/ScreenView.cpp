#include "ScreenView.h"

#include <QMouseEvent>
#include <QPainter>

#include <chrono>
#include <cmath>
#include <cstdio>

TScreenView::TScreenView(QWidget *parent, std::function<void(QPainter &)> present,
                         std::function<void(int, int)> click)
    : QWidget(parent), present(std::move(present)), click(std::move(click))
{
    // Every paint copies the whole buffer, so the background is never erased
    // first; that is what keeps the screen from flickering.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(false);
}

void TScreenView::paintEvent(QPaintEvent *)
{
    {
        QPainter painter(this);
        present(painter);
    }
    // Opt-in for the start-up measurement (tools/measure_startup.sh): the
    // monotonic time at the end of the first paint, in nanoseconds, once.
    static bool stampWanted = qEnvironmentVariableIsSet("PLENKO_FIRST_PAINT_STAMP");
    if (stampWanted) {
        stampWanted = false;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(stderr, "plenko-first-paint %lld\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stderr);
    }
}

void TScreenView::mousePressEvent(QMouseEvent *event)
{
    // At a device pixel ratio above 1 a press has a fraction: physical pixel
    // 21 at scale 2 is 10.5. It shows logical pixel 10, so the point is
    // truncated toward minus infinity; rounding would pick the next pixel and
    // could play the neighbouring cell. The widget's own position() is
    // already rounded by Qt, so the fraction is taken from the press's place
    // in the window.
    const QPointF point = event->scenePosition() - mapTo(window(), QPointF(0, 0));
    click(static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y())));
    event->accept();
}

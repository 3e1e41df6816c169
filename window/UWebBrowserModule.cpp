// The web browser lives in a module of its own that the game loads only when a
// page is first opened, so the web engine costs nothing until then.

#include <QWebEngineView>
#include <QtGlobal>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

extern "C" Q_DECL_EXPORT QWidget *PlenkoCreateWebView(QWidget *parent)
{
    // The web engine renders through an OpenGL context shared with the
    // application's. The game does not ask for one at start (that would load the
    // GL driver before the first paint), so it is created here, once, on the
    // first page; without it the view crashes. Qt warns that it prefers this
    // done before the application object exists.
    QtWebEngineQuick::initialize();
    return new QWebEngineView(parent);
}

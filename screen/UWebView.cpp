// The web browser lives in a module of its own that the game loads only when a
// page is first opened, so the web engine costs nothing until then.

#include <QWebEngineView>
#include <QtGlobal>

extern "C" Q_DECL_EXPORT QWidget *PlenkoCreateWebView(QWidget *parent)
{
    return new QWebEngineView(parent);
}

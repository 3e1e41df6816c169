/*
 * A fixed-size black window that shows a web page, loading the web module and creating its view
 * only at the first Navigate.
 */
#include "WebPageWindow.h"

#include "UDataFolder.h"

#include <QLibrary>
#include <QPalette>
#include <QUrl>

TForm2::TForm2() : QWidget(nullptr)
{
    setFixedSize(594, 450);
    move(100, 33);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
}

TForm2::~TForm2() = default;

bool TForm2::Navigate(const QString &address, QString &error)
{
    if (!WebBrowser1) {
        using TCreate = QWidget *(*)(QWidget *);
        // The module stays loaded after this local goes, since QLibrary's destructor does not
        // unload it.
        QLibrary module(WebModulePath());
        auto create = reinterpret_cast<TCreate>(module.resolve("PlenkoCreateWebView"));
        // A failure leaves WebBrowser1 empty and the window unshown, so the next call tries again.
        if (!create) {
            error = module.errorString();
            return false;
        }
        WebBrowser1.reset(create(this));
        WebBrowser1->setGeometry(0, 0, 593, 449);
    }
    show();
    raise();
    WebBrowser1->setProperty("url", QUrl(address));
    WebBrowser1->show();
    setWindowTitle(address);
    return true;
}

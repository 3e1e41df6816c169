/*
 * A black window of fixed size that loads its browser from a separate module on the first Navigate
 * and reuses it for later addresses.
 */
#include "UWebPageWindow.h"

#include "UDataFolder.h"

#include <QLibrary>
#include <QPalette>
#include <QUrl>

TWebPageWindow::TWebPageWindow() : QWidget(nullptr)
{
    setFixedSize(594, 450);
    move(100, 33);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
}

TWebPageWindow::~TWebPageWindow() = default;

bool TWebPageWindow::Navigate(const QString &address, QString &error)
{
    if (!Browser) {
        using TCreate = QWidget *(*)(QWidget *);
        // QLibrary's destructor does not unload the module, so the browser's code stays valid
        // after this scope.
        QLibrary module(WebModulePath());
        auto create = reinterpret_cast<TCreate>(module.resolve("PlenkoCreateWebView"));
        // Browser stays null here, so the next call tries again.
        if (!create) {
            error = module.errorString();
            return false;
        }
        Browser.reset(create(this));
        Browser->setGeometry(0, 0, 593, 449);
    }
    show();
    raise();
    Browser->setProperty("url", QUrl(address));
    Browser->show();
    setWindowTitle(address);
    return true;
}

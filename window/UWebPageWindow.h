// TWebPageWindow: the window that shows the rules and home pages in a web browser.
#pragma once

#include <QString>
#include <QWidget>

#include <memory>

// The web page window for the rules and the home page. The browser is created
// the first time a page is opened: until then the web engine is not even loaded,
// which keeps the game's start fast and small.
class TWebPageWindow : public QWidget {
public:
    TWebPageWindow();
    ~TWebPageWindow() override;
    // Shows the window and opens the address; the caption becomes the address.
    // Returns false, with the reason, when the browser cannot be loaded.
    bool Navigate(const QString &address, QString &error);

    std::unique_ptr<QWidget> Browser;
};

// TModalAnswer: answers the modal boxes a window under test shows, and notes them.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <utility>

// Every 10 ms while it runs: a message box is noted as "<title>: <text>" and
// accepted; the name dialog of a new best game is noted by its title ("New
// best game"), given `name` and accepted. The boxes show once the event loop
// runs, each modal, so a test looks at them from the loop's timer.
class TModalAnswer {
public:
    explicit TModalAnswer(QString name = {}) : name(std::move(name))
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] { Answer(); });
        timer.start();
    }
    void Stop() { timer.stop(); }

    QStringList Asked;

private:
    void Answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            Asked.append(box->windowTitle() + ": " + box->text());
            box->accept();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && dialog->windowTitle() == "New best game") {
            Asked.append(dialog->windowTitle());
            dialog->findChild<QLineEdit *>()->setText(name);
            dialog->accept();
        }
    }

    QString name;
    QTimer timer;
};

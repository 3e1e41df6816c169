// TForm4: the About window.
#pragma once

#include <QLabel>
#include <QWidget>

// The About window; not modal, only shown and hidden.
class TForm4 : public QWidget {
public:
    TForm4();

    QLabel Label2{this};
    QLabel Label1{this};
    QLabel Label3{this};
};

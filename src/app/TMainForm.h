#pragma once

#include <QMainWindow>

// The main window "Setup": the card photograph with its circles, the option panels, the menu.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
};

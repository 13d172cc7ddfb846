#include "app/TMainForm.h"

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) { setWindowTitle("Setup"); }

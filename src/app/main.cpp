#include "DisplayPlatform.h"
#include "StartupOverlap.h"
#include "TAccessibleFactory.h"
#include "TMainForm.h"
#include "Translations.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // Without a display the toolkit would abort, advising to reinstall the program.
    if (const QByteArray missing = desktop::MissingDisplay(argc, argv); !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", missing.constData());
        return 1;
    }
    desktop::ChoosePlatform(argc, argv);
    startup::StartupOverlap overlap;
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("com.kirvo.settings"); // ties windows to the launcher
    TAccessibleFactory::Install();                             // before the first control exists
    TMainForm::TCardPhotoDecode cardPhoto = overlap.ToolkitConnected();
    // The language the environment asks for; English, the source, loads nothing.
    i18n::Translations translations(QStringLiteral("settings"));
    translations.InstallFromEnvironment();
    TMainForm mainForm(std::move(cardPhoto));
    mainForm.showMaximized();
    application.exec();
    // Every way of closing the main window ends the program normally.
    return 0;
}

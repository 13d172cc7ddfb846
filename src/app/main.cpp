#include "DisplayPlatform.h"
#include "FontConfigPreload.h"
#include "LaunchTokens.h"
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
    startup::MoveLaunchTokensLast(); // before a start-up thread reads the environment
    // The font configuration is read while the toolkit connects to the display, and the
    // photograph decodes while the window measures its text; each on a thread of its own, so
    // that neither takes a core from the other's companion.
    startup::FontConfigPreload fontConfig;
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("com.kirvo.settings"); // ties windows to the launcher
    TAccessibleFactory::Install();                             // before the first control exists
    TMainForm::TCardPhotoDecode cardPhoto = TMainForm::StartCardPhotoDecode();
    fontConfig.Wait(); // the window measures its text first thing
    // The language the environment asks for; English, the source, loads nothing. A language
    // may ask fontconfig for a typeface, so its configuration is read by now.
    i18n::Translations translations(QStringLiteral("settings"));
    translations.InstallFromEnvironment();
    TMainForm mainForm(std::move(cardPhoto));
    mainForm.showMaximized();
    application.exec();
    // Every way of closing the main window ends the program normally.
    return 0;
}

#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace i18n {

// The translations of one language, installed in the application while this object lives:
// the program's own catalogue, embedded as :/i18n/<catalogue>_<language>.qm, and Qt's own
// (qtbase_<language>.qm from Qt's translations folder), so that Qt's dialogs and buttons speak
// the same language; in a language whose letters the designed typefaces lack, the windows take
// a typeface that has them (Typeface). English, the source language, loads nothing.
class Translations {
public:
    explicit Translations(QString catalogue);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The languages the catalogue is translated into, as embedded.
    QStringList Available() const;
    // Installs the language the environment asks for; returns its code, empty for English.
    // Call once fontconfig's configuration is read.
    QString InstallFromEnvironment();
    // Installs the language's translations in place of any installed before; false when the
    // program has none for it (English among them), which leaves the texts in English. A
    // language whose letters no installed font has is refused too, with a line on standard
    // error that names the font package to install: its texts would show as boxes.
    bool Install(const QString& language);
    // The package of fonts with the letters of the non-Latin languages the program speaks.
    static constexpr const char* kFontPackage = "fonts-wqy-microhei";
    QString Language() const { return FLanguage; }
    // The language of the translations installed now; empty for English.
    static QString Current();

private:
    void Remove();

    QString FCatalogue;
    QString FLanguage;
    QTranslator FOwn;
    QTranslator FQt;
};

} // namespace i18n

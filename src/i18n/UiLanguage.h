#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

namespace i18n {

// The language the program speaks, chosen from the environment by gettext's rules: the
// LANGUAGE priority list, then the message locale, the first of LC_ALL, LC_MESSAGES and LANG
// that is set. Where that locale is C or POSIX (or none is set), LANGUAGE is not consulted;
// C.UTF-8 is another locale. A name such as de_AT.UTF-8 tries de_AT, then de; C and POSIX
// mean English, and so does a list that names no language the program has.
class UiLanguage {
public:
    // Reads one environment variable; empty when it is unset.
    using TEnvironment = std::function<QString(const char* name)>;

    // The code of the chosen translation among available ("de", "zh_TW"), or empty for the
    // source language, English.
    static QString Choose(const QStringList& available, const TEnvironment& environment);
    // The same, from the process's environment.
    static QString Choose(const QStringList& available);

    // The locale that writes dates in a text of the given language (a translation's code, empty
    // for English): the time locale (LC_ALL, else LC_TIME, else LANG) where it is of that
    // language and script, so that en_GB keeps its own order; else the language's own.
    static QLocale DateLocale(const QString& language, const TEnvironment& environment);
    // The same, from the process's environment.
    static QLocale DateLocale(const QString& language);

private:
    // The candidates one environment entry stands for, most specific first; "C" ends the search.
    static QStringList Candidates(const QString& entry);
};

} // namespace i18n

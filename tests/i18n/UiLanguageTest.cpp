/*
 * Checks two choices made from the locale variables: the translation for the program's texts, and
 * the locale that writes a sheet's date. Both functions read the environment through a callback,
 * which the tests answer from a map, so the variables of the machine running them have no
 * influence. The two follow different variables: LANGUAGE, LC_ALL, LC_MESSAGES and LANG for the
 * texts, LC_ALL, LC_TIME and LANG for the date, whose language is passed in.
 */
#include "UiLanguage.h"

#include <QDate>
#include <QLocale>
#include <QMap>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// English is not listed, as it needs no translation. Chinese is present only as zh_TW, so zh_HK is
// expected to lead there and zh_CN to nothing.
const QStringList kAvailable{"de", "fr", "es", "ja", "zh_TW", "en_XA"};

struct LanguageCase {
    const char* name;
    // May be a list separated by colons, in order of preference; the other variables hold one
    // locale each.
    const char* language; // LANGUAGE
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected; // empty: English, no translation loaded
};

// Without this, gtest would print the struct as raw bytes in a failure message.
void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class UiLanguageChoice : public testing::TestWithParam<LanguageCase> {};

TEST_P(UiLanguageChoice, FollowsTheEnvironment) {
    const LanguageCase& c = GetParam();
    // A variable that a case leaves out is an empty string here, so unset and empty are treated as
    // the same thing.
    const QMap<QString, QString> environment{{"LANGUAGE", c.language},
                                             {"LC_ALL", c.lcAll},
                                             {"LC_MESSAGES", c.lcMessages},
                                             {"LANG", c.lang}};
    const QString chosen = i18n::UiLanguage::Choose(
        kAvailable, [&](const char* name) { return environment.value(name); });
    // QString compares a null string equal to an empty one, so either form of "no translation"
    // passes.
    EXPECT_EQ(chosen, QString(c.expected)) << c.name;
}

// With "pt_BR:es:de" the first entry has no translation, so the second gives "es". With "pt:it" no
// entry fits and LANG "de_DE.UTF-8" gives "de". With "en_GB:de" the search ends at English, so the
// result is empty and "de" is not reached. The locale itself is the first set one of LC_ALL,
// LC_MESSAGES and LANG; if that is "C" or "POSIX", or none is set, LANGUAGE does not count.
INSTANTIATE_TEST_SUITE_P(
    Environments, UiLanguageChoice,
    testing::Values(
        LanguageCase{"NothingSet", "", "", "", "", ""},
        LanguageCase{"LangAlone", "", "", "", "de_DE.UTF-8", "de"},
        LanguageCase{"TerritoryFallsBackToLanguage", "", "", "", "de_AT.UTF-8", "de"},
        LanguageCase{"ModifierIgnored", "", "", "", "fr_BE.UTF-8@euro", "fr"},
        LanguageCase{"ExactTerritoryFirst", "", "", "", "zh_TW.UTF-8", "zh_TW"},
        LanguageCase{"HongKongReadsTraditional", "", "", "", "zh_HK.UTF-8", "zh_TW"},
        LanguageCase{"SimplifiedChineseIsNotTraditional", "", "", "", "zh_CN.UTF-8", ""},
        LanguageCase{"PlainC", "", "", "", "C", ""},
        LanguageCase{"CUtf8", "", "", "", "C.UTF-8", ""},
        LanguageCase{"Posix", "", "", "", "POSIX", ""},
        LanguageCase{"NoTranslation", "", "", "", "pt_BR.UTF-8", ""},
        LanguageCase{"LcAllOverLcMessages", "", "ja_JP.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8", "ja"},
        LanguageCase{"LcMessagesOverLang", "", "", "es_ES.UTF-8", "de_DE.UTF-8", "es"},
        LanguageCase{"LcAllCOverLang", "", "C", "", "de_DE.UTF-8", ""},
        LanguageCase{"LanguageOverLocale", "fr", "", "", "de_DE.UTF-8", "fr"},
        LanguageCase{"LanguageListInOrder", "pt_BR:es:de", "", "", "C.UTF-8", "es"},
        LanguageCase{"LanguageListOnlyUnknownFallsToLocale", "pt:it", "", "", "de_DE.UTF-8", "de"},
        LanguageCase{"EnglishInListEndsSearch", "en_GB:de", "", "", "fr_FR.UTF-8", ""},
        LanguageCase{"CInListEndsSearch", "C:de", "", "", "fr_FR.UTF-8", ""},
        LanguageCase{"EmptyListEntriesSkipped", "::ja::", "", "", "fr_FR.UTF-8", "ja"},
        // gettext's rule: under the plain locale LANGUAGE is not consulted; C.UTF-8 is not it.
        LanguageCase{"LanguageIgnoredUnderLangC", "de", "", "", "C", ""},
        LanguageCase{"LanguageIgnoredUnderLcAllC", "fr", "C", "", "de_DE.UTF-8", ""},
        LanguageCase{"LanguageIgnoredUnderLcMessagesPosix", "fr", "", "POSIX", "de_DE.UTF-8", ""},
        LanguageCase{"LanguageIgnoredWithoutLocale", "ja", "", "", "", ""},
        LanguageCase{"LanguageConsultedUnderCUtf8", "de", "", "", "C.UTF-8", "de"},
        LanguageCase{"LanguageConsultedWhenLcMessagesOverridesC", "fr", "", "de_DE.UTF-8", "C",
                     "fr"},
        LanguageCase{"PseudoLanguageByItsCode", "en_XA", "", "", "en_US.UTF-8", "en_XA"},
        LanguageCase{"EnglishLocaleIsNotPseudo", "", "", "", "en_US.UTF-8", ""}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

} // namespace

namespace {

struct DateCase {
    const char* name;
    // Fixed by the case and not derived from the variables below, which can only affect how the
    // date is arranged.
    const char* language; // the sheet's: a translation's code, empty for English
    const char* lcAll;
    const char* lcTime;
    const char* lang;
    const char* expected; // 18 December 2026 in long form
};

void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.name;
}

class SheetDate : public testing::TestWithParam<DateCase> {};

// The user's locale counts only where it shares the sheet's language; otherwise the date takes the
// usual form of the sheet's language, so words and order do not mix two languages.
TEST_P(SheetDate, SpeaksTheSheetsLanguageInTheUsersOrderWhereItCan) {
    const DateCase& c = GetParam();
    const QMap<QString, QString> environment{
        {"LC_ALL", c.lcAll}, {"LC_TIME", c.lcTime}, {"LANG", c.lang}};
    const QLocale locale = i18n::UiLanguage::DateLocale(
        c.language, [&](const char* name) { return environment.value(name); });
    // The wording comes from Qt's locale data, so a Qt with other data may need new expected
    // texts. These hold letters outside ASCII, hence the decoding from UTF-8.
    EXPECT_EQ(locale.toString(QDate(2026, 12, 18), QLocale::LongFormat),
              QString::fromUtf8(c.expected));
}

// An English sheet puts the day first under en_GB and the month first under en_US; Arabic, Russian
// and plain C locales give the American form. For a zh_TW sheet under zh_CN the script differs
// although the language is Chinese, and the Traditional form is expected. In the last case LC_ALL
// "en_US.UTF-8" beats LC_TIME "en_GB.UTF-8", giving "Friday, December 18, 2026".
INSTANTIATE_TEST_SUITE_P(
    Environments, SheetDate,
    testing::Values(
        DateCase{"EnglishUnderBritishTime", "", "", "", "en_GB.UTF-8", "Friday, 18 December 2026"},
        DateCase{"EnglishUnderAmericanTime", "", "", "", "en_US.UTF-8",
                 "Friday, December 18, 2026"},
        DateCase{"EnglishUnderArabicTime", "", "", "", "ar_EG.UTF-8", "Friday, December 18, 2026"},
        DateCase{"EnglishUnderRussianTime", "", "", "", "ru_RU.UTF-8", "Friday, December 18, 2026"},
        DateCase{"EnglishUnderPlainLocale", "", "", "", "C", "Friday, December 18, 2026"},
        DateCase{"GermanUnderAmericanTime", "de", "", "", "en_US.UTF-8",
                 "Freitag, 18. Dezember 2026"},
        DateCase{"FrenchUnderCanadianFrenchTime", "fr", "", "", "fr_CA.UTF-8",
                 "vendredi 18 décembre 2026"},
        DateCase{"JapaneseUnderKoreanTime", "ja", "", "", "ko_KR.UTF-8", "2026年12月18日金曜日"},
        DateCase{"TraditionalUnderSimplifiedTime", "zh_TW", "", "", "zh_CN.UTF-8",
                 "2026年12月18日 星期五"},
        DateCase{"LcTimeOverLang", "", "", "en_GB.UTF-8", "de_DE.UTF-8",
                 "Friday, 18 December 2026"},
        DateCase{"LcAllOverLcTime", "", "en_US.UTF-8", "en_GB.UTF-8", "",
                 "Friday, December 18, 2026"}),
    [](const testing::TestParamInfo<DateCase>& info) { return info.param.name; });

} // namespace

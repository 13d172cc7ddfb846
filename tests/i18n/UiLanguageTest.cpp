#include "UiLanguage.h"

#include <QMap>
#include <gtest/gtest.h>
#include <ostream>

namespace {

const QStringList kAvailable{"de", "fr", "es", "ja", "zh_TW", "en_XA"};

struct LanguageCase {
    const char* name;
    const char* language; // LANGUAGE
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected; // empty: English, no translation loaded
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class UiLanguageChoice : public testing::TestWithParam<LanguageCase> {};

TEST_P(UiLanguageChoice, FollowsTheEnvironment) {
    const LanguageCase& c = GetParam();
    const QMap<QString, QString> environment{{"LANGUAGE", c.language},
                                             {"LC_ALL", c.lcAll},
                                             {"LC_MESSAGES", c.lcMessages},
                                             {"LANG", c.lang}};
    const QString chosen = i18n::UiLanguage::Choose(
        kAvailable, [&](const char* name) { return environment.value(name); });
    EXPECT_EQ(chosen, QString(c.expected)) << c.name;
}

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
        LanguageCase{"EmptyListEntriesSkipped", "::ja::", "", "", "", "ja"},
        LanguageCase{"PseudoLanguageByItsCode", "en_XA", "", "", "en_US.UTF-8", "en_XA"},
        LanguageCase{"EnglishLocaleIsNotPseudo", "", "", "", "en_US.UTF-8", ""}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

} // namespace

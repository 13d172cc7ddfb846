/*
 * Saves the jumper sheet as a PDF through the main form, once for each row of a table of languages
 * and time locales, and reads the file back with poppler's command-line tools. The fixture
 * installs the translation and sets the time locale before the form's own set-up runs, and
 * restores the environment after the form is torn down. The expected phrases come from the table
 * row, while the expected date is worked out at run time.
 */
#include "Application.h"
#include "MainFormFixture.h"
#include "TJumperSheetOutput.h"
#include "TMainForm.h"
#include "TestSupport.h"
#include "Translations.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// The jumper sheet in each language: the saved document's text is the translation, with the
// date in the language's long Form, and Japanese and Chinese are real text in embedded fonts.
namespace {

// The texts are UTF-8 and are decoded before comparison. The two locales are separate because the
// date need not follow the time locale: under ko_KR.UTF-8 the English sheet still expects the date
// of "en".
struct SheetLanguage {
    const char* name;
    const char* language; // empty: English, the source
    const char* title;
    const char* settingLine; // the first option's setting line, as the sheet starts
    const char* optionTitle; // the first option's title
    const char* description; // a phrase of the communication protocol's description
    const char* timeLocale;  // LC_TIME, or nullptr to leave the time locale as the test runs
    const char* dateLocale;  // whose long form the date takes
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a failure prints the row's raw bytes.
void PrintTo(const SheetLanguage& c, std::ostream* out) {
    *out << c.name;
}

// A failed run is recorded without ending the test and gives an empty string, so the caller
// carries on and its own checks then fail too.
QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // The wait also returns false when the program could not be started, so a missing tool ends up
    // here.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed (package poppler-utils): "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

class JumperSheetLanguage : public MainFormFixture,
                            public ::testing::WithParamInterface<SheetLanguage> {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        if (*GetParam().language != '\0') {
            ASSERT_TRUE(translations.Install(GetParam().language));
        }
        if (GetParam().timeLocale != nullptr) {
            // LC_ALL overrides LC_TIME, so the row's time locale would have no effect while it is
            // set.
            qunsetenv("LC_ALL");
            qputenv("LC_TIME", GetParam().timeLocale);
        }
        MainFormFixture::SetUp();
    }
    void TearDown() override {
        MainFormFixture::TearDown();
        for (const auto& [name, value] : savedLocale) {
            // qgetenv gives a null array for an unset variable and an empty one for a variable set
            // to nothing; isNull keeps the two apart.
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

    // Read while the fixture is constructed, before SetUp changes either variable.
    const std::pair<const char*, QByteArray> savedLocale[2] = {{"LC_ALL", qgetenv("LC_ALL")},
                                                               {"LC_TIME", qgetenv("LC_TIME")}};
    i18n::Translations translations{QStringLiteral("settings")};
    QTemporaryDir folder;
};

TEST_P(JumperSheetLanguage, SavedSheetReadsInTheLanguage) {
    const SheetLanguage& c = GetParam();
    const QString pdf = folder.filePath("sheet.pdf");
    ASSERT_TRUE(Form->SheetOutput->SaveAsPdf(pdf));

    // Flowing text without line breaks: a wrapped description reads as one.
    const QString text = RunTool("pdftotext", {pdf, "-"});
    const QString flowing = QString(text).replace('\n', ' ').simplified();
    // Japanese and Chinese wrap between characters, where a break turned into a space would split
    // the phrase. With breaks and spaces removed from both sides, "複数の" and "ノード" on two lines
    // still match.
    const QString joined = QString(text).remove('\n').remove(' ');
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.title))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.settingLine))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.optionTitle))) << text.toStdString();
    EXPECT_TRUE(flowing.contains(QString::fromUtf8(c.description)) ||
                joined.contains(QString::fromUtf8(c.description).remove(' ')))
        << text.toStdString();
    // "en_GB" puts the day before the month and "en" the month first, which tells the English rows
    // apart.
    const QString date =
        QLocale(QString(c.dateLocale)).toString(QDate::currentDate(), QLocale::LongFormat);
    EXPECT_TRUE(text.contains(date)) << date.toStdString() << "\n" << text.toStdString();

    // Every font is embedded; no text was drawn as pictures (poppler lists those as Type 3).
    const QStringList fonts = RunTool("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    // With an empty list the loop would check nothing and pass.
    EXPECT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts) {
        const QStringList columns = font.split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 5) << font.toStdString();
        EXPECT_FALSE(font.contains("Type 3")) << font.toStdString();
        // Counted from the end, because a font type may contain spaces. "A+Noto CID TrueType
        // Identity-H yes yes yes 12 0" has 9 columns, and index 4 is the embedded flag.
        EXPECT_EQ(columns[columns.size() - 5], "yes") << "not embedded: " << font.toStdString();
    }
}

// The row names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Languages, JumperSheetLanguage,
    testing::Values(
        SheetLanguage{"English", "", "NX-SER-1 Series Settings Program", "Setting: Terminate on",
                      "Output Termination", "RS-485 allows multiple nodes", nullptr, "en"},
        // The date speaks the sheet's language; the user's order where the time
        // locale speaks it too.
        SheetLanguage{"EnglishUnderBritishTime", "", "NX-SER-1 Series Settings Program",
                      "Setting: Terminate on", "Output Termination", "RS-485 allows multiple nodes",
                      "en_GB.UTF-8", "en_GB"},
        SheetLanguage{"EnglishUnderKoreanTime", "", "NX-SER-1 Series Settings Program",
                      "Setting: Terminate on", "Output Termination", "RS-485 allows multiple nodes",
                      "ko_KR.UTF-8", "en"},
        SheetLanguage{"GermanUnderAmericanTime", "de", "Einstellungsprogramm für NX-SER-1-Serie",
                      "Einstellung: Terminierung ein", "Ausgangsterminierung",
                      "RS-485 erlaubt mehrere Teilnehmer", "en_US.UTF-8", "de"},
        SheetLanguage{"German", "de", "Einstellungsprogramm für NX-SER-1-Serie",
                      "Einstellung: Terminierung ein", "Ausgangsterminierung",
                      "RS-485 erlaubt mehrere Teilnehmer", nullptr, "de"},
        SheetLanguage{"French", "fr", "Programme de paramétrage série NX-SER-1",
                      "Réglage : Terminaison activée", "Terminaison de sortie",
                      "RS-485 accepte plusieurs nœuds", nullptr, "fr"},
        SheetLanguage{"Spanish", "es", "Programa de configuración de serie NX-SER-1",
                      "Ajuste: Terminación activada", "Terminación de salida",
                      "RS-485 admite varios nodos", nullptr, "es"},
        SheetLanguage{"Japanese", "ja", "NX-SER-1 シリーズ 設定プログラム", "設定: 終端オン",
                      "出力終端", "RS-485 は複数のノード", nullptr, "ja"},
        SheetLanguage{"TraditionalChinese", "zh_TW", "NX-SER-1 系列 設定程式", "設定：終端開啟",
                      "輸出終端", "RS-485 可連接多個節點", nullptr, "zh_TW"}),
    [](const testing::TestParamInfo<SheetLanguage>& info) { return std::string(info.param.name); });

} // namespace

// Dates, numbers and Qt's own dialogs follow the interface language, not the process locale: the
// tests run under LC_ALL=C.UTF-8, where the environment gives English formats.
#include "client/framework/languages/InterfaceLanguage.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

// Formats, default locale and translators are shared by the process, so each test begins and ends
// with the Polish interface.
class InterfaceFormatsTest : public testing::Test
{
protected:
    void SetUp() override { GuiTest::UseClientLanguages(0); }
    void TearDown() override { ChangeGUILanguage(0); }

    // Looks up a button text under Qt's own context. translate() returns the source text when no
    // translator knows it, so "Cancel" means that no Polish translation is in force.
    static QString QtButtonText() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }
};

TEST_F(InterfaceFormatsTest, APolishInterfaceWritesPolishDatesNumbersAndQtTextsUnderACLocale)
{
    // Going to English first makes the switch back do real work: the Polish values below must
    // replace formats that another language has set.
    ASSERT_TRUE(ChangeGUILanguage(1));
    ASSERT_TRUE(ChangeGUILanguage(0));
    EXPECT_EQ(UserFormatSettings().decimalSeparator, ",");
    // Here mm is the month, while QLocale's patterns below write it MM and keep mm for minutes.
    EXPECT_EQ(UserFormatSettings().shortDateFormat, "dd.mm.yyyy");
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 19), QStringLiteral("dd.MM.yyyy")), QStringLiteral("19.12.2026"));
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 19), QLocale::ShortFormat), QStringLiteral("19.12.2026"));
    EXPECT_EQ(QLocale().toString(350.0, 'f', 2), QStringLiteral("350,00"));
    // The standalone form is the nominative; inside a Polish date the month would read "grudnia".
    EXPECT_EQ(QLocale().standaloneMonthName(12), QString::fromUtf8("grudzień"));
    EXPECT_EQ(QtButtonText(), QStringLiteral("Anuluj"));
}

TEST_F(InterfaceFormatsTest, AnEnglishInterfaceTakesTheEnvironmentsFormatsAndQtsOwnTexts)
{
    ASSERT_TRUE(ChangeGUILanguage(1));
    // Compared with the environment's own settings, not with fixed text, so the check holds
    // whatever these are.
    EXPECT_EQ(UserFormatSettings().decimalSeparator, EnvironmentFormatSettings().decimalSeparator);
    EXPECT_EQ(UserFormatSettings().shortDateFormat, EnvironmentFormatSettings().shortDateFormat);
    // Under the C locale the interface's English is the British, day first.
    EXPECT_EQ(QLocale().language(), QLocale::English);
    // Day 19 cannot be a month, so the order of the parts is beyond doubt.
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 19), QLocale::ShortFormat), QStringLiteral("19/12/2026"));
    EXPECT_EQ(QLocale().standaloneMonthName(12), QStringLiteral("December"));
    EXPECT_EQ(QtButtonText(), QStringLiteral("Cancel"));
}

} // namespace

// The program's short dates by table: single day and month letters doubled, so a Polish date reads
// "02.12.2026"; typed dates read with or without the leading zeros.
#include "client/framework/forms/DateTexts.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

TEST(DateTexts, DayAndMonthHaveTwoDigits)
{
    const struct
    {
        const char* pattern;
        const char* shown;
    } cases[] = {
        {"d.MM.yyyy", "dd.MM.yyyy"}, {"M/d/yy", "MM/dd/yy"}, {"dd.MM.yyyy", "dd.MM.yyyy"},
        {"yyyy-MM-dd", "yyyy-MM-dd"}, {"d MMM yyyy", "dd MMM yyyy"}, {"d 'd' M", "dd 'd' MM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithTwoDigitDayAndMonth(QString::fromLatin1(c.pattern)), QString::fromLatin1(c.shown)) << c.pattern;
}

TEST(DateTexts, APolishDateReadsWithItsZeros)
{
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    EXPECT_EQ(ShownDate(polish, QDate(2026, 12, 2)), QStringLiteral("02.12.2026"));
    EXPECT_EQ(ShownDate(polish, QDate(2026, 1, 29)), QStringLiteral("29.01.2026"));
    for (const char* typed : {"02.12.2026", "2.12.2026"})
        EXPECT_EQ(DateOfShown(polish, QString::fromLatin1(typed)), QDate(2026, 12, 2)) << typed;
    EXPECT_FALSE(DateOfShown(polish, QStringLiteral("32.12.2026")).isValid());
}

} // namespace

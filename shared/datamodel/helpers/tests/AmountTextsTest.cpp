/*
 * Checks the number format and the currency symbols against a translation shell and a currency
 * list that the fixture fills itself. The list comes from recorded database replies, so no real
 * database is needed. Tests change single shell texts through SetNumbers and expect the next call
 * to follow them.
 */
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"
#include "testsupport/datamodel/SelectReplies.h"

#include <gtest/gtest.h>

using namespace Gxdataspace;
using Velmocommons::Currency;

namespace {

class AmountTextsTest : public ::testing::Test
{
protected:
    // Runs once, before the first fixture object creates any data objects.
    static void SetUpTestSuite() { RegisterDataModel(); }

    AmountTextsTest()
    {
        Velmocommons::InitGUITransl();
        // The separators are left empty on purpose, so that the defaults "," and a space are what
        // the tests see.
        SetNumbers({{"DecimalSeparator", ""},
                    {"ThousandSeparator", ""},
                    {"DateFormat", "dd.mm.yyyy"},
                    {"TimeFormat", "hh:nn:ss"}});
        // The currency list: the zloty with its sign, the euro without one.
        TCurrenciesList stored;
        TCurrency* zloty = stored.AddNew();
        zloty->SetId(1);
        zloty->Prop<"iso">().SetValue("PLN");
        zloty->Prop<"sign">().SetValue("zł");
        // Without a sign the euro exercises the fallback to the ISO code.
        TCurrency* euro = stored.AddNew();
        euro->SetId(2);
        euro->Prop<"iso">().SetValue("EUR");
        // The replies are queued in the order in which the load uses them: first the ids 1 and 2,
        // then the rows as XML. They must be in place before the list is requested.
        connection.client.AddReply(GxdataspaceTest::SelectReply({321}, {{"1"}, {"2"}}));
        connection.client.AddReply(GxdataspaceTest::XmlLines(stored));
        ReloadCurrencies();
        Currencies();
    }

    // Replaces the texts of keys that exist and adds the others. Keys not named keep their text,
    // so a test can change one position and leave the rest.
    void SetNumbers(const std::map<std::string, std::string>& values)
    {
        int section = Velmocommons::GTL_GetSectionIndex("NUMBERS");
        // A negative index means that the section, or below the key, does not exist yet.
        if (section < 0)
            section = Velmocommons::GTL_AddSection("NUMBERS");
        for (const auto& [key, value] : values) {
            const int index = Velmocommons::GTL_GetValueIndex(section, key);
            if (index >= 0)
                Velmocommons::GTL_SetValueW(section, index, value);
            else
                Velmocommons::GTL_AddValue(section, key, value);
        }
    }

    // As a member it exists before the constructor's body queues replies, and it lives until the
    // test ends.
    DatacoreTest::TRecordingConnection connection;
};

TEST_F(AmountTextsTest, NumberFormatFromTheShell)
{
    Velmocommons::TFormatSettings format;
    LoadNumberFormatSettings(format);
    EXPECT_EQ(format.decimalSeparator, ",");
    EXPECT_EQ(format.thousandSeparator, " ");
    EXPECT_EQ(format.dateSeparator, ".");
    EXPECT_EQ(format.timeSeparator, ":");
    EXPECT_EQ(format.shortDateFormat, "dd.mm.yyyy");
    SetNumbers({{"DecimalSeparator", "."},
                {"ThousandSeparator", ","},
                {"DateFormat", "yyyymmdd"},
                {"TimeFormat", "hhnn"}});
    // The same object is loaded again: the date and time separators must become empty instead of
    // keeping "." and ":".
    LoadNumberFormatSettings(format);
    EXPECT_EQ(format.decimalSeparator, ".");
    EXPECT_EQ(format.thousandSeparator, ",");
    EXPECT_EQ(format.dateSeparator, "");
    EXPECT_EQ(format.timeSeparator, "");
}

TEST_F(AmountTextsTest, AmountsWithSymbols)
{
    ASSERT_EQ(Currencies().GetItemCount(), 2);
    // Four decimals are stored, so this is 1234567.8912.
    const Currency amount = Currency::FromScaled(12345678912);
    EXPECT_EQ(FormatCurrencyAmount(amount, 1, true, 2), "1 234 567,89 zł");
    EXPECT_EQ(FormatCurrencyAmount(amount, 1, false, 2), "1 234 567,89 PLN");
    // The sign is asked for, but currency 2 has none.
    EXPECT_EQ(FormatCurrencyAmount(amount, 2, true, 2), "1 234 567,89 EUR");
    EXPECT_EQ(FormatCurrencyAmount(amount, 0, true, 2), "1 234 567,89");
    // Id 9 is not in the list, so the bare number is expected, as for id 0.
    EXPECT_EQ(FormatCurrencyAmount(amount, 9, true, 2), "1 234 567,89");
    // 0 decimals are taken literally here and the amount rounds up to 568.
    EXPECT_EQ(FormatCurrencyAmount(amount, 1, true, 0), "1 234 568 zł");
    EXPECT_EQ(FormatCurrencyAmountDigits(amount, 0, 1, true), "1 234 567,89 zł");
    // Three decimals stay three; just 0 is replaced by 2.
    EXPECT_EQ(FormatCurrencyAmountDigits(-amount, 3, 2, false), "-1 234 567,891 EUR");
    // The capital letter in "Before" checks that letter case is ignored.
    SetNumbers({{"CurrencySignPos", "Before"}, {"CurrencyISOCodePos", "after"}});
    EXPECT_EQ(FormatCurrencyAmount(Currency::FromScaled(50000), 1, true, 2), "zł 5,00");
    EXPECT_EQ(FormatCurrencyAmount(Currency::FromScaled(50000), 1, false, 2), "5,00 PLN");
    SetNumbers({{"CurrencyISOCodePos", "before"}});
    // The euro falls back to its code, so the ISO position applies although the sign was asked
    // for.
    EXPECT_EQ(FormatCurrencyAmount(Currency::FromScaled(50000), 2, true, 2), "EUR 5,00");
}

} // namespace

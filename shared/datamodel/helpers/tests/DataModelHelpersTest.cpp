/*
 * Checks the small helpers with tables of inputs and expected results: bit sets, dictionary
 * look-ups, currency conversion and code names. Most tests are pure calls. NamesByBuild also sets
 * up translation shells and switches the data model build, both of which live outside the test, so
 * its order of steps matters.
 */
#include "shared/datamodel/core/DataModelBuild.h"
#include "shared/datamodel/helpers/AmountConversion.h"
#include "shared/datamodel/helpers/CodeTexts.h"
#include "shared/datamodel/helpers/DictionaryLookups.h"
#include "shared/datamodel/helpers/TaxBitSets.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <gtest/gtest.h>

#include <map>

using namespace Gxdataspace;
using Velmocommons::Currency;

namespace {

// One cent is 100 units of the four-decimal scale: 12345 cents become 1234500, that is 123.45.
Currency AmountInCents(std::int64_t cents)
{
    return Currency::FromScaled(cents * 100);
}

// Fills the active shell's sections with the given "SECTION/Key" texts.
void FillShell(const std::map<std::string, std::string>& values)
{
    // The first "/" splits section from key. A missing section is created, and the texts land in
    // whichever shell is active at the time of the call.
    for (const auto& [where, text] : values) {
        const std::string section = where.substr(0, where.find('/'));
        int index = Velmocommons::GTL_GetSectionIndex(section);
        if (index < 0)
            index = Velmocommons::GTL_AddSection(section);
        // ASSERT_GE returns from the function it stands in, which therefore has to return void; it
        // does not end the calling test.
        ASSERT_GE(Velmocommons::GTL_AddValue(index, where.substr(where.find('/') + 1), text), 0) << where;
    }
}

TEST(TaxBitSets, Texts)
{
    EXPECT_EQ(ProceduresToText(0x2001), "SW | MPP");
    // Bit 0x0200 is set but has no code, so the text is empty as for 0.
    EXPECT_EQ(ProceduresToText(0x0200), "");
    EXPECT_EQ(ProceduresToText(0), "");
    // All 16 bits are set, yet 15 codes come out, with "MPP" moved behind the higher bits.
    EXPECT_EQ(ProceduresToText(0xFFFF), "SW | EE | TP | TT_WNT | TT_D | MR_T | MR_UZ | I_42 | I_63 | B_SPV | "
                                        "B_SPV_DOSTAWA | B_MPV_PROWIZJA | WSTO_EE | IED | MPP");
    // 0x0300 is 0x0100, which has no code, plus 0x0200, which is GTU_09.
    EXPECT_EQ(ProductGroupsToText(0x0300), "GTU_09");
    EXPECT_EQ(ProductGroupsToText(0x2001), "GTU_01 | GTU_13");
    EXPECT_EQ(ProductGroupsToText(0xC100), "");
    EXPECT_EQ(ProductGroupsToText(0x00FF),
              "GTU_01 | GTU_02 | GTU_03 | GTU_04 | GTU_05 | GTU_06 | GTU_07 | GTU_08");
}

TEST(DictionaryLookups, Codes)
{
    // Pairs of document form and expected payment form; 12 and 13 lie on either side of the upper
    // limit.
    const std::pair<std::uint32_t, std::uint32_t> forms[] = {
        {0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 4}, {6, 6}, {7, 7}, {8, 8}, {12, 12}, {13, 7}, {99, 7}};
    for (const auto& [document, payment] : forms)
        EXPECT_EQ(PaymentFormOfPayment(document), payment) << document;
    // 14 and 242 are the first and last ids of the table.
    for (const std::uint32_t id : {161u, 242u, 14u, 222u, 142u})
        EXPECT_TRUE(IsEuCountryId(id)) << id;
    // 143 and 243 follow directly on members, and 200 falls into a gap.
    for (const std::uint32_t id : {143u, 0u, 1u, 243u, 200u})
        EXPECT_FALSE(IsEuCountryId(id)) << id;
    EXPECT_EQ(DefaultFundRate(0), 0.0);
    EXPECT_EQ(DefaultFundRate(9), 0.002);
    EXPECT_EQ(DefaultFundRate(1), 0.001);
    EXPECT_EQ(DefaultFundRateAmount(0), Currency::FromScaled(10));
    EXPECT_EQ(DefaultFundRateAmount(5), Currency{});
    EXPECT_EQ(CompareIds(3, 10), -7);
    EXPECT_TRUE(IsOrderProgressColumn(2199));
    EXPECT_FALSE(IsOrderProgressColumn(2198));
    EXPECT_TRUE(IsMonthlyJpkV7Scope(1));
    EXPECT_FALSE(IsMonthlyJpkV7Scope(2));
    for (const std::uint32_t scope : {2u, 3u, 4u})
        EXPECT_TRUE(IsQuarterlyJpkV7Scope(scope));
    // Scope 0, and scopes from 5 up, are neither monthly nor quarterly.
    for (const std::uint32_t scope : {0u, 1u, 5u})
        EXPECT_FALSE(IsQuarterlyJpkV7Scope(scope));
}

// One conversion with its inputs and expected results; the amounts are whole cents, the VAT rate
// is in percent.
struct TConversionCase
{
    unsigned mode;
    double vatRate;
    double exchangeRate;
    int denominator;
    std::int64_t net, vat, gross;
    std::int64_t expectedNet, expectedVat, expectedGross;
};

// Both conversions have the same signature, so one loop serves either through the function
// pointer.
template <std::size_t N>
void Check(const TConversionCase (&cases)[N],
           void (*convert)(Currency&, Currency&, Currency&, double, double, int, unsigned))
{
    for (const TConversionCase& c : cases) {
        Currency net = AmountInCents(c.net), vat = AmountInCents(c.vat), gross = AmountInCents(c.gross);
        // The amounts are overwritten in place, so each row starts from fresh copies. Mode and
        // exchange rate in the messages tell which row failed.
        convert(net, vat, gross, c.vatRate, c.exchangeRate, c.denominator, c.mode);
        EXPECT_EQ(net, AmountInCents(c.expectedNet)) << c.mode << " " << c.exchangeRate;
        EXPECT_EQ(vat, AmountInCents(c.expectedVat)) << c.mode << " " << c.exchangeRate;
        EXPECT_EQ(gross, AmountInCents(c.expectedGross)) << c.mode << " " << c.exchangeRate;
    }
}

TEST(AmountConversion, ByRateAndInverse)
{
    // In the first row 100.00 * 4 gives net 400.00, VAT 92.00 and gross 492.00. The third row
    // converts each amount alone: VAT 23.00 * 4.3215 = 99.3945 becomes 99.39. The fourth starts
    // from gross 492.00, and 492.00 / 1.23 gives net 400.00. Mode 4 leaves everything as it was.
    const TConversionCase byRate[] = {
        {2, 23, 4.0, 1, 10000, 0, 0, 40000, 9200, 49200},
        {2, -1, 4.0, 1, 10000, 0, 0, 40000, 0, 40000},
        {1, 23, 4.3215, 1, 10000, 2300, 12300, 43215, 9939, 53154},
        {3, 23, 4.0, 1, 0, 0, 12300, 40000, 9200, 49200},
        {1, 23, 452.10, 100, 10000, 2300, 12300, 45210, 10398, 55608},
        {4, 23, 4.0, 1, 10000, 2300, 12300, 10000, 2300, 12300},
        // A rate of 0 leaves the converted amount, but the derived ones follow it.
        {2, 23, 0, 1, 10000, 0, 0, 10000, 2300, 12300},
    };
    Check(byRate, ConvertAmountsByRate);
    // Here the rate divides: in the third row 432.00 / 4 gives gross 108.00, which at 8 % splits
    // into net 100.00 and VAT 8.00.
    const TConversionCase inverse[] = {
        {1, 23, 4.0, 1, 40000, 9200, 49200, 10000, 2300, 12300},
        {2, 23, 4.3, 1, 43000, 0, 0, 10000, 2300, 12300},
        {3, 8, 4.0, 1, 0, 0, 43200, 10000, 800, 10800},
        {2, 23, 0, 1, 10000, 0, 0, 10000, 2300, 12300},
    };
    Check(inverse, ConvertAmountsByInverseRate);
}

TEST(CodeTexts, CsvValues)
{
    EXPECT_EQ(HundredthsToText(23), "0.23");
    EXPECT_EQ(HundredthsToText(8), "0.08");
    EXPECT_EQ(HundredthsToText(0), "0");
    // Truncation towards zero: rounding down would give "-2".
    EXPECT_EQ(HundredthsToText(-1.5), "-1");
    EXPECT_EQ(HundredthsToText(-2), "-2");
    EXPECT_EQ(CurrencyValueToText(AmountInCents(12345), 0), "123.45");
    EXPECT_EQ(CurrencyValueToText(AmountInCents(12345), 3), "123.450");
    EXPECT_EQ(CurrencyValueToText(AmountInCents(123450), 2), "1234.50");
    // A negative number of decimals also means 2.
    EXPECT_EQ(CurrencyValueToText(AmountInCents(-5), -1), "-0.05");
}

// Shell 0 gets Polish texts and a second shell one English text, so the active shell and an
// explicit index give different answers for code 4.
TEST(CodeTexts, NamesByBuild)
{
    Velmocommons::InitGUITransl();
    FillShell({{"DBALIASES/FISCALPAYMENTMODE_CHECKQUE", "czek"},
               {"DBALIASES/REMITTANCEPAYMENTMODE_TRANSFER", "przelew"},
               {"DBALIASES/REMITTANCEPURPOSE_POSTAL", "dla poczty / kuriera"},
               {"DBALIASES/THIRDPARTYROLE_PAYER", "płatnik"}});
    const Velmocommons::TShellIndex english = Velmocommons::GTL_CreateNewShell();
    // FillShell writes to the active shell, so the new one has to be active while it is filled.
    ASSERT_TRUE(Velmocommons::GTL_ActivateShell(english));
    FillShell({{"DBALIASES/FISCALPAYMENTMODE_CHECKQUE", "cheque"}});
    // Back to shell 0, because the calls with language -1 below expect its texts.
    ASSERT_TRUE(Velmocommons::GTL_ActivateShell(0));

    SetDataModelBuild(TDataModelBuild::Server);
    EXPECT_EQ(FiscalPaymentFormName(4, -1), "czek");
    EXPECT_EQ(FiscalPaymentFormName(4, static_cast<int>(english)), "cheque");
    // Neither 0 nor 7 is in the table of payment forms.
    EXPECT_EQ(FiscalPaymentFormName(0, -1), "");
    EXPECT_EQ(FiscalPaymentFormName(7, -1), "");
    EXPECT_EQ(RemittanceKindName(1, -1), "przelew");
    EXPECT_EQ(RemittanceKindName(2, -1), "");
    EXPECT_EQ(RemittanceCopyKindName(1, -1), "dla poczty / kuriera");
    EXPECT_EQ(RemittanceCopyKindName(2, -1), "");
    EXPECT_EQ(ThirdPartyRoleName(6), "płatnik");
    EXPECT_EQ(ThirdPartyRoleName(13), "");
    EXPECT_EQ(ThirdPartyRoleName(0), "");

    SetDataModelBuild(TDataModelBuild::Manager);
    // The English index is ignored now; the text comes from the table.
    EXPECT_EQ(FiscalPaymentFormName(4, static_cast<int>(english)), "czek");
    EXPECT_EQ(FiscalPaymentFormName(1, -1), "gotówka");
    EXPECT_EQ(RemittanceKindName(0, 3), "wpłata");
    // The fixed text has no spaces around the slash, unlike the shell's text above, which shows
    // which source answered.
    EXPECT_EQ(RemittanceCopyKindName(1, -1), "dla poczty/kuriera");
    EXPECT_EQ(RemittanceCopyKindName(2, -1), "");
    // The build setting outlives the test, so it is not left on Manager for tests that run later.
    SetDataModelBuild(TDataModelBuild::Client);
}

} // namespace

/*
 * Checks what a settings object makes of a stored text: which values are taken, replaced or
 * ignored, and what a fresh object holds. The large table drives one parameterized test, in which
 * each row's text is loaded over a few preset values and the row's own lambda then inspects the
 * object. Rules that need a prepared layout, a thrown error or a comparison of whole saved texts
 * have tests of their own; several of these save one object, edit the text through an ini object
 * and load it into another. The fiscal handlers live in a registry outside the settings object, so
 * what a test does to it outlasts that test.
 */
#include "shared/companysettings/MySettings.h"

#include "SettingsTestSupport.h"

#include "shared/foundation/settings/AppSettingsBase.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Companysettings;
using namespace Companysettings::Testing;
using namespace Docoutput;
using Velmocommons::TDBSafeMemIniFile;

namespace {

// One row of the table. Check runs after the load and gets the loaded object as its argument, so
// the lambdas need no captures and the rows can be built before any test starts.
struct TRuleCase
{
    const char* Name;
    const char* Text;
    std::function<void(TMySettings&)> Check;
};

// Each case loads a settings text into settings that first got a few non-default values (so that
// "keeps the current value" can be seen), then checks the fields the text touches.
void Prepare(TMySettings& s)
{
    // 2 is what DocsLanguage3KeepsThePrevious must find again after the 3 in its text is refused;
    // the 5 below serves the order language in the same way.
    s.DocsLanguage = 2;
    s.OrderDocsLanguage = 5;
    s.SellerCountry = 17;
    // Differs from 36526 so that the empty text can be seen to reset this field rather than keep
    // it.
    s.SellerIDDate = 40000;
}

// Some literals are split after a hex escape because the next character is a hex digit: "\xB7"
// followed directly by b would be read as the single escape \xB7b. A new row with coded characters
// needs the same split before 0-9, a-f and A-F.
const TRuleCase RuleCases[] = {
    {"EmptyTextKeepsDefaultsButTheTwoExceptions", "",
     [](TMySettings& s) {
         // The constructor leaves -1 here, which is out of range, so even a text without the key
         // turns it into 0.
         EXPECT_EQ(s.GUILanguage, 0);
         // The 40000 from Prepare is gone: without its key this date does not keep the current
         // value but becomes 36526, the first day of 2000 in this day count.
         EXPECT_EQ(s.SellerIDDate, 36526);
         EXPECT_EQ(s.DefaultCountry, 161);
         // This 2 and the 17 below come from Prepare and survive, because a missing key normally
         // leaves the field alone.
         EXPECT_EQ(s.DocsLanguage, 2u);
         EXPECT_EQ(s.SellerCountry, 17);
     }},
    {"DocsLanguage3KeepsThePrevious", "[LANGUAGES]\nDocsLanguage=3\nDocsLanguage2=31\n",
     [](TMySettings& s) {
         // A refused language falls back to the value before the load, not to a fixed default: 3
         // is refused, so the 2 from Prepare remains.
         EXPECT_EQ(s.DocsLanguage, 2u);
         EXPECT_EQ(s.DocsLanguage2, 31u);
     }},
    {"DefaultCountry244LoadsAs0", "[LOCATION]\nDefaultCountry=244\nCountryPrintMode=0\n",
     [](TMySettings& s) {
         // 244 is not clamped to the nearest valid country but becomes 0, although a missing key
         // would have left 161.
         EXPECT_EQ(s.DefaultCountry, 0);
         // The fallback need not be the lowest value: 0 is refused here and replaced by 3.
         EXPECT_EQ(s.CountryPrintMode, 3);
     }},
    {"GUILanguage2LoadsAs0", "[LOCALIZATION]\nGUILanguage=2\nStateCode=7\n",
     [](TMySettings& s) {
         EXPECT_EQ(s.GUILanguage, 0);
         // The key StateCode in the localization section fills this seller field, so the names of
         // key and member do not match.
         EXPECT_EQ(s.SellerAddStateStr, 7u);
     }},
    {"GUILanguage1Stays", "[LOCALIZATION]\nGUILanguage=1\n", [](TMySettings& s) { EXPECT_EQ(s.GUILanguage, 1); }},
    {"SessionTimeout0LoadsAs10", "[SERVER]\nSessionTimeout=0\n",
     [](TMySettings& s) { EXPECT_EQ(s.SessionTimeout, 10); }},
    {"HistoryLimit2501LoadsAs500", "[INVENTORY]\nInventoryHistoryItemLimit=2501\nInventoryHistoryMode=3\n",
     [](TMySettings& s) {
         // A limit that is too high becomes 500 instead of being cut to the highest valid one.
         // Zero is valid, as the next case shows.
         EXPECT_EQ(s.InventoryHistoryItemLimit, 500);
         EXPECT_EQ(s.InventoryHistoryMode, 2);
     }},
    {"HistoryLimit0Stays", "[INVENTORY]\nInventoryHistoryItemLimit=0\n",
     [](TMySettings& s) { EXPECT_EQ(s.InventoryHistoryItemLimit, 0); }},
    {"TemplateWithoutPaddingKeyIsLeftAlone", "[SERIALS]\nTemplate0Prefix=X/\nTemplate0Suffix=/Y\n",
     [](TMySettings& s) { EXPECT_EQ(s.SeqNoTemplates().FindByType(1)->Prefix, "FV/"); }},
    {"KindWithoutTemplateIsIgnored",
     "[SERIALS]\nTemplate12Prefix=RF/\nTemplate12Suffix=\nTemplate12LPadding=2\nSerialNoMode=3\n",
     [](TMySettings& s) {
         // Key numbers start at 0 and document kinds at 1, so Template12 means kind 13. No
         // template of that kind exists, and the load changes existing templates without adding
         // any: the count stays 23.
         EXPECT_EQ(s.SeqNoTemplates().FindByType(13), nullptr);
         EXPECT_EQ(s.SeqNoTemplates().getCount(), 23);
         // The 3 in the text is out of range and counts as 0; the next case shows that 2 is still
         // accepted.
         EXPECT_EQ(s.SeqNoMode, 0);
     }},
    {"TemplateKeysByKind",
     "[SERIALS]\nSerialNoMode=2\nTemplate24Prefix=INW\xC3\xB7/\nTemplate24Suffix=/#RR#\nTemplate24LPadding=3\n",
     [](TMySettings& s) {
         EXPECT_EQ(s.SeqNoMode, 2);
         // Template24 is kind 25. The two bytes C3 B7 stand for a blank in coded texts, so the
         // prefix reads "INW /".
         EXPECT_EQ(s.SeqNoTemplates().FindByType(25)->Prefix, "INW /");
         EXPECT_EQ(s.SeqNoTemplates().FindByType(25)->Padding, 3u);
     }},
    {"AccountConversion", "[DEFAULT_SELLER]\nAccount=111\nAccount1=222\nAccount3=333\nDefaultAccount=1\n",
     [](TMySettings& s) {
         auto& accounts = s.BankAccountTemplates();
         // Account and Account1 each make a template while Account3 makes none. The assertion
         // stops the case here on a wrong count, before items are fetched by index.
         ASSERT_EQ(accounts.GetItemCount(), 2);
         EXPECT_EQ(accounts.GetItems(0)->Number, "111");
         EXPECT_EQ(accounts.GetItems(1)->Number, "222");
         // DefaultAccount counts from 0, so 1 marks the second template.
         EXPECT_EQ(accounts.FindDefault(), accounts.GetItems(1));
     }},
    {"DuplicateOlderAccountsMakeOneTemplate", "[DEFAULT_SELLER]\nAccount= 111 \nAccount1=111\nAccount2=\n",
     [](TMySettings& s) {
         auto& accounts = s.BankAccountTemplates();
         // The blanks around the first number are cut before comparing, so " 111 " and "111" are
         // one account, and the empty Account2 adds nothing.
         ASSERT_EQ(accounts.GetItemCount(), 1);
         EXPECT_EQ(accounts.GetItems(0)->Number, "111");
         EXPECT_EQ(accounts.GetDefaultCount(), 0);
     }},
    {"OlderAccountsDoNotOverrideTheList", "[DEFAULT_SELLER]\nAccount=111\n[BANKACCOUNTS]\nNumber0=999\n",
     [](TMySettings& s) {
         auto& accounts = s.BankAccountTemplates();
         // Once the section with the account list holds an entry, the single account keys are not
         // added to it: 999 stands alone and 111 is dropped.
         ASSERT_EQ(accounts.GetItemCount(), 1);
         EXPECT_EQ(accounts.GetItems(0)->Number, "999");
     }},
    {"DefaultAccountBeyondTheListMarksNone", "[DEFAULT_SELLER]\nAccount=1\nAccount1=2\nDefaultAccount=5\n",
     [](TMySettings& s) {
         // An index past the two accounts is not clamped to the last one; no template is marked.
         EXPECT_EQ(s.BankAccountTemplates().GetDefaultCount(), 0);
     }},
    {"SellerCountryRules", "[DEFAULT_SELLER]\nCountry=-1\nIDDate=45000.5\nTaxpayerStatus=5\n",
     [](TMySettings& s) {
         // An invalid country becomes 0 and does not keep the 17 from Prepare, unlike the document
         // language, which keeps its previous value.
         EXPECT_EQ(s.SellerCountry, 0);
         EXPECT_EQ(s.SellerCorrespondenceCountry, 0);
         // The half day survives, so the date is read as a floating-point number and not cut to
         // whole days.
         EXPECT_EQ(s.SellerIDDate, 45000.5);
         EXPECT_EQ(s.SellerTaxPayerStatus, 0);
     }},
    {"BothSaleKindsCancel", "[DEFAULT_INVOICE]\nContinuousSale=1\nPeriodicalSale=1\n",
     [](TMySettings& s) {
         // The two kinds exclude each other and neither has priority, so a text that sets both
         // ends with none. One kind alone stays, and any nonzero number such as 7 counts as set.
         EXPECT_FALSE(s.ContinuousSale);
         EXPECT_FALSE(s.PeriodicalSale);
     }},
    {"OneSaleKindStays", "[DEFAULT_INVOICE]\nPeriodicalSale=7\n", [](TMySettings& s) { EXPECT_TRUE(s.PeriodicalSale); }},
    {"TwoIntraCommunityKindsCancel", "[DEFAULT_INVOICE]\nTaxatedByCustomer=1\nIsg=0\nOss=1\n",
     [](TMySettings& s) {
         // Two of the three flags are enough for a conflict. Both are cleared, so the order of the
         // keys does not matter.
         EXPECT_FALSE(s.TaxatedByCustomer);
         EXPECT_FALSE(s.Isg);
         EXPECT_FALSE(s.Oss);
     }},
    {"IsgAloneStays", "[DEFAULT_INVOICE]\nIsg=1\n", [](TMySettings& s) { EXPECT_TRUE(s.Isg); }},
    {"ExemptAndReverseChargeCancel", "[DEFAULT_INVOICE]\nExempted=1\nReverseCharge=1\n",
     [](TMySettings& s) {
         // The same rule as for the sale kinds: the contradiction clears both flags instead of
         // choosing one.
         EXPECT_FALSE(s.Exempted);
         EXPECT_FALSE(s.ReverseCharge);
     }},
    {"OlderPaymentTermIsDays", "[DEFAULT_INVOICE]\nPaymentTerm=14\n",
     [](TMySettings& s) {
         // PaymentTerm alone is taken as a number of days: the timing becomes 1 and the 14 moves
         // into the count.
         EXPECT_EQ(s.PaymentTiming, 1);
         EXPECT_EQ(s.PaymentTimingCount, 14);
     }},
    {"NewerPaymentTermWins", "[DEFAULT_INVOICE]\nPaymentTerm=14\nPaymentTimingCount=3\n",
     [](TMySettings& s) {
         // PaymentTimingCount in the text switches off the conversion as a whole. The timing is 0,
         // not the 1 that PaymentTerm would have set, and the count is 3, not 14.
         EXPECT_EQ(s.PaymentTiming, 0);
         EXPECT_EQ(s.PaymentTimingCount, 3);
     }},
    {"PaymentTimingCount0LoadsAs1", "[DEFAULT_INVOICE]\nPaymentTimingCount=0\nPaymentTiming=4\n",
     [](TMySettings& s) {
         // Zero is not a valid count and loads as 1. Timing 4 is beyond its range and also loads
         // as 1, which is not the value a text without the key leaves (0, as in the case before).
         EXPECT_EQ(s.PaymentTimingCount, 1);
         EXPECT_EQ(s.PaymentTiming, 1);
     }},
    {"PaymentType12Stays", "[DEFAULT_INVOICE]\nPaymentType=12\n", [](TMySettings& s) { EXPECT_EQ(s.PaymentMode, 12); }},
    {"PaymentType13LoadsAs0", "[DEFAULT_INVOICE]\nPaymentType=13\n", [](TMySettings& s) { EXPECT_EQ(s.PaymentMode, 0); }},
    {"NegativeDiscountIsNegatedAndRounded", "[DEFAULT_INVOICE]\nDiscountValue=-12.34567\n",
     [](TMySettings& s) { EXPECT_DOUBLE_EQ(s.DiscountValue, 12.3457); }},
    {"DiscountRoundsDown", "[DEFAULT_INVOICE]\nDiscountValue=0.12344\n",
     [](TMySettings& s) { EXPECT_DOUBLE_EQ(s.DiscountValue, 0.1234); }},
    {"DiscountWithDecimalCommaIsNoNumber", "[DEFAULT_INVOICE]\nDiscountValue=12,5\n",
     [](TMySettings& s) { EXPECT_DOUBLE_EQ(s.DiscountValue, 0); }},
    {"TaxRate22LoadsAs23", "[DEFAULT_INVOICE]\nTaxRate=22\nTaxRateRR=6\n",
     [](TMySettings& s) {
         // Two exact rates are converted on load, 22 to 23 and 6 to 7. Saving such a text again
         // therefore writes the new rates.
         EXPECT_EQ(s.TaxRate, 23);
         EXPECT_EQ(s.TaxRateRR, 7);
     }},
    {"TaxRate22_5Stays", "[DEFAULT_INVOICE]\nTaxRate=22.5\nTaxRateRR=5.5\n",
     [](TMySettings& s) {
         // The conversion compares the full value: 22.5 would truncate to 22 and 5.5 would round
         // to 6, yet both stay as they are.
         EXPECT_EQ(s.TaxRate, 22.5);
         EXPECT_EQ(s.TaxRateRR, 5.5);
     }},
    {"EuRateMinus1LoadsAs0", "[DEFAULT_INVOICE]\nEuTransactionRate=-1\nExportTransactionRate=-2\n",
     [](TMySettings& s) {
         // Of the negative rates, -1 is turned into 0 while -2 is a valid value that must stay.
         EXPECT_EQ(s.EuTransactionRate, 0);
         EXPECT_EQ(s.ExportTransactionRate, -2);
     }},
    {"Type26LoadsAs1", "[DEFAULT_INVOICE]\nType=26\nDefaultPages=7\nVatRRFund=10\nMarginProcedure=4\n",
     [](TMySettings& s) {
         EXPECT_EQ(s.InvoiceType, 1);
         // The key DefaultPages fills this field. Its 7 is out of range and gives 0, whereas a
         // type that is out of range gives 1.
         EXPECT_EQ(s.CopyHeaders, 0);
         EXPECT_EQ(s.VatRRFund, 0);
         EXPECT_EQ(s.MarginProcedure, 4);
     }},
    {"ExemptionTitleUsesTheStoredCodes", "[DEFAULT_INVOICE]\nExemptionTitle=0\n",
     [](TMySettings& s) { EXPECT_EQ(s.ExemptionTitle, 1); }},
    {"ExemptionTitle3Stays", "[DEFAULT_INVOICE]\nExemptionTitle=3\n",
     [](TMySettings& s) { EXPECT_EQ(s.ExemptionTitle, 3); }},
    {"DefaultProceduresAreSignExtended", "[DEFAULT_INVOICE]\nDefaultProcedures=-2147483648\n",
     [](TMySettings& s) { EXPECT_EQ(s.DefaultProcedures, -2147483648LL); }},
    {"OlderRemarksAreReadDistinct", "[DEFAULT_INVOICE]\nRemark1=a\xC3\xB7" "b\nRemark2=A\xC3\xB7" "B\nRemark3=\nRemark4=c\n",
     [](TMySettings& s) {
         // The codes are decoded first, then empty texts and repetitions are dropped. The
         // comparison ignores letter case, so "A B" repeats "a b", and the first spelling is the
         // one kept.
         EXPECT_EQ(s.DocumentRemarks(), (std::vector<std::string>{"a b", "c"}));
     }},
    {"OutgoingTransferHasNoPurpose", "[SPECIALS]\nRemittanceType=1\nRemittancePurpose=1\n",
     [](TMySettings& s) {
         EXPECT_EQ(s.RemittanceType, 1);
         // The purpose of 1 is dropped because of the type, not because of its own range, so the
         // two fields have to be judged together after both are read.
         EXPECT_EQ(s.RemittancePurpose, 0);
     }},
    {"AutoCreateOption0LoadsAs3", "[SPECIALS]\nRemittanceAutoCreateOption=0\nRemittancePaymentMode=2\n",
     [](TMySettings& s) {
         // Zero and 5, in the next case, both end as 3, so one fallback covers both ends of the
         // range.
         EXPECT_EQ(s.RemittanceAutoCreateOption, 3);
         EXPECT_EQ(s.RemittancePaymentMode, 1);
     }},
    {"AutoCreateOption5LoadsAs3", "[SPECIALS]\nRemittanceAutoCreateOption=5\nPaymentReceiptAutoCreateOption=3\n",
     [](TMySettings& s) {
         EXPECT_EQ(s.RemittanceAutoCreateOption, 3);
         // The receipts have their own fallback: 3 is refused here and becomes 1, while for
         // remittances 3 is itself the fallback.
         EXPECT_EQ(s.PaymentReceiptAutoCreateOption, 1);
     }},
    {"InterestNotePaymentModeRules", "[VINDICATION]\nInterestNotePaymentMode=12\nInterestNotePaymentTiming=4\n",
     [](TMySettings& s) {
         // 12 is still accepted, as for the invoice's payment type, but the fallbacks differ: an
         // invalid mode becomes 1 here and 0 there.
         EXPECT_EQ(s.InterestNotePaymentMode, 12);
         EXPECT_EQ(s.InterestNotePaymentTiming, 1);
     }},
    {"InterestNotePaymentModeMinus1LoadsAs1", "[VINDICATION]\nInterestNotePaymentMode=-1\n",
     [](TMySettings& s) { EXPECT_EQ(s.InterestNotePaymentMode, 1); }},
    {"NegativeInterestRateLoadsAs0_13", "[VINDICATION]\nVindicationSingleInterestRate=-0.01\nVindicationInterestMode=0\n",
     [](TMySettings& s) {
         // There are two different defaults: a negative rate in the text becomes 0.13, while a
         // missing key leaves the constructor's 0.07, as the next case checks.
         EXPECT_DOUBLE_EQ(s.VindicationSingleInterestRate, 0.13);
         EXPECT_EQ(s.VindicationInterestMode, 1);
     }},
    {"MissingInterestRateKeeps0_07", "[VINDICATION]\nReminderHideSerialNo=0\n",
     [](TMySettings& s) {
         // The section exists here and only the key is missing, so reading the section alone must
         // not trigger the fallback of 0.13.
         EXPECT_DOUBLE_EQ(s.VindicationSingleInterestRate, 0.07);
         EXPECT_FALSE(s.ReminderHideSerialNo);
     }},
    {"AppointedDateCounters", "[VINDICATION]\nReminderAppointedDateCounter=0\nInterestNotePaymentCounter=-3\n",
     [](TMySettings& s) {
         // Zero is a valid counter and must not be mistaken for a missing one. The negative
         // counter below is refused and becomes 7.
         EXPECT_EQ(s.ReminderAppointedDateCounter, 0);
         EXPECT_EQ(s.InterestNotePaymentCounter, 7);
     }},
    {"GRNHeader0LoadsAs2", "[INVENTORY]\nGRNHeader=0\nGDNHeader=4\n",
     [](TMySettings& s) {
         // A stored 0 gives 2, but the next case shows that a missing key leaves 1. The fallback
         // for a bad value and the initial value must stay separate.
         EXPECT_EQ(s.GRNHeader, 2);
         EXPECT_EQ(s.GDNHeader, 3);
     }},
    {"MissingGRNHeaderKeeps1", "[INVENTORY]\nGRNIncludePurchasePrices=0\n", [](TMySettings& s) { EXPECT_EQ(s.GRNHeader, 1); }},
    {"OrderDocsLanguage4KeepsThePrevious", "[ORDERS]\nOrderDocsLanguage=4\nOrderDocsLanguage2=33\nOrderStatus=256\n",
     [](TMySettings& s) {
         // The 4 is refused and the 5 from Prepare stays, while 33 is accepted for the second
         // language.
         EXPECT_EQ(s.OrderDocsLanguage, 5u);
         EXPECT_EQ(s.OrderDocsLanguage2, 33u);
         // 256 does not fit into one byte, so this shows that the status is not narrowed on its
         // way in.
         EXPECT_EQ(s.OrderStatus, 256);
     }},
    {"EmailPortAndFontRules", "[EMAIL]\nPort=0\nDefaultFontSize=100\nPriority=4\nSecurityOption=0\n",
     [](TMySettings& s) {
         // Each of the four keys is out of range and has its own fallback. The font size shows
         // that it is no clamping: 100 becomes 8, not the largest size.
         EXPECT_EQ(s.EmailPort, 25);
         EXPECT_EQ(s.EmailDefaultFontSize, 8);
         EXPECT_EQ(s.EmailPriority, 2);
         EXPECT_EQ(s.EmailSecurityOption, 4);
     }},
    {"EmailSectionWithoutTemplatesEmptiesTheList", "[EMAIL]\nHost=smtp.example\n",
     [](TMySettings& s) {
         // The section replaces the whole list of message templates, even by an empty one. The
         // next case shows the counterpart: without the section the two initial templates remain.
         EXPECT_EQ(s.EmailTemplates().getCount(), 0);
         EXPECT_EQ(s.EmailHost, "smtp.example");
     }},
    {"NoEmailSectionKeepsTheTwoDefaultTemplates", "[GENERAL]\nView=1\n",
     [](TMySettings& s) {
         auto& templates = s.EmailTemplates();
         ASSERT_EQ(templates.getCount(), 2);
         EXPECT_EQ(templates.First()->Description, "Podstawowy");
         // Neither of the two initial templates is marked, so callers must expect a null default.
         EXPECT_EQ(templates.GetDefault(), nullptr);
     }},
    {"PasswordUnderAnotherKeyIsKeptAsStoredAndNothingElseChanges",
     "[EMAIL]\nLogin=jan\nPassword=00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDD\n",
     [](TMySettings& s) {
         EXPECT_EQ(s.EmailLogin, "jan");
         // A password that cannot be deciphered leaves the field empty and does not stop the load:
         // the login from the same section is still read.
         EXPECT_EQ(s.EmailPassword, "");
         // The stored form is kept under "section/key". The call to at throws when the entry is
         // missing, which also fails the case.
         EXPECT_EQ(s.UndecipheredSecrets.at("EMAIL/Password").Stored,
                   "00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDD");
     }},
    {"KsefRules",
     "[KSEF]\nKsefStoredContextType=4\nKsefStoredMode=1\nKsefMode=3\nKsefStoredAccessToken= plain-token \n"
     "KsefStoredContextId=\" 1234567890 \"\nKsefAccessCerFilePath=\" /etc/ksef/a.crt \"\nKsefConfigure=1\n",
     [](TMySettings& s) {
         // The context type 4 and the stored mode 1 are refused with different fallbacks, 1 and 2,
         // while the mode 3 is valid and stays.
         EXPECT_EQ(s.KsefStoredContextType, 1);
         EXPECT_EQ(s.KsefStoredMode, 2);
         EXPECT_EQ(s.KsefMode, 3);
         // A token stored in the clear is accepted as it is, apart from the blanks around it.
         EXPECT_EQ(s.KsefStoredAccessToken, "plain-token");
         // The quotes of the stored value are removed first and the blanks inside them after that,
         // so quoting does not protect outer blanks in this field or in the path below.
         EXPECT_EQ(s.KsefStoredContextId, "1234567890");
         EXPECT_EQ(s.KsefAccessCerFilePath, "/etc/ksef/a.crt");
         EXPECT_TRUE(s.KsefConfigure);
     }},
    {"FiscalRules", "[FISCAL_DEVICES]\nHandler=3\nPaymentMode=7\n",
     [](TMySettings& s) {
         // Both values are one above their highest valid number and become 0. Only the fields are
         // checked here, not the registry of handlers.
         EXPECT_EQ(s.FiscalHandler, 0u);
         EXPECT_EQ(s.FiscalPaymentMode, 0u);
     }},
    {"ReadOnlyGeneralKeys", "[GENERAL]\nCustomersAutoSave=0\nDoAutobackup=0\nExchangeRatesAutoUpdate=1\nView=2\n",
     [](TMySettings& s) {
         EXPECT_FALSE(s.CustomersAutoSave);
         EXPECT_FALSE(s.DoAutobackup);
         EXPECT_TRUE(s.ExchangeRatesAutoUpdate);
         // The 2 is out of range and gives 0, while the three flags above take the values from the
         // text.
         EXPECT_EQ(s.View, 0u);
     }},
    {"UnknownSectionsAndKeysAreIgnored", "[UNKNOWN]\nX=1\n[GENERAL]\nNoSuchKey=5\nCustomersListView=2\n",
     [](TMySettings& s) { EXPECT_EQ(s.CustomersListView, 2); }},
    {"KeysMatchWithoutLetterCase", "[general]\ncustomerslistview=2\n",
     [](TMySettings& s) { EXPECT_EQ(s.CustomersListView, 2); }},
    {"IntegerThatIsNoNumberKeepsTheValue", "[SERVER]\nSessionTimeout=ten\n",
     [](TMySettings& s) { EXPECT_EQ(s.SessionTimeout, 10); }},
    {"EmptyValuesAreValues", "[DEFAULT_SELLER]\nName=\nNIP=\n[DEFAULT_INVOICE]\nUnit=\n",
     [](TMySettings& s) {
         // A key with nothing after the equals sign is present, so its empty text is stored
         // instead of keeping the current value.
         EXPECT_EQ(s.SellerName, "");
         EXPECT_EQ(s.ProductUnit, "");
     }},
    {"CodedTextsDecode", "[DEFAULT_SELLER]\nName=Firma\xC3\xB7\xC5\xAF" "A\xC5\xAF\nAddress=ul.\xC3\xB7" "A\xC5\xB1\xC3\xBA" "00-001\n",
     [](TMySettings& s) {
         // The code C3 B7 gives a blank and C5 AF a double quote.
         EXPECT_EQ(s.SellerName, "Firma \"A\"");
         // C5 B1 and C3 BA give carriage return and line feed, so a text of several lines fits on
         // one line of the ini text.
         EXPECT_EQ(s.SellerAddress, "ul. A\r\n00-001");
     }},
    {"ListsLoadOnlyWhenTheirSectionExists", "[SELLERTHIRDPARTIES]\nName0=P\nRole0=13\n[DEFAULTREMARKS]\nDocumentType0=7\nValue0=r\n",
     [](TMySettings& s) {
         auto& settings = s;
         ASSERT_EQ(settings.SellerThirdParties().GetItemCount(), 1);
         // The entry itself is kept when its role is out of range; just the role falls back to 0.
         EXPECT_EQ(settings.SellerThirdParties().GetItems(0)->Role, 0);
         EXPECT_EQ(settings.DefaultRemarks().FindItemByDocumentType(7)->Value, "r");
         EXPECT_EQ(settings.SellerCustomFields().GetItemCount(), 0);
     }},
};

class MySettingsLoadRules : public testing::TestWithParam<TRuleCase>
{
};

// The order matters: Prepare must run before the load, otherwise a kept value could not be told
// from a default.
TEST_P(MySettingsLoadRules, LoadAppliesTheKeyRules)
{
    TMySettings s;
    Prepare(s);
    s.FromString(GetParam().Text);
    GetParam().Check(s);
}

// The row's Name becomes part of the test name, so it must be unique in the table and may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MySettingsLoadRules, testing::ValuesIn(RuleCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// Walks through the written keys and compares an object that loaded nothing with one that was
// never loaded, so a load rule that alters an untouched default shows up with its section and key.
TEST(MySettingsLoad, AnEmptyTextGivesTheConstructorsDefaultsWithTwoExceptions)
{
    TMySettings fresh;
    TMySettings loaded;
    loaded.FromString("");
    for (const auto block : WrittenBlocks()) {
        for (const TSettingsKey& key : block) {
            if (key.Key == "GUILanguage" || key.Key == "IDDate") {
                continue;
            }
            EXPECT_EQ(FieldText(loaded, key), FieldText(fresh, key)) << key.Section << "/" << key.Key;
        }
    }
    EXPECT_EQ(loaded.GUILanguage, 0);
    EXPECT_EQ(loaded.SellerIDDate, 36526);
    // Compares positions, not contents: the line starts at the same offset in both texts, although
    // its value differs.
    EXPECT_EQ(TextWithoutHeader(loaded).find("GUILanguage=0"), TextWithoutHeader(fresh).find("GUILanguage=-1"));
}

// The values are all valid and the keys stand in writing order, so no load rule may change
// anything. Reordering the written keys or formatting a number differently, such as 0.1125, breaks
// this test.
TEST(MySettingsLoad, HandWrittenSectionsComeBackByteIdentical)
{
    // Sections as a stored text holds them, keys in writing order.
    const std::string stored = "[PAYMENTS]\nStorePaymentInformation=0\nPaymentsOnInvoice=1\nCashAutoPaid=1\n"
                               "TransferAutoPaid=0\nPaidInCashAutoPaid=1\nPaidByTransferAutoPaid=0\n"
                               "CompensationAutoPaid=1\nCashOnDeliveryAutoPaid=0\nCardAutoPaid=1\n"
                               "CheckqueAutoPaid=0\nCreditAutoPaid=1\nVoucherAutoPaid=0\nOnlineAutoPaid=1\n"
                               "MobileAutoPaid=0\nSkipAutoPaid=1\n\n"
                               "[VINDICATION]\nReminderAppointedDateCounter=14\nReminderAppointedDateTiming=2\n"
                               "ReminderRequestedPaymentDateMode=2\nInterestNotePaymentMode=1\n"
                               "InterestNotePaymentCounter=0\nInterestNotePaymentTiming=3\n"
                               "VindicationPlaceOfIssue=Kraków\nReminderHideSerialNo=0\n"
                               "VindicationSingleInterestRate=0.1125\nVindicationInterestMode=2\n";
    TMySettings s;
    // The header would otherwise stand before the first section and the texts could not be equal.
    s.SetIncludeHeader(false);
    s.FromString(stored);
    EXPECT_EQ(s.AsString({TSettingsSubGroup::ssgPayments, TSettingsSubGroup::ssgVindication}), stored);
}

// A load is all or nothing. The first text has a valid name before its bad line, so a load that
// applied values while parsing would leave "Obca" behind.
TEST(MySettingsLoad, AnUnreadableTextIsAnErrorAndChangesNothing)
{
    TMySettings s;
    s.SellerName = "Moja firma";
    s.SessionTimeout = 30;
    // The whole saved text serves as the snapshot, so a change in any written field is noticed,
    // not just in the two set above.
    const std::string before = TextWithoutHeader(s);
    for (const char* unreadable : {"[DEFAULT_SELLER]\nName=Obca\nthis line is no key\n", "[DEFAULT_SELLER\nName=x\n",
                                   "<settingspacket><broken"}) {
        EXPECT_THROW(s.FromString(unreadable), Velmocommons::EConvertError) << unreadable;
        EXPECT_EQ(TextWithoutHeader(s), before);
    }
    EXPECT_EQ(s.SellerName, "Moja firma");
}

// The save writes the footer as it is and the load replaces it. The whole text gives way to the
// default, not just the address within it.
TEST(MySettingsLoad, AFooterNamingAFormerWebSiteGetsTheDefaultText)
{
    TMySettings source;
    source.InvoiceTemplate().FindItem(diPageFooter)->Text = "Faktury z www.Faktury-Orvanta.example";
    TMySettings loaded;
    loaded.FromString(source.AsString());
    EXPECT_EQ(loaded.InvoiceTemplate().FindItem(diPageFooter)->Text, TMySettings::GetDefaultAdFooter());
}

TEST(MySettingsLoad, WithoutTheMatrixTheInvoiceLayoutStaysAsItWas)
{
    TMySettings s;
    s.InvoiceTemplate().FindItem(diPageFooter)->Text = "własna";
    s.InvoiceTemplate().FindItem(diLogo)->Print = true;
    // Both keys contradict the values set above. They are ignored because the text has no
    // INVOICE_MATRIX section, which decides whether the layout is read at all.
    s.FromString("[DEFAULT_INVOICE]\nAdFooter=inna\nPrintLogo=0\n");
    EXPECT_EQ(s.InvoiceTemplate().FindItem(diPageFooter)->Text, "własna");
    EXPECT_TRUE(s.InvoiceTemplate().FindItem(diLogo)->Print);
}

TEST(MySettingsLoad, AMatrixWithoutFooterTextGetsTheDefaultFooter)
{
    TMySettings source;
    TDBSafeMemIniFile ini;
    ini.SetText(source.AsString());
    // The matrix stays in the text and just the footer key goes, which separates this case from
    // the one before, where the matrix was missing and the footer was kept.
    ini.DeleteKey("DEFAULT_INVOICE", "AdFooter");
    TMySettings s;
    s.InvoiceTemplate().FindItem(diPageFooter)->Text = "własna";
    s.FromString(ini.GetText());
    EXPECT_EQ(s.InvoiceTemplate().FindItem(diPageFooter)->Text, TMySettings::GetDefaultAdFooter());
}

TEST(MySettingsLoad, AOneColumnTableInTheMatrixRestoresTheDefaultLayout)
{
    TMySettings source;
    TInvoiceTemplate& invoice = source.InvoiceTemplate();
    invoice.FindItem(diIssuer)->Align = TAlignment::taRightJustify;
    TDBSafeMemIniFile ini;
    ini.SetText(source.AsString());
    // Cells are numbered row by row from 1, with two columns: number = 2 * row + column + 1.
    // MatrixItem8 is therefore row 3, column 1, the right half of the table, and clearing it
    // leaves a table one column wide.
    ini.WriteInteger("INVOICE_MATRIX", "MatrixItem8", 0);
    TMySettings s;
    s.FromString(ini.GetText());
    const TInvoiceTemplate fresh;
    // The whole default layout comes back, with the table again across both columns of row 3.
    EXPECT_EQ(s.InvoiceTemplate().FindItemMatrixWidth(diTable), 2);
    EXPECT_EQ(s.InvoiceTemplate().GetMatrix(1, 3), diTable);
    // The stored alignments still apply to the restored blocks.
    EXPECT_EQ(s.InvoiceTemplate().FindItem(diIssuer)->Align, TAlignment::taRightJustify);
    EXPECT_EQ(s.InvoiceTemplate().GetItemCount(), fresh.GetItemCount());
}

TEST(MySettingsLoad, AMovedBlockInTheMatrixIsKept)
{
    TMySettings source;
    TDBSafeMemIniFile ini;
    ini.SetText(source.AsString());
    // The recipient's signature moves from row 4 to row 6, still below the table.
    ini.WriteInteger("INVOICE_MATRIX", "MatrixItem9", 0);
    // MatrixItem13 is row 6, column 0, since 2 * 6 + 0 + 1 = 13; the value 9 is the stored code of
    // the recipient's signature.
    ini.WriteInteger("INVOICE_MATRIX", "MatrixItem13", 9);
    TMySettings s;
    s.FromString(ini.GetText());
    EXPECT_EQ(s.InvoiceTemplate().FindItemMatrixY(diRecipientSignature), 6);
    EXPECT_EQ(s.InvoiceTemplate().FindItemMatrixX(diRecipientSignature), 0);
}

TEST(MySettingsLoad, AFailedDemandTemplateGetsTheDemandTexts)
{
    TMySettings source;
    source.DemandTemplate().FindItem(diAfterText)->Text = "własny";
    TDBSafeMemIniFile ini;
    ini.SetText(source.AsString());
    ini.WriteInteger("DEMANDTEMPLATE", "Mtx8", 0);
    TMySettings s;
    s.FromString(ini.GetText());
    // When the stored matrix is refused, the template gets its texts from the defaults, and the
    // text changed above is lost with it.
    EXPECT_EQ(s.DemandTemplate().FindItem(diForeText)->Text, s.GetDefaultDemandForeText());
    EXPECT_EQ(s.DemandTemplate().FindItem(diAfterText)->Text, s.GetDefaultDemandAfterText());
    // Demands and reminders must have different texts, or the check above would also pass with the
    // reminder's text.
    EXPECT_NE(s.GetDefaultDemandAfterText(), s.GetDefaultReminderAfterText());
}

TEST(MySettingsLoad, HandlerActivatesOnlyWhenTheFiscalSectionExists)
{
    RegisterFiscalHandlers();
    TFiscalDevice& registry = FiscalDevice();
    registry.ActivateHandlerByName("DavIrizod");
    TMySettings s;
    // No fiscal section, so the handler that was activated before the load stays active.
    s.FromString("[GENERAL]\nView=1\n");
    EXPECT_EQ(registry.ActiveHandlerName(), "DavIrizod");
    // The handler's own section is read along with the fiscal one, and its header is decoded like
    // other coded texts.
    s.FromString("[FISCAL_DEVICES]\nHandler=1\n[NOVITUS]\nHeader=Sklep\xC3\xB7U\xC3\xB7Jana\n");
    EXPECT_EQ(registry.ActiveHandlerName(), "Novitus");
    EXPECT_EQ(registry.FindHandlerByName("Novitus")->Settings().Header, "Sklep U Jana");
    // Handler 0 names no handler, so it leaves the active one instead of deactivating it.
    s.FromString("[FISCAL_DEVICES]\nHandler=0\n");
    EXPECT_EQ(registry.ActiveHandlerName(), "Novitus");
    // With no active handler the save writes 0. The registry keeps this state after the test.
    registry.SetActiveHandler(nullptr);
    TDBSafeMemIniFile ini;
    ini.SetText(s.AsString({TSettingsSubGroup::ssgFiscal}));
    EXPECT_EQ(ini.ReadInteger("FISCAL_DEVICES", "Handler", -1), 0);
}

TEST(MySettingsLoad, SetHintsAsShownLeavesTheTwoNotes)
{
    TMySettings s;
    s.SetHintsAsShown();
    EXPECT_FALSE(s.ShowWelcomeScreen);
    EXPECT_FALSE(s.PaymentsHint);
    // Two flags are left on, so these notes can still appear after the hints are marked as shown.
    EXPECT_TRUE(s.FiscalReceiptsNote);
    EXPECT_TRUE(s.SettingsHint);
    s.SellerNIP = "5260250274";
    // The default context is taken from the seller's tax number at the time of the call.
    EXPECT_EQ(s.GetKsefDefaultContextId(), "5260250274");
}

TEST(MySettingsDefaults, NumberTemplatesAndMessagesAreTheDocumentedOnes)
{
    TMySettings s;
    TSeqNoTemplates& templates = s.SeqNoTemplates();
    ASSERT_EQ(templates.getCount(), 23);
    // Pointer takes a position in the list and FindByType a document kind: position 6 holds kind
    // 4. The saved key number follows the kind, which is why this prefix is found under
    // Template3Prefix below.
    EXPECT_EQ(templates.Pointer(6)->DocumentType, 4u);
    EXPECT_EQ(templates.Pointer(6)->Prefix, "NK/");
    EXPECT_EQ(templates.Last()->Prefix, "IN/");
    // The list has gaps: kinds 13 and 22 have no template, so a search by kind can return null.
    EXPECT_EQ(templates.FindByType(13), nullptr);
    EXPECT_EQ(templates.FindByType(22), nullptr);
    const double march5 = 45356; // 2024-03-05
    const TSeqNoTemplate& vat = *templates.FindByType(1);
    // A number is joined from the translated prefix, the running number and the translated suffix,
    // with the date filled in: "FV/", "7" and "/03/2024".
    EXPECT_EQ(TSeqNoTemplates::TranslateSeqNoTemplate(vat.Prefix, march5) + "7" +
                  TSeqNoTemplates::TranslateSeqNoTemplate(vat.Suffix, march5),
              "FV/7/03/2024");

    TDBSafeMemIniFile ini;
    ini.SetText(s.AsString());
    EXPECT_EQ(ini.ReadString("SERIALS", "Template3Prefix", ""), "NK/");

    TMessageTemplates& messages = s.EmailTemplates();
    ASSERT_EQ(messages.getCount(), 2);
    EXPECT_EQ(messages.First()->Title, "Faktura VAT");
    EXPECT_EQ(messages.First()->Content, "Szanowni Państwo,\r\n\r\nW załączniku znajduje się wystawiona dla Państwa "
                                         "faktura, zapisana w formacie PDF.\r\n\r\nPozdrawiam");
    const std::string& sample = messages.Last()->Content;
    // Tags that take a value are searched up to the opening quote, because the value itself may
    // change.
    for (const char* tag : {"[LEFT]", "[CENTER]", "[RIGHT]", "[B]", "[I]", "[U]", "[SIZE=\"", "[FONT=\"", "[COLOR=\"",
                            "[OLIST]", "[ULIST]", "[LI]", "[IMAGE]", "[EMAIL=\"", "[URL=\""}) {
        EXPECT_NE(sample.find(tag), std::string::npos) << tag;
    }
    EXPECT_EQ(messages.Last()->Title, "");
    EXPECT_EQ(s.DefaultRemarks().GetItemCount(), 0);
}

TEST(MySettingsDefaults, TemplatesGetTheirKindsAttributes)
{
    TMySettings s;
    EXPECT_EQ(s.ReminderTemplate().FindItem(diForeText)->Text, s.GetDefaultReminderForeText());
    EXPECT_EQ(s.ReminderTemplate().FindItem(diAfterText)->Text, "Prosimy o niezwłoczne uregulowanie zaległości.");
    EXPECT_FALSE(s.ReminderTemplate().FindItem(diStamp)->Print);
    EXPECT_EQ(s.DemandTemplate().FindItem(diAfterText)->Text, s.GetDefaultDemandAfterText());
    EXPECT_EQ(s.InterestNoteTemplate().FindItem(diAfterText)->Text, "");
    // The four templates have different types, so each pointer is cast to the common base to fit
    // into one list.
    for (TDocumentTemplate* t : {static_cast<TDocumentTemplate*>(&s.InvoiceTemplate()),
                                 static_cast<TDocumentTemplate*>(&s.OrderTemplate()),
                                 static_cast<TDocumentTemplate*>(&s.AccountingNoteTemplate()),
                                 static_cast<TDocumentTemplate*>(&s.GoodsReceivedNoteTemplate())}) {
        EXPECT_EQ(t->FindItem(diPageFooter)->Text, TMySettings::GetDefaultAdFooter());
        EXPECT_TRUE(t->FindItem(diPageFooter)->Print) << "the program footer is printed by default";
        EXPECT_FALSE(t->FindItem(diPageFooter)->PrintAsImage);
        EXPECT_FALSE(t->FindItem(diLogo)->Print);
        EXPECT_TRUE(t->FindItem(diIssuerSignature)->Print);
        EXPECT_FALSE(t->FindItem(diIssuerSignature)->PrintAsImage);
    }
    EXPECT_TRUE(s.InvoiceTemplate().FindItem(diRecipientSignature)->Print);
}

} // namespace

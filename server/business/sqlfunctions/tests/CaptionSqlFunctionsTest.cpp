/*
 * Pins down the captions that the SQL functions give for stored codes, in Polish and English. Most
 * functions here take the shell as their last argument, while the document and JPK type captions
 * use the language set on the connection. Each test builds a table of expressions and expected
 * results and runs it through ExpectCases. Across the tables an unknown code or shell gives empty
 * text, not NULL and not an error, and numbers beyond 32 bits are not cut down to a valid code.
 */
#include "server/business/sqlfunctions/tests/BusinessSqlTest.h"

#include <vector>

namespace {

using CaptionSqlFunctionsTest = BusinessSqlTest;

TEST_F(CaptionSqlFunctionsTest, CodeCaptionsInTheShellOfTheArgument)
{
    // Codes do not all start at 1: TRANSACTIONALIAS begins at 0 and PROGRESSALIAS at -1. Order
    // item statuses are single powers of two from 1 to 128, and a sum of two is no status, so 129
    // (128 + 1) gives empty text. CUSTOMERRELATIONALIAS differs: its 3 (1 + 2) has a caption for
    // both relations.
    const std::vector<TSqlCase> cases = {
        {"PRICELISTTYPEALIAS(1, 1)", "text:general"},
        {"PRICELISTTYPEALIAS(2, 1)", "text:selected purchasers"},
        {"PRICELISTTYPEALIAS(2, 0)", "text:wybrani nabywcy"},
        {"PRICELISTTYPEALIAS(3, 1)", "text:"},
        {"USERTYPEALIAS(1, 1)", "text:Administrator"},
        {"USERTYPEALIAS(2, 1)", "text:Standard"},
        {"USERTYPEALIAS(2, 0)", "text:Standardowy"},
        {"KSEFSTATUSALIAS(1, 1)", "text:sent online"},
        {"KSEFSTATUSALIAS(2, 1)", "text:offline"},
        {"KSEFSTATUSALIAS(3, 1)", "text:sent offline"},
        {"KSEFSTATUSALIAS(4, 1)", "text:accepted"},
        {"KSEFSTATUSALIAS(5, 1)", "text:rejected"},
        {"KSEFSTATUSALIAS(5, 0)", "text:odrzucony"},
        {"KSEFSTATUSALIAS(6, 1)", "text:"},
        {"USERACTIONSALIAS(1, 1)", "text:View only"},
        {"USERACTIONSALIAS(2, 1)", "text:View and modification"},
        {"USERACTIONSALIAS(2, 0)", "text:Podgląd i modyfikacja"},
        {"INVOICESCOPEALIAS(1, 1)", "text:total"},
        {"INVOICESCOPEALIAS(2, 1)", "text:partial"},
        {"INVOICESCOPEALIAS(3, 1)", "text:finalize"},
        {"INVOICESCOPEALIAS(1, 0)", "text:całość"},
        {"INVOICESCOPEALIAS(2, 0)", "text:częściowa"},
        {"INVOICESCOPEALIAS(3, 0)", "text:końcowa"},
        {"INVOICESCOPEALIAS(0, 1)", "text:"},
        {"TRANSACTIONALIAS(0, 1)", "text:local"},
        {"TRANSACTIONALIAS(1, 1)", "text:intra-Community"},
        {"TRANSACTIONALIAS(2, 1)", "text:export"},
        {"TRANSACTIONALIAS(1, 0)", "text:wewnątrzwspólnotowa"},
        {"ORDERTYPEALIAS(1, 1)", "text:service"},
        {"ORDERTYPEALIAS(2, 1)", "text:production"},
        {"ORDERTYPEALIAS(4, 1)", "text:commerce"},
        {"ORDERTYPEALIAS(3, 1)", "text:"},
        {"ORDERSTATUSALIAS(1, 1)", "text:draft"},
        {"ORDERSTATUSALIAS(2, 1)", "text:estimate"},
        {"ORDERSTATUSALIAS(4, 1)", "text:offer"},
        {"ORDERSTATUSALIAS(8, 1)", "text:order"},
        {"ORDERSTATUSALIAS(256, 1)", "text:canceled"},
        {"ORDERSTATUSALIAS(3, 1)", "text:"},
        {"ORDERITEMSTATUSALIAS(1, 1)", "text:awaiting"},
        {"ORDERITEMSTATUSALIAS(2, 1)", "text:processing"},
        {"ORDERITEMSTATUSALIAS(4, 1)", "text:processed"},
        {"ORDERITEMSTATUSALIAS(8, 1)", "text:in dispatch"},
        {"ORDERITEMSTATUSALIAS(16, 1)", "text:sent"},
        {"ORDERITEMSTATUSALIAS(32, 1)", "text:delivered"},
        {"ORDERITEMSTATUSALIAS(64, 1)", "text:returned"},
        {"ORDERITEMSTATUSALIAS(128, 1)", "text:finished"},
        {"ORDERITEMSTATUSALIAS(1, 0)", "text:oczekujące"},
        {"ORDERITEMSTATUSALIAS(2, 0)", "text:wykonywanie"},
        {"ORDERITEMSTATUSALIAS(4, 0)", "text:wykonano"},
        {"ORDERITEMSTATUSALIAS(8, 0)", "text:na wydaniu"},
        {"ORDERITEMSTATUSALIAS(16, 0)", "text:wysłano"},
        {"ORDERITEMSTATUSALIAS(32, 0)", "text:dostarczono"},
        {"ORDERITEMSTATUSALIAS(64, 0)", "text:zwrot"},
        {"ORDERITEMSTATUSALIAS(128, 0)", "text:zakończono"},
        {"ORDERITEMSTATUSALIAS(129, 1)", "text:"},
        {"PROGRESSALIAS(-1, 1)", "text:awaiting"},
        {"PROGRESSALIAS(0, 1)", "text:in progress"},
        {"PROGRESSALIAS(1, 1)", "text:finished"},
        {"PROGRESSALIAS(0, 0)", "text:w toku"},
        {"CUSTOMERRELATIONALIAS(1, 1)", "text:purchaser"},
        {"CUSTOMERRELATIONALIAS(2, 1)", "text:supplier"},
        {"CUSTOMERRELATIONALIAS(3, 1)", "text:purchaser + supplier"},
        {"SUPPLYSTATUSALIAS(1, 1)", "text:draft"},
        {"SUPPLYSTATUSALIAS(2, 1)", "text:awaiting"},
        {"SUPPLYSTATUSALIAS(3, 1)", "text:completed"},
        {"SUPPLYSTATUSALIAS(4, 1)", "text:cancelled"},
        {"SUPPLYSTATUSALIAS(4, 0)", "text:anulowana"},
    };
    ExpectCases(cases);
}

TEST_F(CaptionSqlFunctionsTest, TheShellIsAnIndexOfTheRegistryNeverAnAddress)
{
    // Cutting to 32 bits would also turn 2147483648 and 9223372036854775807 into negative numbers,
    // and so into the active shell; the empty text shows that the whole 64-bit value is checked.
    // In the conversions, NULL reads as 0 (Polish), '1abc' as its leading 1 and 1.9 is cut to 1.
    // The blob X'01' is read as text, and the character with code 1 is no digit, so it gives 0 and
    // not 1.
    const std::vector<TSqlCase> cases = {
        // A negative index is the active shell (Polish).
        {"USERTYPEALIAS(2, -1)", "text:Standardowy"},
        // Indexes without a shell, also those that would wrap around to shell 0 or 1 in 32 bits.
        {"USERTYPEALIAS(2, 2)", "text:"},
        {"USERTYPEALIAS(2, 4294967296)", "text:"},
        {"USERTYPEALIAS(2, 4294967297)", "text:"},
        {"USERTYPEALIAS(2, 140737488355328)", "text:"},
        {"USERTYPEALIAS(2, 9223372036854775807)", "text:"},
        {"USERDEPARTMENTSALIAS(63, 4294967297)", "text:"},
        {"RRFUNDALIAS(0, 4294967297)", "text:"},
        {"FISCALPAYMENTMODEDESC(1, 4294967297)", "text:"},
        {"FISCALPAYMENTMODEDESC(1, 2147483648)", "text:"},
        // SQLite's own conversions of the shell argument.
        {"USERTYPEALIAS(2, NULL)", "text:Standardowy"},
        {"USERTYPEALIAS(2, '1')", "text:Standard"},
        {"USERTYPEALIAS(2, '1abc')", "text:Standard"},
        {"USERTYPEALIAS(2, 1.9)", "text:Standard"},
        {"USERTYPEALIAS(2, X'01')", "text:Standardowy"},
    };
    ExpectCases(cases);
}

TEST_F(CaptionSqlFunctionsTest, CodesAreComparedWholeAndWrongTypesReadAsSqliteConvertsThem)
{
    // 18446744073709551615 does not fit 64 bits, so SQLite takes it as a real and converts it to
    // the largest integer. Read as a bit pattern it would be -1, which PROGRESSALIAS shows as
    // "awaiting". The last text starts with a quote, not a digit, and so reads as 0.
    const std::vector<TSqlCase> cases = {
        // NULL and a text without digits read as 0: the caption of code 0 where it has one.
        {"TRANSACTIONALIAS(NULL, 1)", "text:local"},
        {"TRANSACTIONALIAS('abc', 1)", "text:local"},
        {"USERTYPEALIAS(NULL, 1)", "text:"},
        {"USERTYPEALIAS('2', 1)", "text:Standard"},
        {"USERTYPEALIAS(2.7, 1)", "text:Standard"},
        // 2^32 + 2 is no code 2.
        {"USERTYPEALIAS(4294967298, 1)", "text:"},
        {"PROGRESSALIAS(18446744073709551615, 1)", "text:"},
        {"USERTYPEALIAS(-9223372036854775808, 1)", "text:"},
        {"USERTYPEALIAS(''' OR 1=1 --', 1)", "text:"},
    };
    ExpectCases(cases);
}

// The argument is a set of bits, but the names follow a fixed order, not the bit values: 34 is 32
// + 2, and Orders (32) comes before Invoicing (2).
TEST_F(CaptionSqlFunctionsTest, UserDepartmentsListTheSetBitsInTheirOrder)
{
    // "All" stands for exactly 63. 62 lacks the lowest bit and 127 has one more, so both list the
    // five names instead. The bits 1 and 64 have no name, which leaves 65 empty. Bits above these
    // are ignored as long as the value fits 32 bits: 2147483650 is 2^31 + 2 and gives Invoicing,
    // while 4294967298 (2^32 + 2) is out of range and gives nothing, although its bit 2 is set.
    const std::vector<TSqlCase> cases = {
        {"USERDEPARTMENTSALIAS(63, 1)", "text:All"},
        {"USERDEPARTMENTSALIAS(63, 0)", "text:Wszystkie"},
        {"USERDEPARTMENTSALIAS(62, 1)", "text:Orders;Invoicing;Accountance;Inventory;Vindication"},
        {"USERDEPARTMENTSALIAS(127, 1)", "text:Orders;Invoicing;Accountance;Inventory;Vindication"},
        {"USERDEPARTMENTSALIAS(34, 1)", "text:Orders;Invoicing"},
        {"USERDEPARTMENTSALIAS(20, 0)", "text:Księgowość;Windykacja"},
        {"USERDEPARTMENTSALIAS(8, 1)", "text:Inventory"},
        {"USERDEPARTMENTSALIAS(0, 1)", "text:"},
        {"USERDEPARTMENTSALIAS(1, 1)", "text:"},
        {"USERDEPARTMENTSALIAS(64, 1)", "text:"},
        {"USERDEPARTMENTSALIAS(65, 1)", "text:"},
        {"USERDEPARTMENTSALIAS(NULL, 1)", "text:"},
        {"USERDEPARTMENTSALIAS(4294967298, 1)", "text:"},
        {"USERDEPARTMENTSALIAS(-1, 1)", "text:Orders;Invoicing;Accountance;Inventory;Vindication"},
        // All 32 bits, stored unsigned.
        {"USERDEPARTMENTSALIAS(4294967295, 1)", "text:Orders;Invoicing;Accountance;Inventory;Vindication"},
        {"USERDEPARTMENTSALIAS(2147483650, 1)", "text:Invoicing"},
    };
    ExpectCases(cases);
}

TEST_F(CaptionSqlFunctionsTest, PromotionFundsCountFromZero)
{
    // The ten funds have the codes 0 to 9. As NULL reads as 0, a row without a fund shows the
    // first fund's name and not an empty text.
    const std::vector<TSqlCase> cases = {
        {"RRFUNDALIAS(0, 1)", "text:Milk Promotion Fund"},
        {"RRFUNDALIAS(5, 1)", "text:Cereal and Cereal Products Promotion Fund"},
        {"RRFUNDALIAS(9, 1)", "text:Oil Plants Promotion Fund"},
        {"RRFUNDALIAS(10, 1)", "text:"},
        {"RRFUNDALIAS(-1, 1)", "text:"},
        {"RRFUNDALIAS(0, 0)", "text:Fundusz Promocji Mleczarstwa"},
        {"RRFUNDALIAS(9, 0)", "text:Fundusz Promocji Roślin Oleistych"},
        {"RRFUNDALIAS(NULL, 1)", "text:Milk Promotion Fund"},
        {"RRFUNDALIAS(4294967296, 1)", "text:"},
    };
    ExpectCases(cases);
}

TEST_F(CaptionSqlFunctionsTest, PaymentAndRemittanceNamesInTheShellOfTheArgument)
{
    using namespace Velmocommons;
    // The server's shells carry no payment form names; a shell of our own gives them.
    const TShellIndex paymentShell = GTL_CreateNewShell();
    // The section and its values are added while this shell is active, so the order of activating,
    // adding and switching back matters.
    ASSERT_TRUE(GTL_ActivateShell(paymentShell));
    const int section = GTL_AddSection("PAYMENTS");
    GTL_AddValue(section, "Cash", "Cash payment");
    GTL_AddValue(section, "Mobile", "Mobile payment");
    // The case with shell -1 below expects the Polish "gotówka", so Polish has to be the active
    // shell again before the cases run.
    ASSERT_TRUE(GTL_ActivateShell(PolishShell));
    // The index is known only at run time, so it is built into the expressions as text.
    const std::string shell = std::to_string(paymentShell);

    // Mode 0 is found under "Cash" and mode 12 under "Mobile", the two names added above. In the
    // English shell, mode 0 gives empty text: a missing name is not taken from another shell.
    // Fiscal modes run from 1 to 6, so 0 and 7 are empty, while the remittance codes start at 0
    // and a NULL purpose therefore reads as "dla klienta".
    const std::vector<TSqlCase> cases = {
        {"PAYMENTMODEDESC(0, " + shell + ")", "text:Cash payment"},
        {"PAYMENTMODEDESC(12, " + shell + ")", "text:Mobile payment"},
        {"PAYMENTMODEDESC(13, " + shell + ")", "text:"},
        {"PAYMENTMODEDESC(-1, " + shell + ")", "text:"},
        {"PAYMENTMODEDESC(4294967296, " + shell + ")", "text:"},
        {"PAYMENTMODEDESC(0, 1)", "text:"},
        {"FISCALPAYMENTMODEDESC(1, 1)", "text:cash"},
        {"FISCALPAYMENTMODEDESC(2, 1)", "text:card"},
        {"FISCALPAYMENTMODEDESC(3, 1)", "text:voucher"},
        {"FISCALPAYMENTMODEDESC(4, 1)", "text:cheque"},
        {"FISCALPAYMENTMODEDESC(5, 1)", "text:credit"},
        {"FISCALPAYMENTMODEDESC(6, 1)", "text:other"},
        {"FISCALPAYMENTMODEDESC(6, 0)", "text:inna"},
        {"FISCALPAYMENTMODEDESC(1, -1)", "text:gotówka"},
        {"FISCALPAYMENTMODEDESC(0, 1)", "text:"},
        {"FISCALPAYMENTMODEDESC(7, 1)", "text:"},
        {"FISCALPAYMENTMODEDESC(4294967297, 1)", "text:"},
        {"REMITTANCEPAYMENTMODEDESC(0, 1)", "text:cash"},
        {"REMITTANCEPAYMENTMODEDESC(1, 1)", "text:transfer"},
        {"REMITTANCEPAYMENTMODEDESC(1, 0)", "text:przelew"},
        {"REMITTANCEPAYMENTMODEDESC(2, 1)", "text:"},
        {"REMITTANCEPURPOSEDESC(0, 1)", "text:for customer"},
        {"REMITTANCEPURPOSEDESC(1, 1)", "text:postal"},
        {"REMITTANCEPURPOSEDESC(1, 0)", "text:dla poczty / kuriera"},
        {"REMITTANCEPURPOSEDESC(NULL, 0)", "text:dla klienta"},
    };
    ExpectCases(cases);
}

TEST_F(CaptionSqlFunctionsTest, DocumentKindsAndJpkTypesInTheRequestLanguage)
{
    // Document kinds start at 1, so NULL, read as 0, gives empty text. JPK type 0 has a caption of
    // its own, "n/a". KOREKTA, ZAL and POZ are expected unchanged even though the language is
    // English. The nested call feeds the code from JPKINVOICETYPE straight into its caption.
    const std::vector<TSqlCase> english = {
        {"DOCUMENTTYPEALIAS(1)", "text:VAT invoice"},
        {"DOCUMENTTYPEALIAS(5)", "text:Correcting invoice"},
        {"DOCUMENTTYPEALIAS(17)", "text:Accounting note"},
        {"DOCUMENTTYPEALIAS(21)", "text:GRN correction"},
        {"DOCUMENTTYPEALIAS(0)", "text:"},
        {"DOCUMENTTYPEALIAS(22)", "text:"},
        {"DOCUMENTTYPEALIAS(NULL)", "text:"},
        {"DOCUMENTTYPEALIAS(4294967297)", "text:"},
        {"JPKINVOICETYPEALIAS(0)", "text:n/a"},
        {"JPKINVOICETYPEALIAS(2)", "text:KOREKTA"},
        {"JPKINVOICETYPEALIAS(4)", "text:POZ"},
        {"JPKINVOICETYPEALIAS(5)", "text:"},
        {"JPKINVOICETYPEALIAS(-1)", "text:"},
        {"JPKINVOICETYPEALIAS(JPKINVOICETYPE(2, 2, 0))", "text:ZAL"},
    };
    ExpectCases(english);

    // A pooled connection serves the next request in that request's language.
    ASSERT_TRUE(Gxserver::SetBusinessSqlLanguage(Handle(), PolishShell));
    const std::vector<TSqlCase> polish = {
        {"DOCUMENTTYPEALIAS(17)", "text:Nota księgowa"},
        {"DOCUMENTTYPEALIAS(11)", "text:KP"},
        {"JPKINVOICETYPEALIAS(0)", "text:nie dotyczy"},
    };
    ExpectCases(polish);

    // A language without a shell shows nothing rather than another language.
    ASSERT_TRUE(Gxserver::SetBusinessSqlLanguage(Handle(), 7));
    EXPECT_EQ(Evaluate("DOCUMENTTYPEALIAS(17)"), "text:");
}

} // namespace

// The paragraphs under an invoice's items, each with the condition that writes it or leaves it
// out: payment forms, remarks in several languages, KSeF descriptions over several lines, the
// exemption basis, procedures and the amount in words of recalculated invoices.

#include "InvoiceFixture.h"

#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/helpers/TaxBitSets.h"
#include "shared/datamodel/invoiceparts/KsefAdditionalDescription.h"

#include <algorithm>
#include <functional>

using namespace InvoiceTest;

namespace {

using TDoc = GxdataspaceTest::TTestVatDocument;

// One printout: a change to the typical invoice, and what its markup must and must not hold
// afterwards.
struct TClosingCase
{
    const char* Name;
    // Runs on the document of a newly built fixture, so a case states only what differs from the
    // typical invoice and cannot affect the next one.
    std::function<void(GxdataspaceTest::TTestVatDocument&)> Prepare;
    std::vector<std::string> Present; // whole lines of the markup
    std::vector<std::string> Absent;  // texts no line holds
};

// The parameter comes from WithParamInterface, so InvoiceFixture itself stays without one and can
// still serve the plain TEST_F at the end.
class InvoiceClosingBlocks : public InvoiceFixture, public testing::WithParamInterface<TClosingCase>
{
};

TEST_P(InvoiceClosingBlocks, WriteWhatTheirConditionsAllow)
{
    const TClosingCase& c = GetParam();
    c.Prepare(document);
    // Print mode 1 gives the original alone.
    const std::vector<std::string> lines = Make(1);
    // Present texts must equal a whole line, so a changed margin or a stray word fails. Absent
    // texts are searched as substrings of the whole markup, so a caption alone is enough to rule
    // out its paragraph.
    for (const std::string& line : c.Present)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << Joined(lines);
    const std::string markup = Joined(lines);
    for (const std::string& text : c.Absent)
        EXPECT_EQ(markup.find(text), std::string::npos) << text;
}

// The opening tag these paragraphs share. It is part of the expected lines, so a change of its
// attributes in the script has to be repeated here.
const std::string Plain = "<p transparent=\"on\" margin-bottom=\"0.25ln\">";

// The cases use form 1 for a transfer, 4 for a card and 7 for a payment that is not printed. The
// ownership flag does not suffice by itself: with a card it is set and the sentence is still
// expected to be absent.
void SetPayment(GxdataspaceTest::TTestVatDocument& document, unsigned form, bool delayedOwnership)
{
    document.invoice.GetPaymentTerms()->Prop<"mode">().SetValue(form);
    document.invoice.GetSaleDocumentData()->Prop<"delayed_ownership_transfer">().SetValue(delayedOwnership);
}

// Descriptions print in the order they are added. They show only if
// render_ksef_additional_descriptions is set, which this helper leaves to the case.
void AddDescription(GxdataspaceTest::TTestVatDocument& document, const char* key, const char* value)
{
    Gxdataspace::TKsefAdditionalDescription& description =
        *document.invoice.GetKsefAdditionalDescriptions()->AddNew();
    description.Prop<"key">().SetValue(key);
    description.Prop<"value">().SetValue(value);
}

// Most conditions are tested from both sides: one case where the paragraph appears and one where
// the same data or an empty value leaves it out.
INSTANTIATE_TEST_SUITE_P(
    Conditions, InvoiceClosingBlocks,
    testing::Values(
        TClosingCase{"TransferWithDueDateAndOwnership",
                     [](TDoc& d) { SetPayment(d, 1, true); },
                     {Plain + "Forma płatności: Płatność przelewem</p>", Plain + "Termin płatności: 14 dni</p>",
                      Plain + "Przeniesienie własności towaru następuje z chwilą zapłaty.</p>"},
                     {}},
        TClosingCase{"CardPaymentStatesTheFormAlone",
                     [](TDoc& d) { SetPayment(d, 4, true); },
                     {Plain + "Forma płatności: Płatność kartą</p>"},
                     {"Termin płatności", "Przeniesienie własności"}},
        TClosingCase{"SkippedPaymentWritesNothing",
                     [](TDoc& d) { SetPayment(d, 7, false); },
                     {},
                     {"Forma płatności", "Termin płatności"}},
        TClosingCase{"InternalInvoiceHasNoPayment",
                     [](TDoc& d) { d.invoice.Header<"document_type">().SetValue(8u); },
                     {},
                     {"Forma płatności"}},
        TClosingCase{"RemarksInTheDocumentLanguage",
                     [](TDoc& d) {
                         // The language tags are resolved and the angle brackets in the text are
                         // escaped, so "[PL]" disappears while "<pilna>" is printed as typed.
                         d.invoice.Header<"remarks">().SetValue("[PL]Dostawa <pilna>[/PL][EN]Urgent[/EN]");
                     },
                     {Plain + "Uwagi: Dostawa &lt;pilna&gt;</p>"},
                     {"Urgent"}},
        TClosingCase{"BlankRemarksWriteNothing",
                     [](TDoc& d) { d.invoice.Header<"remarks">().SetValue(" \r\n "); },
                     {},
                     {"Uwagi:"}},
        TClosingCase{"ThreeDescriptionsSpanThreeLines",
                     [](TDoc& d) {
                         d.invoice.InvoiceData<"render_ksef_additional_descriptions">().SetValue(true);
                         // The colon joins a key and a value only when both are there: the second
                         // description prints its key alone, the third its value alone. The
                         // paragraph opens on the first line and closes on the last, so the middle
                         // line is the bare "Dostawa".
                         AddDescription(d, "Zamówienie", "Z/7");
                         AddDescription(d, "Dostawa", "");
                         AddDescription(d, "", "paleta & folia");
                     },
                     {Plain + "Zamówienie: Z/7", "Dostawa", "paleta &amp; folia</p>"},
                     {}},
        TClosingCase{"DescriptionsNotRenderedWhenSwitchedOff",
                     [](TDoc& d) { AddDescription(d, "Zamówienie", "Z/7"); },
                     {},
                     {"Zamówienie"}},
        TClosingCase{"ExemptionBasis",
                     [](TDoc& d) {
                         d.invoice.InvoiceData<"exempted">().SetValue(true);
                         // A title is chosen as well, yet the printed basis is the description's
                         // text and nothing else.
                         d.invoice.InvoiceData<"exemption_title">().SetValue(1u);
                         d.invoice.InvoiceData<"exemption_title_description">().SetValue("art. 43 ust. 1");
                     },
                     {Plain + "Podstawa zwolnienia z VAT: art. 43 ust. 1</p>"},
                     {}},
        TClosingCase{"ProceduresOnlyWhenRendered",
                     [](TDoc& d) {
                         d.invoice.InvoiceData<"procedures">().SetValue(
                             std::uint32_t(Gxdataspace::ProcedureMPP));
                         d.invoice.InvoiceData<"render_procedures">().SetValue(true);
                         // Product groups have a value too, but switching on the procedures must
                         // not bring their line along.
                         d.invoice.InvoiceData<"product_groups">().SetValue(1u);
                     },
                     {Plain + "Procedury: MPP</p>"},
                     {"Oznaczenia GTU"}}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(InvoiceFixture, RecalculatedOnlyAmountDueIsInTheRecalculationCurrency)
{
    document.SetRecalculation(false, 4.0, 1);
    document.invoice.Header<"render_currency_recalc">().SetValue(true);
    // With 2 only the recalculated values print, so the amount due must be in the recalculation
    // currency as well.
    document.invoice.Header<"currency_recalc_visibility">().SetValue(2u);
    const std::string markup = Joined(Make(1));
    const Velmocommons::Currency converted = document.invoice.GetConvertedGrossTotal();
    // Activated before the expected amount is formatted, so that it is built under the Polish
    // document language, as the invoice is.
    ASSERT_TRUE(Velmocommons::ActivateDocLang(0));
    const std::string amount = Gxdataspace::FormatCurrencyAmount(converted, 1, false, 2);
    // Checks the expected text itself: without the currency in it, the search below would not
    // prove which currency was printed.
    EXPECT_NE(amount.find(" PLN"), std::string::npos);
    EXPECT_NE(markup.find(">Do zapłaty: " + amount + "||Słownie: "), std::string::npos) << amount << "\n"
                                                                                        << markup;
}

} // namespace

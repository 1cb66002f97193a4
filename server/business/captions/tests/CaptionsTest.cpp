/*
 * Checks the caption lookups against literal Polish and English texts, and the choice of a
 * document's JPK invoice type. The fixture loads the server's shells before each test, because the
 * lookups take their texts from there. Three tests walk lists of codes that include some outside
 * the table, where the caption has to be empty. Another goes from the tables to the texts, and so
 * also covers tables whose wording is not spelled out here.
 */
#include "server/business/captions/DocumentCaptions.h"
#include "server/business/captions/QueryCaptions.h"
#include "server/business/sqlfunctions/SqlCaptionTables.h"
#include "testsupport/server/ServerTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Velmocommons::TShellIndex;

// These indexes have to match the order in which LoadServerShells sets up the languages: 0 is
// Polish, 1 is English.
constexpr TShellIndex Polish = 0;
constexpr TShellIndex English = 1;

// The shells are state of the process and not of the fixture, so they are set up before and reset
// after each test.
class Captions : public testing::Test
{
protected:
    void SetUp() override { ServerTest::LoadServerShells(); }
    void TearDown() override { Velmocommons::InitGUITransl(); }
};

// One code with its expected text per language; an empty text means that the code has no caption.
struct TCaptionCase
{
    // As wide as the parameter of the alias functions, so negative codes reach them unchanged.
    std::int64_t code;
    const char* english;
    const char* polish;
};

// Kinds 0 and 22 lie directly on either side of the captioned range 1 to 21, so a table shifted or
// extended by one row fails here.
TEST_F(Captions, DocumentKindsPerLanguage)
{
    const TCaptionCase cases[] = {
        {0, "", ""},
        {1, "VAT invoice", "F-ra VAT"},
        {2, "VAT MP invoice", "F-ra VAT MP"},
        {3, "VAT RR invoice", "F-ra VAT RR"},
        {4, "Correcting note", "Nota korygująca"},
        {5, "Correcting invoice", "F-ra korygująca"},
        {6, "Proforma invoice", "F-ra proforma"},
        {7, "Receipt", "Rachunek"},
        {8, "Internal invoice", "F-ra wewnętrzna"},
        {9, "Margin invoice", "F-ra marża"},
        {10, "Daily sales report", "DZS"},
        {11, "Payment receipt (incoming)", "KP"},
        {12, "Payment receipt (outgoing)", "KW"},
        {13, "Remittance form", "Formularz przelewu"},
        {14, "Payment reminder", "Przypomnienie"},
        {15, "Payment demand", "Wezwanie do zapłaty"},
        {16, "Interest note", "Nota odsetkowa"},
        {17, "Accounting note", "Nota księgowa"},
        {18, "GDN", "WZ"},
        {19, "GDN correction", "WZK"},
        {20, "GRN", "PZ"},
        {21, "GRN correction", "PZK"},
        {22, "", ""},
        {23, "", ""},
        {24, "", ""},
        {25, "", ""},
        {-1, "", ""},
    };
    for (const TCaptionCase& c : cases) {
        // Names the code in a failure message; without it a failed comparison would not tell which
        // case it belongs to.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Gxserver::DocumentTypeAlias(English, c.code), c.english);
        EXPECT_EQ(Gxserver::DocumentTypeAlias(Polish, c.code), c.polish);
    }
}

// Type 0 is a real row here, with the text "n/a", unlike document kind 0, which has no caption.
// The lookup must therefore not treat a zero code as absent. Types 5 and -1 are the ones without a
// text.
TEST_F(Captions, JpkInvoiceTypesPerLanguage)
{
    const TCaptionCase cases[] = {
        {0, "n/a", "nie dotyczy"}, {1, "VAT", "VAT"}, {2, "KOREKTA", "KOREKTA"}, {3, "ZAL", "ZAL"},
        {4, "POZ", "POZ"},         {5, "", ""},       {-1, "", ""},
    };
    for (const TCaptionCase& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Gxserver::JpkInvoiceTypeAlias(English, c.code), c.english);
        EXPECT_EQ(Gxserver::JpkInvoiceTypeAlias(Polish, c.code), c.polish);
    }
}

// The uncaptioned ids 17, 20 and 102 are direct neighbours of captioned ones: 17 comes before 18,
// 20 after 19 and 102 after 101.
TEST_F(Captions, CsvListQueriesPerLanguage)
{
    const TCaptionCase cases[] = {
        {18, "Customers", "Kontrahenci"},
        {19, "Products", "Towary i usługi"},
        {46, "VAT invoices", "Faktury VAT"},
        {47, "VAT MP invoices", "Faktury VAT MP"},
        {48, "Proforma invoices", "Faktury pro forma"},
        {49, "Internal invoices", "Faktury wewnętrzne"},
        {50, "VAT RR invoices", "Faktury VAT RR"},
        {51, "Margin invoices", "Faktury VAT marża"},
        {52, "Receipts", "Rachunki"},
        {53, "Correcting invoices", "Faktury korygujące"},
        {54, "Correcting notes", "Noty korygujące"},
        {55, "Daily reports", "Raporty dzienne"},
        {62, "Incoming payment receipts", "Dowody wpłaty (KP)"},
        {63, "Outgoing payment receipts", "Dowody wypłaty (KW)"},
        {64, "Remittance forms", "Blankiety wpłaty"},
        {70, "Payment reminders", "Przypomnienia o zapłacie"},
        {71, "Payment demands", "Wezwania do zapłaty"},
        {72, "Interest notes", "Noty odsetkowe"},
        {77, "Accounting notes", "Noty księgowe"},
        {88, "GDN", "WZ"},
        {89, "GRN", "PZ"},
        {90, "GDN corrections", "Korekty WZ"},
        {91, "GRN corrections", "Korekty PZ"},
        {94, "Fiscal receipts", "Paragony fiskalne"},
        {101, "Orders", "Zamówienia"},
        {17, "", ""},
        {20, "", ""},
        {102, "", ""},
    };
    for (const TCaptionCase& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Gxserver::QueryAlias(English, c.code), c.english);
        EXPECT_EQ(Gxserver::QueryAlias(Polish, c.code), c.polish);
    }
    // Sweeps ids 1 to 512 to find captions the list above does not name. A caption on a further id
    // raises the count above 25, and a text absent from one shell lowers it for that shell.
    for (const TShellIndex shell : {English, Polish}) {
        int captioned = 0;
        for (int id = 1; id <= 512; ++id) {
            captioned += Gxserver::QueryAlias(shell, id).empty() ? 0 : 1;
            EXPECT_EQ(Gxserver::ObjectAlias(id), "");
        }
        EXPECT_EQ(captioned, 25);
    }
}

// Starts from the tables, so a new row in a listed table is covered without a new case here.
TEST_F(Captions, EveryKeyHasATextInBothLanguages)
{
    // Tables are listed by hand; a new one is checked only once it is added here.
    const std::vector<const Gxserver::TCaptionTable*> tables = {
        &Gxserver::DocumentTypeCaptions,     &Gxserver::JpkInvoiceTypeCaptions,
        &Gxserver::QueryCaptions,            &Gxserver::PriceListTypeCaptions,
        &Gxserver::UserTypeCaptions,         &Gxserver::KsefStatusCaptions,
        &Gxserver::UserActionsCaptions,      &Gxserver::InvoiceScopeCaptions,
        &Gxserver::TransactionCaptions,      &Gxserver::OrderTypeCaptions,
        &Gxserver::OrderStatusCaptions,      &Gxserver::OrderItemStatusCaptions,
        &Gxserver::ProgressCaptions,         &Gxserver::CustomerRelationCaptions,
        &Gxserver::SupplyStatusCaptions,     &Gxserver::UserDepartmentCaptions,
        &Gxserver::AllDepartmentsCaptions,
    };
    for (const Gxserver::TCaptionTable* table : tables) {
        for (const Gxserver::TCodeCaption& caption : table->captions) {
            SCOPED_TRACE(caption.key);
            // Looks the code up again and expects the row's own key. Two rows with the same code
            // but different keys fail here, since one code can lead to only one of them.
            EXPECT_EQ(Gxserver::CaptionKey(*table, caption.code), caption.key);
            // Checks only that a text exists, not what it says, so a wording may change without
            // touching this test.
            for (const TShellIndex shell : {English, Polish})
                EXPECT_NE(Gxserver::CodeCaption(*table, caption.code, shell), "");
        }
    }
}

// Covers the way kind, scope and advance mode combine. Scope 2 gives ZAL with advance mode 0 as
// well as 1, while scope 3 needs mode 2: kind 9 with 3 and 2 is ZAL, kind 1 with 3 and 1 is VAT.
// Kind 5 stays KOREKTA even with scope 2.
TEST_F(Captions, JpkInvoiceTypeOfDocumentKinds)
{
    struct TCase
    {
        std::int64_t kind, scope, advanceMode;
        std::int32_t type;
    };
    // The kind 4294967297 is 2^32 + 1. Cut to 32 bits it would become 1, a VAT invoice, and scope
    // 2 would make it ZAL; the expected n/a shows that the kind is compared at full width.
    const TCase cases[] = {
        {1, 1, 0, Gxserver::JpkInvoiceTypeVat},     {2, 1, 2, Gxserver::JpkInvoiceTypeVat},
        {9, 0, 0, Gxserver::JpkInvoiceTypeVat},     {1, 2, 0, Gxserver::JpkInvoiceTypeZal},
        {2, 2, 1, Gxserver::JpkInvoiceTypeZal},     {9, 3, 2, Gxserver::JpkInvoiceTypeZal},
        {1, 3, 1, Gxserver::JpkInvoiceTypeVat},     {5, 2, 2, Gxserver::JpkInvoiceTypeKorekta},
        {3, 2, 2, Gxserver::JpkInvoiceTypeNa},      {10, 1, 0, Gxserver::JpkInvoiceTypeNa},
        {0, 2, 0, Gxserver::JpkInvoiceTypeNa},      {4294967297, 2, 0, Gxserver::JpkInvoiceTypeNa},
    };
    for (const TCase& c : cases) {
        // Prints all three inputs, because the same kind occurs in several cases.
        SCOPED_TRACE(testing::Message() << c.kind << ", " << c.scope << ", " << c.advanceMode);
        EXPECT_EQ(Gxserver::JpkInvoiceType(c.kind, c.scope, c.advanceMode), c.type);
    }
}

} // namespace

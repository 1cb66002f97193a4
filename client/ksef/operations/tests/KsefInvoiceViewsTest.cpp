// The Qt-free steps of the invoice views and the state texts: the bytes a save takes (generated
// for an invoice KSeF never saw, kept ones otherwise), the sealed flag, the Polish country names
// and the texts of statuses, codes, modes and contexts.
#include "KsefOperationsFixture.h"

#include "client/ksef/operations/KsefInvoiceViews.h"
#include "client/ksef/operations/KsefStateTexts.h"
#include "shared/datacore/dictionaries/Dictionary.h"
#include "shared/datacore/dictionaries/DictionaryItem.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"

#include <gtest/gtest.h>

namespace KsefOperationsTest {
namespace {

using namespace Ksef2operations;

// These steps need no server or fake KSeF, only the registered data model and the loaded texts.
// The suite setup runs before the first test object is built, so the model is registered by the
// time the document member is constructed.
class KsefInvoiceViews : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        Velmocommons::InitGUITransl();
        ASSERT_TRUE(Velmocommons::GTL_LoadShellRes(10003)) << Velmocommons::GTL_LastLoadError();
    }

    TFixedCodes codes;
    // The clock is fixed to midnight of 2026-03-14. The codes are declared first because members
    // are built in order and the document source takes them.
    TGeneratorDocumentSource documents{codes, GeneratorSettings(), [] { return 46095.0; }};
    GxdataspaceTest::TTestVatDocument document;
};

TEST_F(KsefInvoiceViews, SavingTakesTheKeptBytesOnceKsefSawTheInvoice)
{
    Gxdataspace::TRegularInvoice& invoice = document.invoice;
    invoice.Header<"document_type">().SetValue(1u);
    invoice.Header<"serial_no">().SetValue("FV 1/03/2026");

    // With no KSeF data on the invoice the XML is generated from its present fields. The generated
    // document comes along with the text, and no file name is proposed.
    const TKsefXmlToSave fresh = KsefXmlToSave(documents, invoice);
    EXPECT_FALSE(fresh.Sealed);
    EXPECT_FALSE(KeepsKsefDocument(invoice));
    ASSERT_NE(fresh.Document, nullptr);
    EXPECT_TRUE(fresh.Xml.find("FV 1/03/2026") != std::string::npos);
    EXPECT_EQ(fresh.ProposedFileName, "");

    // The generator could not produce this text, so finding it in the result proves that the kept
    // bytes were decoded and passed on unchanged, line ends included.
    const std::string kept = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Faktura>kept</Faktura>\r\n";
    invoice.SetKsefMode(Protocol::TKsefMode::Demo);
    invoice.InvoiceData<"ksef_no">().SetValue(KsefTest::TFakeKsef::KsefNumber);
    invoice.InvoiceData<"ksef_offline_content">().SetValue(Velmocommons::StrConv_Base64Encode(kept));
    // The serial number changes after the document was kept. The sealed result must not follow it,
    // otherwise the saved file would differ from what the invoice has on record.
    invoice.Header<"serial_no">().SetValue("FV 2/03/2026");

    const TKsefXmlToSave sealed = KsefXmlToSave(documents, invoice);
    EXPECT_TRUE(sealed.Sealed);
    EXPECT_TRUE(KeepsKsefDocument(invoice));
    // Nothing is generated for a sealed invoice, so there is no document object and callers must
    // be ready for null.
    EXPECT_EQ(sealed.Document, nullptr);
    EXPECT_EQ(sealed.Xml, kept);
    EXPECT_EQ(sealed.ProposedFileName, std::string(KsefTest::TFakeKsef::KsefNumber) + ".xml");

    // Made offline, not yet in KSeF: the kept bytes, no name to propose.
    invoice.InvoiceData<"ksef_no">().Clear();
    // The number is gone and the result is still sealed, so the seal does not depend on the
    // number. Only the proposed file name does.
    const TKsefXmlToSave offline = KsefXmlToSave(documents, invoice);
    EXPECT_TRUE(offline.Sealed);
    EXPECT_EQ(offline.Xml, kept);
    EXPECT_EQ(offline.ProposedFileName, "");
}

TEST_F(KsefInvoiceViews, CountryNamesComeFromThePolishDictionary)
{
    Datacore::TDictionary countryCodes(119);
    Datacore::TDictionary names(125);
    // The two dictionaries are joined by item id: DE has id 2 in the first, and id 2 in the second
    // is Niemcy. XK is given an empty name to reach the fallback. The first entry spells out the
    // tuple type so that the list has a type to deduce.
    for (const auto& [id, code, name] : {std::tuple<std::uint32_t, const char*, const char*>{1, "PL", "Polska"},
                                         {2, "DE", "Niemcy"},
                                         {3, "XK", ""}}) {
        Datacore::TDictionaryItem* item = countryCodes.AddNew();
        item->SetId(id);
        item->text = code;
        Datacore::TDictionaryItem* polish = names.AddNew();
        polish->SetId(id);
        polish->text = name;
    }
    struct TCase
    {
        std::string code;
        std::string name;
    };
    // A known code takes its name, and a known code with an empty name gives the code itself. The
    // lower-case "de" and the absent US match nothing, so the caller's text stays as it was.
    const TCase cases[] = {{"DE", "Niemcy"}, {"XK", "XK"}, {"de", "as set"}, {"US", "as set"}};
    for (const TCase& c : cases) {
        // The output starts with a marker because an unmatched code must leave it alone; an empty
        // start could not tell "untouched" from "cleared".
        std::string name = "as set";
        KsefCountryName(countryCodes, names, c.code, name);
        EXPECT_EQ(name, c.name) << c.code;
    }
}

TEST_F(KsefInvoiceViews, StateTextsCoverTheirTablesOnly)
{
    EXPECT_EQ(KsefStatusToText(Protocol::TKsefStatus::None), "");
    EXPECT_EQ(KsefStatusToText(Protocol::TKsefStatus::Accepted), "accepted");
    // A value beyond the table gives an empty text instead of an error, so a number from the
    // database can be passed on without a check beforehand.
    EXPECT_EQ(KsefStatusToText(static_cast<Protocol::TKsefStatus>(6)), "");
    EXPECT_EQ(KsefModeToText(Protocol::TKsefMode::Production), "Production");
    EXPECT_EQ(KsefModeToText(static_cast<Protocol::TKsefMode>(4)), "");
    struct TCase
    {
        // A plain function pointer lets the status code and context type tables share one loop,
        // since both functions take an int.
        std::string (*text)(int);
        int value;
        std::string expected;
    };
    // Code 300 is not in the table and gives an empty text, like the out-of-range enum values
    // above.
    const TCase cases[] = {
        {KsefStatusCodeToText, 300, ""},
        {KsefStatusCodeToText, 550, "Operation aborted by the system"},
        {KsefStatusCodeToText, 440, "Invoice duplicate"},
        {KsefContextTypeToText, 3, "internal"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(c.text(c.value), c.expected) << c.value;
    }
}

} // namespace
} // namespace KsefOperationsTest

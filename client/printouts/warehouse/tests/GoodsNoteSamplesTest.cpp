// The goods notes designers' samples: one item from the store, the company as issuer only when the
// settings name it whole (with its place of issue), and their markup on the edited template as the
// original and the copy.
#include "client/printouts/warehouse/GoodsNoteSamples.h"

#include "client/render/scripts/SheetSizeSource.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/datamodel/TypicalVatInvoice.h"

#include <gtest/gtest.h>

namespace GoodsNoteSamplesTest {

// Holds what the plain and the parameterised tests share. GoogleTest builds a new object for each
// test, so settings changed by one test are back at their defaults in the next.
class GoodsNoteSamples : public testing::Test
{
protected:
    // Runs once per suite, and GoodsNoteSampleMarkup inherits it as a suite of its own, so a full
    // run registers the data model and loads shell 0 twice in one process.
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(0, 20111));
    }
    // The members are built before this body runs, so the connection is ready when the currencies
    // are loaded through it.
    GoodsNoteSamples() { GxdataspaceTest::LoadTwoCurrencies(connection); }

    static std::string Joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }

    // Counts matches that do not overlap: "aa" is found twice in "aaaa". The part must not be
    // empty, or the search would advance by nothing and never end.
    static std::size_t Count(const std::string& text, const std::string& part)
    {
        std::size_t count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++count;
        return count;
    }

    DatacoreTest::TRecordingConnection connection;
    Companysettings::TMySettings settings;
    Docoutput::TFixedSheetSizeSource a4;
    const Velmocommons::TDateTime now = GxdataspaceTest::Date(2026, 3, 14);
};

// The settings stay at their defaults here, so the issuer must be the sample firm and the place of
// issue its "Warszawa".
TEST_F(GoodsNoteSamples, TheDispatchedNoteSellsOneItemFromTheStore)
{
    Gxdataspace::TGoodsDispatchedNote note;
    Docoutput::FillSampleDispatchedNote(note, settings, now);
    EXPECT_EQ(note.Header<"document_type">().GetValue(), Gxdataspace::TGoodsDispatchedNote::Kind);
    EXPECT_EQ(note.Header<"serial_no">().GetValue(), "WZ/1/11/12");
    EXPECT_EQ(note.Header<"date_of_issue">().GetValue(), now);
    EXPECT_EQ(note.Header<"place_of_issue">().GetValue(), "Warszawa");
    // An assertion that stops the test, because the next statement dereferences item 0 and casts
    // it without a run-time check.
    ASSERT_EQ(note.GetNoteRecords()->CountNotDeleted(), 1);
    const Gxdataspace::TProduct& product =
        *static_cast<const Gxdataspace::TGoodsDispatchedNoteRecord*>(note.GetNoteRecords()->GetItem(0))->GetProduct();
    EXPECT_EQ(product.Prop<"name">().GetValue(), "Towar z magazynu");
    EXPECT_EQ(product.Prop<"gross_price">().GetValue(), Velmocommons::Currency::FromDouble(195.2));
    EXPECT_EQ(note.GetIssuer()->Prop<"nip">().GetValue(), "123-456-78-90") << "the sample firm";
    EXPECT_EQ(note.GetRecipient()->Prop<"name">().GetValue(), "Jan Kowalski");
}

TEST_F(GoodsNoteSamples, TheCompanyIssuesThemWhenTheSettingsNameItWhole)
{
    settings.SellerName = "Orvanta Handel sp. z o.o.";
    settings.SellerAddress = "ul. Długa 1, 00-001 Warszawa";
    settings.PlaceOfIssue = "Kraków";
    // Name, address and place are set in both passes; only the tax number is missing in the first.
    // That one gap must bring back the sample firm together with its "Warszawa", so company and
    // sample data are never mixed.
    for (const char* nip : {"", "1234563218"}) {
        settings.SellerNIP = nip;
        Gxdataspace::TGoodsReceivedNote note;
        Docoutput::FillSampleReceivedNote(note, settings, now);
        const bool named = *nip != '\0';
        // Compares two truth values, so one line checks both passes: the names must differ for ""
        // and be equal for "1234563218".
        EXPECT_EQ(note.GetIssuer()->Prop<"name">().GetValue() == settings.SellerName, named) << nip;
        EXPECT_EQ(note.Header<"place_of_issue">().GetValue(), named ? "Kraków" : "Warszawa") << nip;
    }
}

// One kind of note for the parameterised test, with plain function pointers in place of a branch
// per kind.
struct TSampleCase
{
    const char* Name;
    std::vector<std::string> (*Markup)(const Docoutput::TDocumentTemplate&, const Docoutput::TSheetSizeSource&,
                                       const Companysettings::TMySettings&, Velmocommons::TDateTime);
    // Returns a reference into the settings passed in, so the markup is made from the template
    // that those settings own, not from a copy.
    Docoutput::TDocumentTemplate& (*Layout)(Companysettings::TMySettings&);
    const char* Title;
};

const TSampleCase SampleCases[] = {
    {"Dispatched", Docoutput::SampleDispatchedNoteMarkup,
     [](Companysettings::TMySettings& s) -> Docoutput::TDocumentTemplate& { return s.GoodsDispatchedNoteTemplate(); },
     "WYDANIE ZEWNĘTRZNE nr WZ/1/11/12"},
    {"Received", Docoutput::SampleReceivedNoteMarkup,
     [](Companysettings::TMySettings& s) -> Docoutput::TDocumentTemplate& { return s.GoodsReceivedNoteTemplate(); },
     "PRZYJĘCIE ZEWNĘTRZNE nr PZ/1/11/12"},
};

class GoodsNoteSampleMarkup : public GoodsNoteSamples, public testing::WithParamInterface<TSampleCase>
{};

// One call returns both pages in one list of lines. Title, item and remarks therefore count twice,
// while each page caption counts once; the angle brackets around the captions keep the words from
// matching inside longer text.
TEST_P(GoodsNoteSampleMarkup, IsTheOriginalAndTheCopyOfOneItem)
{
    const std::string text = Joined(GetParam().Markup(GetParam().Layout(settings), a4, settings, now));
    EXPECT_EQ(Count(text, GetParam().Title), 2u) << text;
    EXPECT_EQ(Count(text, ">oryginał<"), 1u);
    EXPECT_EQ(Count(text, ">kopia<"), 1u);
    EXPECT_EQ(Count(text, "Towar z magazynu"), 2u);
    EXPECT_EQ(Count(text, "Tutaj wpisano uwagi do dokumentu"), 2u);
    EXPECT_NE(text.find("Jan Kowalski"), std::string::npos);
}

// Name becomes the end of the test's name, as in
// Kinds/GoodsNoteSampleMarkup.IsTheOriginalAndTheCopyOfOneItem/Dispatched, so it must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, GoodsNoteSampleMarkup, testing::ValuesIn(SampleCases),
                         [](const testing::TestParamInfo<TSampleCase>& param) { return std::string(param.param.Name); });

} // namespace GoodsNoteSamplesTest

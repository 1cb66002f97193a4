// The layout designer's sample accounting note: the company's seller when the settings hold its
// name, NIP and address, else the sample company, and its printout as original and copy with the
// currencies of a real kvserver on 127.0.0.1.
#include "client/accountingdocs/accountingnotes/AccountingNoteSample.h"

#include "client/render/scripts/SheetSizeSource.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// GoogleTest builds a new fixture for each test, so the settings filled in one test do not reach
// the other.
class AccountingNoteSampleTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override { GuiTest::UseClientLanguages(0); }

    Companysettings::TMySettings settings;
};

// Name, address and place of issue are set first and the NIP last, so the NIP alone decides
// between the two halves of the test.
TEST_F(AccountingNoteSampleTest, TheIssuerIsTheCompanysSellerOnlyWithItsNameNipAndAddress)
{
    settings.SellerName = "Orvanta Handel sp. z o.o.";
    settings.SellerAddress = "ul. Długa 1, 00-001 Warszawa";
    settings.VindicationPlaceOfIssue = "Łódź";
    EXPECT_NE(Clientaccountingdocs::AccountingNoteSample(settings)->GetIssuer()->Prop<"name">().GetValue(),
              settings.SellerName)
        << "no NIP: the sample company";
    settings.SellerNIP = "1234563218";
    const auto note = Clientaccountingdocs::AccountingNoteSample(settings);
    EXPECT_EQ(note->GetIssuer()->Prop<"name">().GetValue(), "Orvanta Handel sp. z o.o.");
    EXPECT_EQ(note->Header<"place_of_issue">().GetValue(), "Łódź");
    EXPECT_EQ(note->Header<"serial_no">().GetValue(), "NKS/1/2012");
    // 7500000 ten-thousandths are 750,00, the amount the printed sample shows in the next test.
    EXPECT_EQ(note->GetRecords()->GetDebitTotal(), Velmocommons::Currency::FromScaled(7500000));
    // A non-zero value would mark the note incomplete, and the list's printer skips such notes.
    EXPECT_EQ(note->GetMissingDataFlags(), 0u) << "the sample prints whole";
}

TEST_F(AccountingNoteSampleTest, TheSamplePrintsAsOriginalAndCopy)
{
    // The currencies, as a real server's dictionary gives them.
    ClientTest::TLoggedInKvServer server;
    // Stops here if the server did not start, since loading the currencies needs it.
    ASSERT_TRUE(server.Ready()) << server.Output();
    // Must come before the markup is built: the sums are printed with the currency sign and in
    // words.
    Gxdataspace::ReloadCurrencies();
    const Docoutput::TFixedSheetSizeSource a4;
    const std::vector<std::string> lines =
        Clientaccountingdocs::AccountingNoteSampleMarkup(settings, settings.AccountingNoteTemplate(), a4, 0);
    // Looks for the part inside single markup lines, so a text split over two lines would not be
    // found.
    const auto holds = [&](const std::string& part) {
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(holds("NOTA KSIĘGOWA nr NKS/1/2012"));
    EXPECT_TRUE(holds("<tcell>Analiza jakości</tcell><tcell>750,00</tcell>"));
    EXPECT_TRUE(holds("Tutaj wpisano uwagi do dokumentu"));
    EXPECT_TRUE(holds("Razem obciążenia: 750,00 zł (siedemset pięćdziesiąt złotych 00/100)"));
    EXPECT_TRUE(holds("Sposób rozliczenia noty: Potrącenie")) << "settled by compensation";
    // Original and copy are two printouts, so one page break between them is right; none would
    // mean a single printout, two a stray page.
    EXPECT_EQ(std::ranges::count(lines, std::string("<pagebreak />")), 1);
}

} // namespace

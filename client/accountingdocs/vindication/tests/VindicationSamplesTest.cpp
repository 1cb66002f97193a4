// The layout designers' sample reminder, demand and interest note: the figures of the sample
// (delay 65, 17,36 interest and 767,36 in all on the demand; 60 days and 5,34 on the note), the
// template's texts and the seller as the issuer, and their printouts with the currencies of a
// real kvserver on 127.0.0.1.
#include "client/accountingdocs/vindication/VindicationSamples.h"

#include "client/render/scripts/SheetSizeSource.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/vindication/ReminderRecordsList.h"
#include "shared/printouts/templates/DocumentTemplate.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/TestSeller.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Velmocommons::Currency;

// Each test gets a fresh fixture, so the settings edited in SetUp or in a test body don't carry
// over to the next test.
class VindicationSamplesTest : public testing::Test
{
protected:
    // Registered once for the suite, before the first fixture is built, because the tests create
    // data model documents.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        ClientTest::UseTestSeller(settings);
        settings.VindicationPlaceOfIssue = "Łódź";
        // The found item is changed in place. The tests later fetch settings.DemandTemplate()
        // again and expect this fore text, so the edit has to land in the template the settings
        // hold. A null item ends SetUp with a fatal failure, and GoogleTest then skips the test
        // body.
        Docoutput::TDocumentTemplateItem* fore = settings.DemandTemplate().FindItem(Docoutput::diForeText);
        ASSERT_NE(fore, nullptr);
        fore->Text = "Wzywamy do zapłaty.";
    }

    Companysettings::TMySettings settings;
};

TEST_F(VindicationSamplesTest, TheDemandShowsTheSampleFiguresAndTheTemplatesTexts)
{
    // Kind and template are separate arguments: the kind comes back as the document type, the
    // template supplies the fore text checked below.
    const auto demand = Clientaccountingdocs::ReminderSample(Gxdataspace::KindDemandForPayment, settings,
                                                             settings.DemandTemplate());
    EXPECT_EQ(demand->Header<"document_type">().GetValue(), Gxdataspace::KindDemandForPayment);
    EXPECT_TRUE(demand->Header<"hide_serial_no">().GetValue());
    EXPECT_EQ(demand->GetVindicationData()->Prop<"fore_text">().GetValue(), "Wzywamy do zapłaty.");
    EXPECT_EQ(demand->GetIssuer()->Prop<"name">().GetValue(), settings.SellerName);
    EXPECT_EQ(demand->Header<"place_of_issue">().GetValue(), "Łódź");
    const Gxdataspace::TReminderRecordsList& records = *demand->GetRecords();
    // Fatal, because the next check reads item 0 and must not run on an empty list.
    ASSERT_EQ(records.GetItemCount(), 1);
    EXPECT_EQ(records.GetItem(0)->GetDaysOverdue(), 65);
    EXPECT_EQ(records.GetInterestTotal(), Currency::FromDouble(17.36));
    // The claim total already contains the interest: 767,36 less the 17,36 above leaves 750,00 of
    // principal.
    EXPECT_EQ(records.GetClaimTotal(), Currency::FromDouble(767.36));
    EXPECT_EQ(demand->GetMissingDataFlags(), 0u) << "the sample prints whole";
}

TEST_F(VindicationSamplesTest, TheInterestNoteChargesItsLatePayment)
{
    const auto note = Clientaccountingdocs::InterestNoteSample(settings, settings.InterestNoteTemplate());
    const Gxdataspace::TInterestNoteRecordsList& records = *note->GetRecords();
    ASSERT_EQ(records.GetItemCount(), 1);
    // These are days late of a payment already made, while the demand's record counts days
    // overdue.
    EXPECT_EQ(records.GetItem(0)->GetDaysLate(), 60);
    EXPECT_EQ(records.GetInterestTotal(), Currency::FromDouble(5.34));
    EXPECT_EQ(note->GetMissingDataFlags(), 0u) << "the sample prints whole";
    // Without the seller's NIP the sample company issues it.
    settings.SellerNIP.clear();
    EXPECT_NE(Clientaccountingdocs::InterestNoteSample(settings, settings.InterestNoteTemplate())
                  ->GetIssuer()
                  ->Prop<"name">()
                  .GetValue(),
              "Orvanta Handel sp. z o.o.");
}

TEST_F(VindicationSamplesTest, TheSamplesPrintByTheTemplateBeingDesigned)
{
    // The currencies, as a real server's dictionary gives them.
    ClientTest::TLoggedInKvServer server;
    // A server that did not start ends the test here, with its output in the failure message.
    ASSERT_TRUE(server.Ready()) << server.Output();
    // Needs the running server, and comes before the first markup is made because the printouts
    // use these currencies.
    Gxdataspace::ReloadCurrencies();
    const Docoutput::TFixedSheetSizeSource a4;
    // True when one single line contains the part, so a phrase broken over two markup lines would
    // not be found.
    const auto holds = [](const std::vector<std::string>& lines, const std::string& part) {
        return std::ranges::any_of(
            lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    const std::vector<std::string> demand = Clientaccountingdocs::ReminderSampleMarkup(
        Gxdataspace::KindDemandForPayment, settings, settings.DemandTemplate(), a4, 0);
    EXPECT_TRUE(holds(demand, "WEZWANIE DO ZAPŁATY"));
    // The printout writes the decimal comma, so the 17.36 of the figures is searched for as 17,36.
    EXPECT_TRUE(holds(demand, "17,36"));
    EXPECT_TRUE(holds(demand, "Wzywamy do zapłaty."));
    // Means something only together with the title check above: a printout with no title at all
    // would pass this one too.
    EXPECT_FALSE(holds(demand, "WEZWANIE DO ZAPŁATY nr")) << "the sample's number is hidden";
    const std::vector<std::string> note =
        Clientaccountingdocs::InterestNoteSampleMarkup(settings, settings.InterestNoteTemplate(), a4, 0);
    // Unlike the demand, the note prints its number after the title.
    EXPECT_TRUE(holds(note, "NOTA ODSETKOWA nr NO/1/2012"));
    EXPECT_TRUE(holds(note, "5,34"));
}

} // namespace

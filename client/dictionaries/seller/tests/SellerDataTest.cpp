// The seller's data between a document's issuer record, the default seller of the settings and the
// frame's values: every field reaches both places trimmed, the rest of the record and of the settings
// stays, and applying twice gives what applying once gave.
#include "client/dictionaries/seller/SellerData.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"

#include <gtest/gtest.h>

namespace {

using Clientdictionaries::ApplySellerData;
using Clientdictionaries::SellerDataOf;
using Clientdictionaries::TSellerData;

// Mixes spaces, a tab and line ends around the values with fields that need no trimming. The line
// break inside the address has to survive, and the two countries differ so that swapping them
// would show.
TSellerData Typed()
{
    TSellerData data;
    data.name = "  Zakład Łódź Sp. z o.o. ";
    data.address = "\tul. Żółta 1\n90-001 Łódź\n";
    data.country = 161;
    data.correspondenceAddress = " skr. poczt. 5 ";
    data.correspondenceCountry = 57;
    data.nip = " 727-002-18-95 ";
    data.eori = "PL727002189500000 ";
    data.krs = "0000012345";
    data.regon = " 470000000";
    data.bdo = "000012345";
    data.phone = "+48 42 000 00 00";
    data.fax = " 42 111";
    data.email = "biuro@zaklad.pl ";
    data.website = "www.zaklad.pl";
    data.taxpayerStatus = 2;
    data.gln = " 5901234123457";
    return data;
}

// Overrides just the fields that Typed surrounds with white space, so a field given outer blanks
// there needs its trimmed value here as well.
TSellerData Trimmed()
{
    TSellerData data = Typed();
    data.name = "Zakład Łódź Sp. z o.o.";
    data.address = "ul. Żółta 1\n90-001 Łódź";
    data.correspondenceAddress = "skr. poczt. 5";
    data.nip = "727-002-18-95";
    data.eori = "PL727002189500000";
    data.regon = "470000000";
    data.fax = "42 111";
    data.email = "biuro@zaklad.pl";
    data.gln = "5901234123457";
    return data;
}

class SellerDataTest : public testing::Test
{
protected:
    // Registers the data model once for the suite, before a test creates a record.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
};

TEST_F(SellerDataTest, AnIssuerRecordTakesEveryFieldTrimmedAndKeepsTheRest)
{
    Gxdataspace::TCustomer issuer;
    // These two fields are not part of the seller data, so applying must leave them alone.
    issuer.Prop<"pesel">().SetValue("44051401458");
    issuer.Prop<"customer_no">().SetValue("K-7");
    ApplySellerData(Typed(), issuer);
    EXPECT_EQ(SellerDataOf(issuer), Trimmed());
    EXPECT_EQ(issuer.Prop<"pesel">().GetValue(), "44051401458");
    EXPECT_EQ(issuer.Prop<"customer_no">().GetValue(), "K-7");

    ApplySellerData(Typed(), issuer);
    EXPECT_EQ(SellerDataOf(issuer), Trimmed()) << "twice is once";

    // Empty values are written like others and not skipped, so default data clears what the
    // earlier calls stored.
    ApplySellerData(TSellerData{}, issuer);
    EXPECT_EQ(SellerDataOf(issuer), TSellerData{}) << "an empty NIP stores an empty NIP";
}

TEST_F(SellerDataTest, TheDefaultSellerTakesEveryFieldTrimmedAndKeepsTheRest)
{
    Companysettings::TMySettings settings;
    settings.SellerPESEL = "44051401458";
    settings.SellerIDNo = "ABC123456";
    ApplySellerData(Typed(), settings);
    EXPECT_EQ(SellerDataOf(settings), Trimmed());
    EXPECT_EQ(settings.SellerPESEL, "44051401458");
    EXPECT_EQ(settings.SellerIDNo, "ABC123456");
    // Reads two members directly, because the round trip alone would also pass if writing and
    // reading used the same wrong member.
    EXPECT_EQ(settings.SellerTaxPayerStatus, 2);
    EXPECT_EQ(settings.SellerCorrespondenceCountry, 57);
}

TEST_F(SellerDataTest, AVarcharLongerThanItsColumnIsCutAsItsSetterCuts)
{
    Gxdataspace::TCustomer issuer;
    TSellerData data;
    // Far longer than the column. The expected text comes from the property's own setter, so the
    // test needs no column width, and the size comparison proves that a cut really happened.
    data.nip = std::string(300, '7');
    ApplySellerData(data, issuer);
    Gxdataspace::TCustomer direct;
    direct.Prop<"nip">().SetValue(data.nip);
    EXPECT_EQ(SellerDataOf(issuer).nip, direct.Prop<"nip">().GetValue());
    EXPECT_LT(SellerDataOf(issuer).nip.size(), data.nip.size());
}

} // namespace

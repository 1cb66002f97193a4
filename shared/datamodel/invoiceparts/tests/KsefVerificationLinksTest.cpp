/*
 * Checks the invoice, offline and certificate links built from one record of KSeF data. Filled
 * makes a complete record, With changes it for a single case, and each row of LinkCases gives the
 * three links expected, an empty string meaning no link. The test runs all three builders on each
 * row, so it also shows which links must stay absent.
 */
#include "shared/datamodel/invoiceparts/KsefVerificationLinks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Gxdataspace;
using Mode = Protocol::TKsefMode;
using enum Protocol::TKsefStatus;

// The hosts differ so that a link shows which mode's address it was built from.
const TKsefQrEndpoints Endpoints{"https://demo.example", "https://prod.example"};

// An invoice with every piece present, in the given mode and status.
TKsefLinkData Filled(Protocol::TKsefMode mode, Protocol::TKsefStatus status)
{
    TKsefLinkData data;
    data.mode = mode;
    data.status = status;
    // Blanks and dashes are dropped, so the links hold PL1234567890.
    data.sellerNip = "PL 123-456-78-90";
    // Day and month differ, so the expected 07-03-2025 would show them swapped.
    data.dateOfIssue = *Velmocommons::TryEncodeDate(2025, 3, 7);
    // The links carry the hash trimmed and in URL form: + becomes -, / becomes _ and the padding
    // goes, which gives ab-c_d.
    data.invoiceHash = " ab+c/d== ";
    // Differs from invoiceHash, so a link built from the wrong hash is noticed. It appears as
    // o-r_g.
    data.offlineOriginalHash = "o+r/g=";
    data.offlineLink2Sign = "s/i+g==";
    data.cert2SerialNo = " 01AF ";
    // Type 1 appears as Nip in the certificate path; the cases below cover 0, 2 and 3.
    data.contextType = 1;
    data.contextId = " 5260250274 ";
    return data;
}

struct TLinkCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    std::string_view name;
    TKsefLinkData data;
    std::string invoice;
    std::string offline;
    std::string certificate;
};

// Takes the record by value, so the change stays within one case. The plain function pointer
// accepts only lambdas without captures.
TKsefLinkData With(TKsefLinkData data, void (*change)(TKsefLinkData&))
{
    change(data);
    return data;
}

// These strings must stand above LinkCases, which copies them while the file's globals are
// initialized in order.
const std::string ProdInvoice = "https://prod.example/invoice/PL1234567890/07-03-2025/ab-c_d";
const std::string ProdOffline = "https://prod.example/invoice/PL1234567890/07-03-2025/o-r_g";
// The path holds context type, context id, seller, serial number, offline hash and signature, in
// this order.
const std::string ProdCertificate =
    "https://prod.example/certificate/Nip/5260250274/PL1234567890/01AF/o-r_g/s_i-g";

// An accepted invoice has only the invoice link; an offline one, or a rejected one marked offline,
// has the other two. A missing signature, serial number or context drops just the certificate
// link, while a missing original hash drops both offline links. A seller number of " - " is empty
// once cleaned and leaves no link at all.
const TLinkCase LinkCases[] = {
    {"AcceptedHasOnlyTheInvoiceLink", Filled(Mode::Production, Accepted), ProdInvoice, "", ""},
    {"DemoModeUsesTheDemoAddress", Filled(Mode::Demo, Accepted),
     "https://demo.example/invoice/PL1234567890/07-03-2025/ab-c_d", "", ""},
    {"OfflineHasOfflineAndCertificateLinks", Filled(Mode::Production, Offline), "", ProdOffline,
     ProdCertificate},
    {"SentOfflineToo", Filled(Mode::Production, SentOffline), "", ProdOffline, ProdCertificate},
    {"RejectedWithoutOfflineHasNone", Filled(Mode::Production, Rejected), "", "", ""},
    {"RejectedOfflineHasLinks",
     With(Filled(Mode::Production, Rejected), [](TKsefLinkData& d) { d.offline = true; }), "", ProdOffline,
     ProdCertificate},
    {"TestModeHasNone", Filled(Mode::Test, Accepted), "", "", ""},
    {"NoModeHasNone", Filled(Mode::None, Offline), "", "", ""},
    {"ContextTypeZeroHasNoCertificate",
     With(Filled(Mode::Production, Offline), [](TKsefLinkData& d) { d.contextType = 0; }), "", ProdOffline,
     ""},
    {"ContextNipVatUe", With(Filled(Mode::Production, Offline), [](TKsefLinkData& d) { d.contextType = 2; }),
     "", ProdOffline, "https://prod.example/certificate/NipVatUe/5260250274/PL1234567890/01AF/o-r_g/s_i-g"},
    {"ContextInternalId",
     With(Filled(Mode::Production, Offline), [](TKsefLinkData& d) { d.contextType = 3; }), "", ProdOffline,
     "https://prod.example/certificate/InternalId/5260250274/PL1234567890/01AF/o-r_g/s_i-g"},
    {"NoSellerIdHasNone",
     With(Filled(Mode::Production, Accepted), [](TKsefLinkData& d) { d.sellerNip = " - "; }), "", "", ""},
    {"NoIssueDateHasNone",
     With(Filled(Mode::Production, Offline), [](TKsefLinkData& d) { d.dateOfIssue = 0.0; }), "", "", ""},
    {"BlankHashHasNoInvoiceLink",
     With(Filled(Mode::Production, Accepted), [](TKsefLinkData& d) { d.invoiceHash = "  "; }), "", "", ""},
    {"BlankSignatureHasNoCertificate",
     With(Filled(Mode::Production, Offline), [](TKsefLinkData& d) { d.offlineLink2Sign = " "; }), "",
     ProdOffline, ""},
    {"BlankSerialHasNoCertificate",
     With(Filled(Mode::Production, Offline), [](TKsefLinkData& d) { d.cert2SerialNo = ""; }), "", ProdOffline,
     ""},
    {"BlankContextIdHasNoCertificate",
     With(Filled(Mode::Production, Offline), [](TKsefLinkData& d) { d.contextId = " "; }), "", ProdOffline,
     ""},
    {"BlankOriginalHashHasNoOfflineLinks",
     With(Filled(Mode::Production, Offline), [](TKsefLinkData& d) { d.offlineOriginalHash = ""; }), "", "",
     ""},
};

class KsefVerificationLinksTest : public ::testing::TestWithParam<TLinkCase>
{
};

TEST_P(KsefVerificationLinksTest, BuildsTheLinksOfTheCase)
{
    const TLinkCase& c = GetParam();
    EXPECT_EQ(GetKsefInvoiceQrLink(c.data, Endpoints), c.invoice);
    EXPECT_EQ(GetKsefOfflineQrLink(c.data, Endpoints), c.offline);
    EXPECT_EQ(GetKsefCertificateQrLink(c.data, Endpoints), c.certificate);
}

INSTANTIATE_TEST_SUITE_P(Cases, KsefVerificationLinksTest, ::testing::ValuesIn(LinkCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A seller number without a country prefix goes into the link as it is, and leaving out the
// endpoints uses the default ones.
TEST(KsefVerificationLinksDefaults, PlainTenDigitNipAndDefaultAddress)
{
    TKsefLinkData data = Filled(Mode::Production, Accepted);
    data.sellerNip = "1234567890";
    const std::string link = GetKsefInvoiceQrLink(data);
    // Takes the expected address from the defaults themselves, so the test holds when that address
    // changes.
    EXPECT_EQ(link, TKsefQrEndpoints{}.production + "/invoice/1234567890/07-03-2025/ab-c_d");
}

} // namespace

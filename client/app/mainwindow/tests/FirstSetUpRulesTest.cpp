// What the first login of a new company leads the administrator through: the seller's page while
// the seller lacks a name or address, the numbering while nobody numbers documents.
#include "client/app/mainwindow/FirstSetUpRules.h"
#include "shared/companysettings/MySettings.h"

#include <gtest/gtest.h>

namespace {

using Clientsettings::TSettingsPageKind;
using Pages = std::vector<TSettingsPageKind>;

// Each case sets three settings and the administrator flag and expects the exact list of pages.
// The vectors are compared in order, so Seller has to come before Server when both are missing.
TEST(FirstSetUpRules, TheSellerThenTheNumberingWhileEitherIsMissing)
{
    struct Case
    {
        const char* name;
        bool administrator;
        const char* sellerName;
        const char* sellerAddress;
        int seqNoMode;
        Pages pages;
    };
    // Two blanks count as no name, so that case gets the seller's page though its address and
    // numbering are set. Numbering mode 0 alone asks for the Server page; modes 1 and 2 do not. A
    // user who is no administrator gets no pages even with everything missing.
    const Case cases[] = {
        {"a new company", true, "", "", 0, {TSettingsPageKind::Seller, TSettingsPageKind::Server}},
        {"a name of blanks", true, "  ", "ul. Długa 1, 00-950 Warszawa", 2,
         {TSettingsPageKind::Seller}},
        {"no address", true, "Łąka sp. z o.o.", "", 1, {TSettingsPageKind::Seller}},
        {"no numbering", true, "Łąka sp. z o.o.", "ul. Długa 1", 0, {TSettingsPageKind::Server}},
        {"reminded of the last number", true, "Łąka sp. z o.o.", "ul. Długa 1", 1, {}},
        {"all set", true, "Łąka sp. z o.o.", "ul. Długa 1", 2, {}},
        {"not an administrator", false, "", "", 0, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Fresh for each case, so no value carries over from the one before.
        Companysettings::TMySettings settings;
        settings.SellerName = test.sellerName;
        settings.SellerAddress = test.sellerAddress;
        settings.SeqNoMode = test.seqNoMode;
        EXPECT_EQ(Velmocommons::FirstSetUpPages(test.administrator, settings), test.pages);
    }
}

// The key depends on the page at the index and on what follows it: Seller at 0 of two announces
// the numbering too, Seller alone does not, and the numbering has the same key at index 1 of two
// as at index 0 alone.
TEST(FirstSetUpRules, EachPageSaysWhyTheSettingsOpenAndWhatFollows)
{
    const Pages both{TSettingsPageKind::Seller, TSettingsPageKind::Server};
    const Pages seller{TSettingsPageKind::Seller};
    const Pages numbering{TSettingsPageKind::Server};
    EXPECT_EQ(Velmocommons::FirstSetUpLeadKey(both, 0), "FirstSetUpSellerThenNumbering");
    EXPECT_EQ(Velmocommons::FirstSetUpLeadKey(both, 1), "FirstSetUpNumbering");
    EXPECT_EQ(Velmocommons::FirstSetUpLeadKey(seller, 0), "FirstSetUpSeller");
    EXPECT_EQ(Velmocommons::FirstSetUpLeadKey(numbering, 0), "FirstSetUpNumbering");
}

} // namespace

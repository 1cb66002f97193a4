// The client's side of the settings packet: the groups and languages a scope sends, and a packet
// read into the settings and the document languages, or refused without a trace.
#include "shared/companysettings/packet/PacketSettings.h"
#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/packet/DocLanguageShells.h"
#include "shared/companysettings/packet/SettingsScope.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/translation/DocumentLanguages.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Companysettings;
using namespace Velmocommons;

namespace {

// Runs the packet functions against the real language registries, which outlive a single test, so
// each test starts by rebuilding them. The helpers read the names and texts of the registered
// shells back, or build packet XML by hand, so that the reader is checked against fixed text and
// not against the output of SaveToXml.
class PacketSettingsTest : public testing::Test
{
protected:
    // The order counts: the registries are emptied, language 0 is loaded for the interface and for
    // documents, and the user languages 31 to 33 come after it because they take their texts from
    // it. Activating the interface language comes after the loads, so a test begins with that
    // shell active.
    void SetUp() override
    {
        InitGUITransl();
        GUILanguages().Clear();
        DocLanguages().Clear();
        LoadEmbeddedGUILang(0, std::vector<int>{20102, 10002});
        ASSERT_TRUE(GUILanguages().FindByCode(0)->Activate() && GUILanguages().FindByCode(0)->Load());
        ASSERT_TRUE(LoadEmbeddedDocLang(0, 20111)) << GTL_LastLoadError();
        // No files: the user languages start with the Polish texts.
        for (const int code : {31, 32, 33}) {
            LoadDocLang(code, "/nonexistent/kv-user.lng");
        }
        ASSERT_TRUE(ActivateGUILang(0));
        // Keeps the reference's text as the raw material for NamedShell.
        ASSERT_TRUE(GTL_SaveShellMem_2(DocLanguages().FindByCode(0)->DLLIndex(), FPolish));
    }

    // The Polish document shell under another name.
    std::string NamedShell(const std::string& name) const
    {
        std::string text = FPolish;
        // 11 is the length of "Name=Polish". Were that text missing, find would return npos and
        // replace would throw, failing the test.
        text.replace(text.find("Name=Polish"), 11, "Name=" + name);
        return text;
    }

    // The code must be registered already, since the record found is used without a null test;
    // SetUp registers 0 and 31 to 33.
    static std::string ShellName(int code)
    {
        TLangHeader header;
        EXPECT_TRUE(GTL_GetShellHdr(DocLanguages().FindByCode(code)->DLLIndex(), header));
        return header.Name;
    }

    static std::string Shell(int code)
    {
        std::string text;
        EXPECT_TRUE(GTL_SaveShellMem_2(DocLanguages().FindByCode(code)->DLLIndex(), text));
        return text;
    }

    // The standard text is encoded here, while translations must already be finished XML, as Item
    // makes it.
    static std::string Packet(const std::string& standard, const std::string& translations = {})
    {
        return "<settings>\r\n<standard>" + StrConv_Base64Encode(standard) +
               "</standard>\r\n<translations>\r\n" + translations + "</translations>\r\n</settings>\r\n";
    }

    static std::string Item(int code, const std::string& contents)
    {
        return "<item>\r\n<code>" + std::to_string(code) + "</code>\r\n<contents>" +
               StrConv_Base64Encode(contents) + "</contents>\r\n</item>\r\n";
    }

    std::string FPolish;
};

TEST_F(PacketSettingsTest, TheScopeDecidesTheGroupsAndWhetherTheUserLanguagesTravel)
{
    struct TCase
    {
        std::uint32_t scope;
        bool seller;
        bool translations;
    };
    // One scope without bits, one with a plain group, one with the documents bit that also brings
    // the languages, and one with all thirteen bits set.
    const TCase cases[] = {
        {0, false, false},
        {0x80, true, false},
        {OwnTranslationsScope, false, true},
        {0x1FFF, true, true},
    };
    TMySettings settings;
    for (const TCase& c : cases) {
        const TSettingsPacket packet = CustomSettingsPacket(settings, c.scope);
        // The user interface and the hints travel whatever the scope.
        EXPECT_NE(packet.Standard.find("[GENERAL]"), std::string::npos) << c.scope;
        EXPECT_NE(packet.Standard.find("[HINTS]"), std::string::npos) << c.scope;
        EXPECT_EQ(packet.Standard.find("[DEFAULT_SELLER]") != std::string::npos, c.seller) << c.scope;
        std::vector<int> codes;
        for (const TPacketTranslation& translation : packet.Translations) {
            codes.push_back(translation.Code);
            // The packet must carry the same text as the registered shell gives when saved
            // directly.
            EXPECT_EQ(translation.Contents, Shell(translation.Code));
        }
        EXPECT_EQ(codes, c.translations ? std::vector<int>({31, 32, 33}) : std::vector<int>()) << c.scope;
    }
}

TEST_F(PacketSettingsTest, TheCompanysPacketHoldsEverythingWithTheUserLanguages)
{
    TMySettings settings;
    settings.SetIncludeHeader(false); // no time stamp to tick between the two texts
    settings.SellerName = "Firma";
    const TSettingsPacket packet = GlobalSettingsPacket(settings);
    EXPECT_EQ(packet.Standard, settings.AsString());
    ASSERT_EQ(packet.Translations.size(), 3u);
    // The languages come in registration order, 31, 32, 33, so the last of the three is 33.
    EXPECT_EQ(packet.Translations[2].Code, 33);
}

TEST_F(PacketSettingsTest, APacketLoadsOverTheSettingsAndReplacesTheUserLanguages)
{
    TMySettings settings;
    settings.SellerName = "kept";
    // Renames 31 beforehand, so that its return to "Polish" below proves a reset and not merely
    // that nothing happened.
    ApplyDocLanguageShell(31, NamedShell("Before"));
    std::string error;
    ASSERT_TRUE(
        ReadSettingsPacket(Packet("[GENERAL]\r\nView=1\r\n", Item(32, NamedShell("Mine"))), settings, error))
        << error;
    EXPECT_EQ(settings.View, 1u);
    // The packet's text has no seller name, and loading over the settings leaves keys it does not
    // mention alone.
    EXPECT_EQ(settings.SellerName, "kept");
    EXPECT_EQ(ShellName(32), "Mine");
    // A language the packet lacks is reset to the reference's texts.
    EXPECT_EQ(ShellName(31), "Polish");
    EXPECT_EQ(ShellName(33), "Polish");
    // Loading document languages must not leave one of their shells active; the interface
    // language's shell has to be the active one again.
    EXPECT_EQ(GTL_GetActiveShell(), static_cast<TShellIndex>(GUILanguages().FindByCode(0)->DLLIndex()));
}

TEST_F(PacketSettingsTest, ADamagedPacketIsAnErrorAndLeavesTheSettingsAndLanguagesExactlyAsTheyWere)
{
    const std::string mine = Item(32, NamedShell("Mine"));
    // The first four fail in LoadFromXml: empty, no XML, no "standard" element, and a root that is
    // never closed. The last two are sound packets whose settings text the INI reader refuses, one
    // for an unclosed section name and one for a line without a key. Where a case carries the
    // language item, its shell is a valid one, so an unchanged language 32 shows that the refusal
    // came before any language was applied.
    const std::string cases[] = {
        "",
        "not a packet",
        "<settings><translations>" + mine + "</translations></settings>",
        "<settings><standard>" + StrConv_Base64Encode("[GENERAL]\r\nView=1\r\n") + "</standard>",
        Packet("[GENERAL\r\nView=1\r\n", mine),
        Packet("[GENERAL]\r\nView=1\r\nno key line\r\n", mine),
    };
    TMySettings settings;
    settings.SetIncludeHeader(false); // no time stamp to tick between the two texts
    settings.SellerName = "kept";
    const std::string before = settings.AsString();
    const std::string shell = Shell(32);
    // All cases share one settings object, so a change left behind by one of them would show at
    // once against the state saved before the loop.
    for (const std::string& text : cases) {
        std::string error;
        EXPECT_FALSE(ReadSettingsPacket(text, settings, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(settings.AsString(), before) << text;
        EXPECT_EQ(Shell(32), shell) << text;
    }
}

} // namespace

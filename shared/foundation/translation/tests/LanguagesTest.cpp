/*
 * Tests the language records that sit on top of the shells. A record joins a language code to a
 * source, either embedded resources or files, and to the index of the shell its texts live in.
 * Interface languages use shell 0, and each built-in document language gets a new shell when it is
 * registered, so activating a language by code comes down to activating its shell. The two
 * language lists and the code that SwitchToGUILang remembers are global, and SetUp clears them
 * along with the shells.
 */
#include "shared/foundation/translation/Languages.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace Velmocommons;

namespace {

constexpr int PolishMain = 20102;
constexpr int EnglishMain = 20103;

class LanguagesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        InitGUITransl();
        // Records left in either list would name shells that InitGUITransl has just dropped.
        GUILanguages().Clear();
        DocLanguages().Clear();
        BackToDocLang(); // forgets a code an earlier test left
        char pattern[] = "/tmp/languages-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string WriteFile(const std::string& name, std::string_view text) const
    {
        const std::string path = (m_folder / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // The order of registration decides the shells: codes 0, 1, 2 and 5 get shells 1, 2, 3 and 4,
    // and the last one stays active. A failed ASSERT leaves only this helper; the calling test
    // runs on.
    static void RegisterBuiltInDocLanguages()
    {
        for (const auto& [code, resid] : {std::pair{0, 20111}, {1, 20112}, {2, 20113}, {5, 20114}}) {
            ASSERT_TRUE(LoadEmbeddedDocLang(code, resid)) << GTL_LastLoadError();
        }
    }

    std::filesystem::path m_folder;
};

} // namespace

TEST_F(LanguagesTest, InterfaceLanguageReportsTheHeaderOfItsFirstPart)
{
    // Registering already reads the header of the first resource, so the symbol and name are known
    // while the shell is still empty.
    LoadEmbeddedGUILang(0, std::vector<int>{PolishMain, EnglishMain});
    LoadEmbeddedGUILang(1, EnglishMain);
    TLanguageRecord* polish = GUILanguages().FindByCode(0);
    ASSERT_NE(polish, nullptr);
    EXPECT_EQ(polish->ISOCode(), "PL");
    EXPECT_EQ(polish->Name(), "Polski");
    EXPECT_EQ(polish->DLLIndex(), 0);
    EXPECT_EQ(polish->GetResID(), PolishMain);
    EXPECT_EQ(GTL_GetSectionCount(), 0); // registering loads no shell
    EXPECT_EQ(GUILanguages().FindByCode(1)->Name(), "English");

    // Fills the active shell, which is still shell 0 here.
    ASSERT_TRUE(polish->Load());
    EXPECT_EQ(GTL_LngStr("Numbers", "Yes"), "Tak"); // the first part's text wins
    EXPECT_EQ(GUILanguages().FindByCode(7), nullptr);
}

TEST_F(LanguagesTest, BuiltInDocumentLanguagesGetShellsOfTheirOwn)
{
    LoadEmbeddedGUILang(0, PolishMain);
    RegisterBuiltInDocLanguages();
    const int codes[] = {0, 1, 2, 5};
    const char* symbols[] = {"PL", "EN", "DE", "NL"};
    ASSERT_EQ(DocLanguages().getCount(), 4);
    // The shell index is i + 1 because shell 0 belongs to the interface language. Code and shell
    // index are separate numbers: code 5 is in shell 4.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(symbols[i]);
        const TLanguageRecord* record = DocLanguages().getPointer(i);
        EXPECT_EQ(record->Code(), codes[i]);
        EXPECT_EQ(record->DLLIndex(), i + 1);
        EXPECT_EQ(record->ISOCode(), symbols[i]);
        EXPECT_EQ(DocLanguages().FindByDLLIndex(i + 1), record);
    }
    EXPECT_EQ(GTL_GetActiveShell(), 4u);
    EXPECT_EQ(DocLanguages().GetActive(), DocLanguages().FindByCode(5));
    EXPECT_EQ(GTL_LngStr("Numbers", "No"), "Nee");

    EXPECT_TRUE(ActivateGUILang(0));
    // Shell 0 is active now and no document record has that index.
    EXPECT_EQ(DocLanguages().GetActive(), nullptr);
    EXPECT_EQ(GUILanguages().GetActive(), GUILanguages().FindByCode(0));
    EXPECT_TRUE(ActivateDocLang(2));
    EXPECT_EQ(GTL_LngStr("Numbers", "No"), "Nein");
    // Code 3 is not registered, so the call fails and shell 3, which holds code 2, stays active.
    EXPECT_FALSE(ActivateDocLang(3));
    EXPECT_EQ(GTL_GetActiveShell(), 3u);
    EXPECT_EQ(DocLanguages().FindByDLLIndex(9), nullptr);
}

TEST_F(LanguagesTest, SwitchToInterfaceLanguageAndBack)
{
    LoadEmbeddedGUILang(0, PolishMain);
    // Has to come before the document languages are registered, since that leaves another shell
    // active and Load would fill that one.
    ASSERT_TRUE(GUILanguages().FindByCode(0)->Load());
    RegisterBuiltInDocLanguages();

    // Nothing to come back to while no document language is active.
    ActivateGUILang(0);
    SwitchToGUILang(0);
    BackToDocLang();
    EXPECT_EQ(GTL_GetActiveShell(), 0u);

    ASSERT_TRUE(ActivateDocLang(1));
    // Remembers document code 1 for the BackToDocLang call below.
    SwitchToGUILang(0);
    EXPECT_EQ(GTL_GetActiveShell(), 0u);
    EXPECT_EQ(GTL_LngStr("Numbers", "Yes"), "Tak");
    BackToDocLang();
    EXPECT_EQ(DocLanguages().GetActive(), DocLanguages().FindByCode(1));
    ActivateDocLang(2);
    // The remembered code was used up by the first return. Were 1 still kept, this call would
    // leave code 2 again.
    BackToDocLang();
    EXPECT_EQ(DocLanguages().GetActive(), DocLanguages().FindByCode(2));
}

TEST_F(LanguagesTest, LanguageCodesAndSymbols)
{
    const std::pair<int, const char*> pairs[] = {{0, "PL"}, {1, "EN"}, {2, "DE"}, {3, "IT"}, {4, "SE"},
                                                 {5, "NL"}, {6, "ES"}, {7, "FI"}, {8, "FR"}};
    for (const auto& [code, symbol] : pairs) {
        SCOPED_TRACE(symbol);
        EXPECT_EQ(LanguageCodeToString(code), symbol);
        EXPECT_EQ(StringToLanguageCode(symbol), code);
    }
    // Values on both sides of the range 0 to 8 give an empty symbol.
    for (const int code : {-1, 9, 31}) {
        EXPECT_EQ(LanguageCodeToString(code), "");
    }
    // Blanks around a symbol and its case do not matter, but a blank inside it does, as "P L"
    // shows below. Unknown and empty symbols give -1.
    EXPECT_EQ(StringToLanguageCode(" nl "), 5);
    EXPECT_EQ(StringToLanguageCode("\tDe"), 2);
    EXPECT_EQ(StringToLanguageCode("XX"), -1);
    EXPECT_EQ(StringToLanguageCode(""), -1);
    EXPECT_EQ(StringToLanguageCode("P L"), -1);
}

TEST_F(LanguagesTest, RecordLoadsFromFileAndKeepsItselfOnFailure)
{
    TLanguageRecord record;
    EXPECT_FALSE(record.Load()); // names neither file nor resource
    EXPECT_FALSE(record.LoadHeader());

    const std::string path = WriteFile("u1.lng", "[HEAD]\nSymbol=U1\nName=User1\n[NUMBERS]\nYes=Ja\n");
    record.SetFileName(path);
    // Takes the name and symbol from the file but puts no sections into the shell.
    ASSERT_TRUE(record.LoadHeader());
    EXPECT_EQ(record.Name(), "User1");
    EXPECT_EQ(GTL_GetSectionCount(), 0);
    ASSERT_TRUE(record.Load());
    EXPECT_EQ(record.GetFileName(), path);
    EXPECT_EQ(GTL_LngStr("Numbers", "Yes"), "Ja");

    // The third line has no "=", so the file is malformed. The record then keeps the symbol and
    // name of the last good load, and the shell keeps its texts.
    record.SetFileName(WriteFile("bad.lng", "[HEAD]\nSymbol=U2\nName\n"));
    EXPECT_FALSE(record.Load());
    EXPECT_EQ(record.ISOCode(), "U1");
    EXPECT_EQ(record.Name(), "User1");
    EXPECT_EQ(GTL_LngStr("Numbers", "Yes"), "Ja");

    TComplexLanguageRecord parts;
    parts.AddFileName(WriteFile("p1.lng", "[HEAD]\nSymbol=PL\nName=Polski\n[A]\nK=1\n"));
    parts.AddFileName(WriteFile("p2.lng", "\n[B]\nK=2\n"));
    EXPECT_EQ(parts.GetFileNameCount(), 2);
    // There are two files, at 0 and 1. An index past the end gives an empty name, and a record
    // built from files reports 0 for a resource.
    EXPECT_EQ(parts.GetFileNames(2), "");
    EXPECT_EQ(parts.GetResIDs(0), 0);
    ASSERT_TRUE(parts.Load());
    EXPECT_EQ(parts.ISOCode(), "PL");
    EXPECT_EQ(GTL_LngStr("B", "K"), "2");

    TComplexLanguageRecord empty;
    EXPECT_FALSE(empty.Load());
}

TEST_F(LanguagesTest, VerifyResourceLeavesTheActiveShellAlone)
{
    RegisterBuiltInDocLanguages();
    TLanguageRecord user;
    // Binds the record to a shell of its own, number 5 after shell 0 and the four document shells.
    // It must be activated before Load, or the file would overwrite the last document shell.
    user.SetDLLIndex(static_cast<int>(GTL_CreateNewShell()));
    user.SetFileName(WriteFile("u1.lng", "[HEAD]\nSymbol=U1\nName=User1\n[NUMBERS]\nYes=Ja\n[OLD]\nK=1\n"));
    ASSERT_TRUE(user.Activate());
    ASSERT_TRUE(user.Load());
    ASSERT_TRUE(ActivateDocLang(1));

    const TLanguageRecord& reference = *DocLanguages().FindByCode(0);
    // True means the user's shell was changed to match the reference: the missing DrawerVatID was
    // copied in, the extra OLD section went away and the user's own "Ja" stayed. The second call
    // finds nothing left to change and returns false.
    EXPECT_TRUE(VerifyResource(reference, user));
    EXPECT_FALSE(VerifyResource(reference, user));
    // Code 1, activated just before the check, lives in shell 2.
    EXPECT_EQ(GTL_GetActiveShell(), 2u);
    EXPECT_EQ(GTL_LngStr_2(user.DLLIndex(), "Numbers", "Yes"), "Ja");
    EXPECT_EQ(GTL_LngStr_2(user.DLLIndex(), "Commons", "DrawerVatID"), "NIP: %s");
    EXPECT_EQ(GTL_LngStr_2(user.DLLIndex(), "Old", "K"), "");
}

/*
 * Runs the GTL_ functions against real shell files: loading, look-up with arguments, list values,
 * editing, backup and saving. A shell here is a numbered set of sections, each holding keys with
 * their texts. GTL_LoadShell fills whichever shell is active, while look-ups go to the active
 * shell or, in the forms that take an index, to the one named. Tests with a second shell therefore
 * activate it, load it and switch back before they check anything. The shells are global to the
 * process, so the fixture resets them before each test.
 */
#include "shared/foundation/translation/GuiTransl.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

using namespace Velmocommons;

namespace {

// MESSAGES includes COMMONMESSAGES, and both hold Saved: the section's own text must win, while
// Deleted can only be reached through the include. "##" stands for one "#", and "%%" becomes "%"
// only when arguments are filled in. The file opens with a UTF-8 byte order mark and ends its
// lines with CR LF.
const char* const SampleShell = "\xEF\xBB\xBF[HEAD]\r\n"
                                "Symbol=PL\r\n"
                                "Name=Polski\r\n"
                                "\r\n"
                                "[NUMBERS]\r\n"
                                "Months=styczeń;luty;marzec;\r\n"
                                "TaxNAOptions=np;n.p.;np.;\r\n"
                                "\r\n"
                                "[MESSAGES]\r\n"
                                "$include=COMMONMESSAGES;\r\n"
                                "Saved=Zapisano dokument %s w magazynie %s.\r\n"
                                "Percent=Rabat %s%% dla %s\r\n"
                                "VatLabel=% VAT:\r\n"
                                "Hash=Nr ##%s\r\n"
                                "\r\n"
                                "[COMMONMESSAGES]\r\n"
                                "Saved=not this one\r\n"
                                "Deleted=Usunięto %s\r\n";

class GuiTranslTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Drops the shells and texts that an earlier test in the same process left behind.
        InitGUITransl();
        // mkdtemp writes the generated name over the X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/guitransl-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string WriteFile(const std::string& name, std::string_view text) const
    {
        const std::string path = (m_folder / name).string();
        // Binary mode keeps the line ends exactly as the test spells them. The temporary stream is
        // destroyed at the end of this statement, which flushes and closes the file before its
        // path is handed out.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::filesystem::path m_folder;
};

} // namespace

TEST_F(GuiTranslTest, StartsWithOneEmptyActiveShell)
{
    // Leaves a second shell behind, so that the next call has something to discard: the count must
    // drop from 2 to 1.
    GTL_CreateNewShell();
    InitGUITransl();
    EXPECT_EQ(GTL_GetShellCount(), 1u);
    EXPECT_EQ(GTL_GetActiveShell(), 0u);
    EXPECT_EQ(GTL_GetSectionCount(), 0);
    EXPECT_EQ(GTL_LngStr("NUMBERS", "Yes"), "");
}

TEST_F(GuiTranslTest, LoadsAShellFileWithItsHeader)
{
    const std::string path = WriteFile("pl.lng", SampleShell);
    ASSERT_TRUE(GTL_LoadShell(path)) << GTL_LastLoadError();
    TLangHeader header;
    GTL_GetLangHeader(header);
    EXPECT_EQ(header.Symbol, "PL");
    EXPECT_EQ(header.Name, "Polski");
    EXPECT_EQ(header.FileName, path);
    // Section names are found without regard to case, but the name comes back as the file spells
    // it.
    EXPECT_EQ(GTL_GetSectionName2(GTL_GetSectionIndex("numbers")), "NUMBERS");
    EXPECT_EQ(GTL_GetSectionIndex("Nothing"), -1);
}

TEST_F(GuiTranslTest, FillsArgumentsOnlyWhenGiven)
{
    ASSERT_TRUE(GTL_LoadShell(WriteFile("pl.lng", SampleShell)));
    // The last parameter of a look-up is the number of arguments given. With 2, both "%s" are
    // filled; with 1, the second becomes empty, giving "w magazynie ."; with 0, the text comes
    // back untouched, "%%" included. A count above the number of placeholders, such as 9 for two,
    // does no harm.
    struct Case
    {
        std::string result;
        const char* expected;
    };
    // Initialisers in braces run from left to right and result is a std::string, so each text is
    // stored before the next GTL_StrArgsA call refills the argument array.
    const Case cases[] = {
        {GTL_LngStr("Messages", "Saved", GTL_StrArgsA("FV 1/2024", "Główny"), 2),
         "Zapisano dokument FV 1/2024 w magazynie Główny."},
        {GTL_LngStr("Messages", "Saved", GTL_StrArgsA("FV 1/2024", "Główny"), 1),
         "Zapisano dokument FV 1/2024 w magazynie ."},
        {GTL_LngStr("Messages", "Saved"), "Zapisano dokument %s w magazynie %s."},
        {GTL_LngStr("Messages", "Saved", GTL_StrArgsA("a", "b"), 0), "Zapisano dokument %s w magazynie %s."},
        {GTL_LngStr("Messages", "Percent", GTL_StrArgsA("5", "Kowalski"), 2), "Rabat 5% dla Kowalski"},
        {GTL_LngStr("Messages", "Percent"), "Rabat %s%% dla %s"},
        {GTL_LngStr("Messages", "VatLabel"), "% VAT:"},
        {GTL_LngStr("Messages", "Hash", "7"), "Nr #7"},
        {GTL_LngStr("Messages", "Deleted", "FV 2"), "Usunięto FV 2"},
        {GTL_LngStrW("Messages", "Deleted", "FV 3"), "Usunięto FV 3"},
        {GTL_LngStrW("MESSAGES", "SAVED", GTL_StrArgsW("x", "y", "z"), 9),
         "Zapisano dokument x w magazynie y."},
        {GTL_LngStr("Messages", "Missing", "x"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.result, c.expected);
    }
}

TEST_F(GuiTranslTest, OneArgumentFormEmptiesTheOtherEntries)
{
    ASSERT_TRUE(GTL_LoadShell(WriteFile("pl.lng", SampleShell)));
    // Bound by reference on purpose: the checks below watch the same array change under later
    // calls.
    const TGTLArgs& args = GTL_StrArgsA("1", "2", "3", "4", "5", "6", "7", "8", "9");
    EXPECT_EQ(args[8], "9");
    EXPECT_EQ(GTL_LngStr("Messages", "Deleted", "x"), "Usunięto x");
    // The one-argument look-up refilled the array behind args, so the "1" to "9" set above are
    // gone. A reference from GTL_StrArgsA is good only until the next narrow call that takes
    // arguments.
    EXPECT_EQ(args, (TGTLArgs{"x", "", "", "", "", "", "", "", ""}));
    // The two widths keep arrays of their own.
    const TGTLArgs& wide = GTL_StrArgsW("w1", "w2");
    GTL_StrArgsA("a1");
    EXPECT_EQ(wide[1], "w2");
}

TEST_F(GuiTranslTest, ExplicitShellLookUpLeavesTheActiveOneAlone)
{
    ASSERT_TRUE(GTL_LoadShell(WriteFile("pl.lng", SampleShell)));
    // A new shell is created empty and does not become the active one.
    const TShellIndex english = GTL_CreateNewShell();
    EXPECT_EQ(GTL_GetActiveShell(), 0u);
    // Without this switch the English file would be loaded into shell 0 in place of the Polish
    // one.
    ASSERT_TRUE(GTL_ActivateShell(english));
    ASSERT_TRUE(GTL_LoadShell(WriteFile("en.lng", "[HEAD]\nSymbol=EN\n[MESSAGES]\nDeleted=Deleted %s\n")));
    ASSERT_TRUE(GTL_ActivateShell(0));
    EXPECT_EQ(GTL_LngStr_2(english, "Messages", "Deleted", "x"), "Deleted x");
    EXPECT_EQ(GTL_LngStrW_2(english, "Messages", "Deleted", GTL_StrArgsW("y"), 1), "Deleted y");
    EXPECT_EQ(GTL_LngStr("Messages", "Deleted", "x"), "Usunięto x");
    // No shell has index 7: the look-up gives an empty text, and the activation below fails
    // without moving away from shell 0.
    EXPECT_EQ(GTL_LngStr_2(7, "Messages", "Deleted"), "");
    EXPECT_FALSE(GTL_ActivateShell(7));
    EXPECT_EQ(GTL_GetActiveShell(), 0u);
    TLangHeader header;
    EXPECT_TRUE(GTL_GetShellHdr(english, header));
    EXPECT_EQ(header.Symbol, "EN");
    EXPECT_FALSE(GTL_GetShellHdr(7, header));
}

TEST_F(GuiTranslTest, LongTextsAreNotCut)
{
    // The second look-up returns 20000 + 20000 = 40000 characters, so a fixed buffer anywhere on
    // the way from file to result would show.
    const std::string longText(20000, 'x');
    ASSERT_TRUE(GTL_LoadShell(WriteFile("long.lng", "[A]\nLong=" + longText + "%s\n")));
    EXPECT_EQ(GTL_LngStr("A", "Long"), longText + "%s");
    EXPECT_EQ(GTL_LngStr("A", "Long", longText), longText + longText);
}

TEST_F(GuiTranslTest, FindTextTellsAMissingKeyFromAnEmptyText)
{
    // Covers three outcomes: Empty is present with no text, LName is found through the include of
    // FRAME, and LCity is in neither section and gives nullopt. GTL_LngStr returns "" for a
    // missing key and so cannot tell the first case from the last.
    ASSERT_TRUE(GTL_LoadShell(
        WriteFile("a.lng", "[TRANSLATORWND]\n$include=FRAME;\nEmpty=\n[FRAME]\nLName=Nazwa\n")));
    EXPECT_EQ(GTL_FindText("TranslatorWnd", "Empty"), std::optional<std::string>(""));
    EXPECT_EQ(GTL_FindText("TranslatorWnd", "LName"), std::optional<std::string>("Nazwa"));
    EXPECT_EQ(GTL_FindText("TranslatorWnd", "LCity"), std::nullopt);
}

TEST_F(GuiTranslTest, FailedLoadSaysWhyAndKeepsTheShell)
{
    ASSERT_TRUE(GTL_LoadShell(WriteFile("pl.lng", SampleShell)));
    // The bad line is the fifth because the blank line after Symbol counts too.
    const std::string broken =
        WriteFile("broken.lng", "[HEAD]\r\nSymbol=XX\r\n\r\n[A]\r\nthis line is wrong\r\n");
    EXPECT_FALSE(GTL_LoadShell(broken));
    EXPECT_NE(GTL_LastLoadError().find("\"" + broken + "\", line 5:"), std::string::npos)
        << GTL_LastLoadError();

    // The good part comes first. Were it applied before the second is read, the header checked at
    // the end would show OK instead of PL.
    const std::string parts[] = {WriteFile("ok.lng", "[HEAD]\nSymbol=OK\n"), broken};
    EXPECT_FALSE(GTL_LoadMultiPartShell(parts));
    EXPECT_FALSE(GTL_LoadShell((m_folder / "absent.lng").string()));
    EXPECT_NE(GTL_LastLoadError().find("absent.lng"), std::string::npos);
    // A folder is no shell file either, although the path exists.
    EXPECT_FALSE(GTL_LoadShell(m_folder.string()));
    EXPECT_FALSE(GTL_LoadShellRes(99999));
    EXPECT_NE(GTL_LastLoadError().find("shell99999"), std::string::npos);
    EXPECT_FALSE(GTL_LoadMultiPartShellRes({}));

    TLangHeader header;
    // The header of broken.lng is well formed and the fault lies in a later section, yet reading
    // just the header fails as well.
    EXPECT_FALSE(GTL_LoadShellHdr(broken, header));
    // Refills header from the active shell, which none of the failed loads may have touched.
    GTL_GetLangHeader(header);
    EXPECT_EQ(header.Symbol, "PL");
    EXPECT_EQ(GTL_LngStr("Messages", "Deleted", "x"), "Usunięto x");
}

TEST_F(GuiTranslTest, MultiPartShellJoinsPartsInOrder)
{
    // The second part has a byte order mark of its own and repeats SELLERWND. Its LName loses to
    // the one already read and its LBank is added, so the result has three sections: HEAD,
    // SELLERWND and INVOICEWND.
    const std::string parts[] = {
        WriteFile("main.lng",
                  "\xEF\xBB\xBF[HEAD]\r\nSymbol=PL\r\nName=Polski\r\n[SELLERWND]\r\nLName=Nazwa\r\n"),
        WriteFile(
            "invoices.lng",
            "\xEF\xBB\xBF\r\n[SELLERWND]\r\nLName=ignored\r\nLBank=Bank\r\n[INVOICEWND]\r\nGB=Faktura\r\n"),
    };
    TLangHeader header;
    // A part without a HEAD section is not an error; its header fields are just empty.
    ASSERT_TRUE(GTL_LoadShellHdr(parts[1], header));
    EXPECT_EQ(header.Symbol, "");
    ASSERT_TRUE(GTL_LoadMultiPartShell(parts)) << GTL_LastLoadError();
    GTL_GetLangHeader(header);
    EXPECT_EQ(header.Symbol, "PL");
    EXPECT_EQ(header.FileName, parts[0]);
    EXPECT_EQ(GTL_LngStr("SellerWnd", "LName"), "Nazwa");
    EXPECT_EQ(GTL_LngStr("SellerWnd", "LBank"), "Bank");
    EXPECT_EQ(GTL_LngStr("InvoiceWnd", "GB"), "Faktura");
    EXPECT_EQ(GTL_GetSectionCount(), 3);
}

TEST_F(GuiTranslTest, ListValues)
{
    ASSERT_TRUE(GTL_LoadShell(WriteFile("pl.lng", SampleShell)));
    const TShellIndex other = GTL_CreateNewShell();
    const int numbers = GTL_GetSectionIndex("Numbers");
    // The semicolon after "marzec" ends the third item and does not open an empty fourth one.
    EXPECT_EQ(GTL_GetListItemCount(numbers, "Months"), 3);
    EXPECT_EQ(GTL_GetListItemCount(numbers, "Missing"), 0);
    EXPECT_EQ(GTL_GetListItem2("Numbers", "Months", 2), "marzec");
    EXPECT_EQ(GTL_GetListItemW2("Numbers", "Months", 0), "styczeń");
    // Items count from 0, so 3 is one past the end and gives an empty text.
    EXPECT_EQ(GTL_GetListItem2("Numbers", "Months", 3), "");
    EXPECT_EQ(GTL_GetListItem2(0, "Numbers", "Months", 1), "luty");
    EXPECT_EQ(GTL_GetListItemW2(other, "Numbers", "Months", 1), "");
    // Whole items are compared: "np." is item 2, although item 0 is "np".
    EXPECT_EQ(GTL_GetListItemIndex("Numbers", "TaxNAOptions", "np."), 2);
    EXPECT_EQ(GTL_GetListItemIndex("Numbers", "TaxNAOptions", "zw."), -1);
}

TEST_F(GuiTranslTest, EditSaveBackUpAndRestore)
{
    ASSERT_TRUE(GTL_LoadShell(WriteFile("pl.lng", SampleShell)));
    // Taken before the first edit, so the restore at the end has to undo all of them.
    ASSERT_TRUE(GTL_BackupShell_2(0));
    const int section = GTL_AddSection("COMMONS");
    // The sample's four sections hold indexes 0 to 3.
    ASSERT_EQ(section, 4);
    EXPECT_EQ(GTL_AddValue(section, "DrawerVatID", "NIP: %s"), 0);
    // A value takes one line in the file, so a text with a line end is refused. Nothing is added,
    // which is why the next Tag gets index 1.
    EXPECT_EQ(GTL_AddValue(section, "Tag", "two\nlines"), -1);
    EXPECT_EQ(GTL_AddValue(section, "Tag", "t"), 1);
    // Raw text is written as in a file, with "#" doubled: "C## ##%s" is stored as "C# #%s" and
    // doubled again when the shell is saved.
    EXPECT_TRUE(GTL_SetValueFromRawW(section, 1, "C## ##%s"));
    EXPECT_EQ(GTL_GetValue2(section, 1), "C# #%s");
    EXPECT_TRUE(GTL_SetValueW(section, 0, "VAT: %s"));
    EXPECT_EQ(GTL_GetValueW2(section, 0), "VAT: %s");
    EXPECT_EQ(GTL_GetValueCount(section), 2);
    EXPECT_EQ(GTL_GetValueName2(section, 1), "Tag");
    EXPECT_EQ(GTL_GetValueIndex(section, "TAG"), 1);
    // Later values move down by one, so an index kept from before a deletion names another value:
    // Tag goes from 1 to 0.
    EXPECT_TRUE(GTL_DeleteValue(section, 0));
    EXPECT_EQ(GTL_GetValueIndex(section, "Tag"), 0);
    EXPECT_FALSE(GTL_SetValueW(section, 5, "x"));

    std::string saved;
    ASSERT_TRUE(GTL_SaveShellMem_2(0, saved));
    EXPECT_NE(saved.find("[COMMONS]\r\nTag=C## ##%s\r\n"), std::string::npos);
    // The failed save must leave the text in saved alone, as it is written to a file and loaded
    // again below.
    EXPECT_FALSE(GTL_SaveShellMem_2(5, saved));

    const TShellIndex copy = GTL_CreateNewShell();
    // This shell was never backed up, so there is nothing to restore.
    EXPECT_FALSE(GTL_RestoreShell_2(copy));
    ASSERT_TRUE(GTL_ActivateShell(copy));
    ASSERT_TRUE(GTL_LoadShell(WriteFile("saved.lng", saved)));
    EXPECT_EQ(GTL_LngStr("Commons", "Tag", "1"), "C# #1");
    // Deleted is reached through the include, so "$include" has to survive saving as well.
    EXPECT_EQ(GTL_LngStr("Messages", "Deleted", "x"), "Usunięto x");

    ASSERT_TRUE(GTL_ActivateShell(0));
    EXPECT_TRUE(GTL_DeleteSection(GTL_GetSectionIndex("Messages")));
    EXPECT_TRUE(GTL_RestoreShell_2(0));
    // The section was added after the backup, so the restore removes it, just as it brings back
    // the deleted MESSAGES.
    EXPECT_EQ(GTL_GetSectionIndex("Commons"), -1);
    EXPECT_EQ(GTL_LngStr("Messages", "Deleted", "x"), "Usunięto x");
}

TEST_F(GuiTranslTest, ConcurrentLookUpsKeepTheirOwnArguments)
{
    ASSERT_TRUE(GTL_LoadShell(WriteFile("pl.lng", SampleShell)));
    const TShellIndex english = GTL_CreateNewShell();
    ASSERT_TRUE(GTL_ActivateShell(english));
    ASSERT_TRUE(
        GTL_LoadShell(WriteFile("en.lng", "[MESSAGES]\nSaved=Saved %s in %s.\nDeleted=Deleted %s\n")));
    // All loading and switching ends here. The threads below only look texts up, and the active
    // shell stays the same while they run.
    ASSERT_TRUE(GTL_ActivateShell(0));

    constexpr int Threads = 8;
    constexpr int Iterations = 2000;
    std::atomic<int> wrong = 0;
    std::atomic<int> checked = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        // t is copied because the loop goes on changing it; the counters are shared by reference
        // and outlive the threads thanks to the joins below.
        threads.emplace_back([t, english, &wrong, &checked] {
            for (int i = 0; i < Iterations; ++i) {
                // The texts differ for each thread and step, for example "M6005" for t = 3 and i =
                // 5, so an argument taken from another thread's array shows up as a wrong result.
                const std::string document = "FV " + std::to_string(t) + "/" + std::to_string(i);
                const std::string store = "M" + std::to_string(t * Iterations + i);
                const std::string results[] = {
                    GTL_LngStr("Messages", "Saved", GTL_StrArgsA(document, store), 2),
                    GTL_LngStr_2(english, "Messages", "Saved", GTL_StrArgsA(document, store), 2),
                    GTL_LngStrW("Messages", "Deleted", document),
                    GTL_LngStr_2(english, "Messages", "Deleted", store),
                };
                const std::string expected[] = {
                    "Zapisano dokument " + document + " w magazynie " + store + ".",
                    "Saved " + document + " in " + store + ".",
                    "Usunięto " + document,
                    "Deleted " + store,
                };
                for (int r = 0; r < 4; ++r) {
                    wrong += results[r] != expected[r] ? 1 : 0;
                    ++checked;
                }
            }
        });
    }
    // The counters are final only after the joins, and destroying a thread that is still joinable
    // would end the process.
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Shows that the loops really ran: 8 * 2000 * 4 = 64000 comparisons.
    EXPECT_EQ(checked, Threads * Iterations * 4);
    EXPECT_EQ(wrong, 0);
}

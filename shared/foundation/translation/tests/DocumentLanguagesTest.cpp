/*
 * Tests how document languages are loaded from user files, repaired against the Polish shell,
 * reloaded and named. The fixture registers four embedded languages and saves the Polish shell as
 * text. Tests edit that text, write it to a temporary folder, load it as language 31 or into a
 * shell of their own, and read values back through the engine. The expected texts therefore depend
 * on the contents of the embedded Polish shell.
 */
#include "shared/foundation/translation/DocumentLanguages.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

using namespace Velmocommons;

namespace {

using TValues = std::map<std::string, std::string>; // "SECTION/Key" -> text

// Gives each test freshly filled registries and its own folder. m_polish is the base text for user
// files, so SetUp must succeed in saving it before UserShellFile is of use.
class DocumentLanguagesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        InitGUITransl();
        // The registries live until the process ends, so languages left by an earlier test would
        // otherwise still be found by code and counted.
        GUILanguages().Clear();
        DocLanguages().Clear();
        // Code 0 comes first because the save below reads shell 1 and expects the Polish texts
        // there; UserShellFile searches them for "Name=Polish".
        for (const auto& [code, resid] : {std::pair{0, 20111}, {1, 20112}, {2, 20113}, {5, 20114}}) {
            ASSERT_TRUE(LoadEmbeddedDocLang(code, resid)) << GTL_LastLoadError();
        }
        ASSERT_TRUE(GTL_SaveShellMem_2(1, m_polish));
        // mkdtemp writes the unique name over the X characters, so the pattern must be a writable
        // array and not a string literal.
        char pattern[] = "/tmp/doclanguages-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // The Polish document shell as a user language, with some values rewritten.
    std::string UserShellFile(const TValues& changes, const std::string& name = "user1.lng") const
    {
        std::string text = m_polish;
        text.replace(text.find("Name=Polish"), 11, "Name=User1");
        for (const auto& [where, value] : changes) {
            const std::string section = "[" + where.substr(0, where.find('/')) + "]\r\n";
            const std::string key = "\r\n" + where.substr(where.find('/') + 1) + "=";
            // The key is sought with the line break before it, so "Yes" cannot match the end of a
            // longer key. The search starts at the section line, whose own line break serves the
            // section's first key. Section and key must exist in the Polish text, in the letter
            // case given.
            const std::size_t start = text.find(key, text.find(section)) + key.size();
            text.replace(start, text.find("\r\n", start) - start, value);
        }
        return WriteFile(name, text);
    }

    std::string WriteFile(const std::string& name, std::string_view text) const
    {
        const std::string path = (m_folder / name).string();
        // Binary mode keeps the CR LF line ends as they are. The temporary stream closes at the
        // end of the statement, so the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    static std::string UserText(const std::string& where)
    {
        // Language 31 must be registered, as the record is used without a check. The text is read
        // from that record's shell by index, whichever shell is active.
        const TLanguageRecord* user = DocLanguages().FindByCode(31);
        return GTL_LngStr_2(user->DLLIndex(), where.substr(0, where.find('/')),
                            where.substr(where.find('/') + 1));
    }

    std::string m_polish;
    std::filesystem::path m_folder;
};

// Twelve items, the full list that the test expects back when a user file brings only eleven
// months.
const char* const PolishMonths =
    "styczeń;luty;marzec;kwiecień;maj;czerwiec;lipiec;sierpień;wrzesień;październik;listopad;grudzień;";

} // namespace

TEST_F(DocumentLanguagesTest, FixedValuesAreRepairedFromThePolishShell)
{
    // Holds the values written into the user file and the texts wanted after loading. Keys missing
    // from expected are not compared.
    struct Case
    {
        const char* name;
        TValues changes;
        TValues expected;
    };
    // Where a value is repaired, expected differs from changes; where it is valid, the two are
    // equal. Two "," separators keep the decimal one and empty the thousand one. An empty decimal
    // separator beside "." gives the Polish pair "," and empty. A short month list brings back the
    // Polish texts of four further values, although "before" and "EN" would be valid by
    // themselves.
    const Case cases[] = {
        {"equal separators",
         {{"NUMBERS/DecimalSeparator", ","}, {"NUMBERS/ThousandSeparator", ","}},
         {{"NUMBERS/DecimalSeparator", ","}, {"NUMBERS/ThousandSeparator", ""}}},
        {"long separators are cut to one character",
         {{"NUMBERS/DecimalSeparator", ".,"}, {"NUMBERS/ThousandSeparator", "’’"}},
         {{"NUMBERS/DecimalSeparator", "."}, {"NUMBERS/ThousandSeparator", "’"}}},
        {"empty decimal separator",
         {{"NUMBERS/DecimalSeparator", ""}, {"NUMBERS/ThousandSeparator", "."}},
         {{"NUMBERS/DecimalSeparator", ","}, {"NUMBERS/ThousandSeparator", ""}}},
        {"eleven months replace all five list values",
         {{"NUMBERS/Months", "I;II;III;IV;V;VI;VII;VIII;IX;X;XI;"},
          {"NUMBERS/CurrencySignPos", "before"},
          {"NUMBERS/CurrencyISOCodePos", "before"},
          {"NUMBERS/NumbersToWords", "EN"},
          {"NUMBERS/Digits", "0;1;2;3;4;5;6;7;8;9;"}},
         {{"NUMBERS/Months", PolishMonths},
          {"NUMBERS/CurrencySignPos", "after"},
          {"NUMBERS/CurrencyISOCodePos", "after"},
          {"NUMBERS/NumbersToWords", "PL"},
          {"NUMBERS/Digits", "zer;jed;dwa;trz;czt;pię;sze;sie;osi;dzi;"}}},
        {"unknown currency position",
         {{"NUMBERS/CurrencyISOCodePos", "left"}},
         {{"NUMBERS/CurrencyISOCodePos", "after"}}},
        {"valid values in any letter case stay",
         {{"NUMBERS/NumbersToWords", "GENERIC"},
          {"NUMBERS/CurrencySignPos", "BEFORE"},
          {"PAYMENTS/PaymentDateToWords", "Nl"}},
         {{"NUMBERS/NumbersToWords", "GENERIC"},
          {"NUMBERS/CurrencySignPos", "BEFORE"},
          {"PAYMENTS/PaymentDateToWords", "Nl"}}},
        {"unknown payment date generator",
         {{"PAYMENTS/PaymentDateToWords", "words"}},
         {{"PAYMENTS/PaymentDateToWords", "PL"}}},
        {"date mask with a foreign character",
         {{"NUMBERS/DateFormat", "dd.mm.yyyy r."}},
         {{"NUMBERS/DateFormat", "dd.mm.yyyy"}}},
        {"empty date mask", {{"NUMBERS/DateFormat", ""}}, {{"NUMBERS/DateFormat", "dd.mm.yyyy"}}},
        {"another date mask stays",
         {{"NUMBERS/DateFormat", "yyyy-mm-dd"}},
         {{"NUMBERS/DateFormat", "yyyy-mm-dd"}}},
        {"tax identifier line with a second percent",
         {{"COMMONS/DrawerVatID", "NIP: %s (5%)"}},
         {{"COMMONS/DrawerVatID", "NIP: %s"}}},
        {"tax identifier line without its marker",
         {{"COMMONS/DrawerVatID", "NIP"}},
         {{"COMMONS/DrawerVatID", "NIP: %s"}}},
        {"another tax identifier line stays",
         {{"COMMONS/DrawerVatID", "Tax No. %s"}},
         {{"COMMONS/DrawerVatID", "Tax No. %s"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the language of the previous case, so the texts read below come from this case's
        // file.
        DocLanguages().Delete(DocLanguages().FindByCode(31));
        LoadDocLang(31, UserShellFile(c.changes));
        EXPECT_EQ(DocLanguages().GetActive(), DocLanguages().FindByCode(31));
        // The name written by UserShellFile shows that the file itself was loaded and then
        // repaired; a fall-back to the embedded Polish shell would give "Polish".
        EXPECT_EQ(UserText("HEAD/Name"), "User1");
        for (const auto& [where, text] : c.expected) {
            EXPECT_EQ(UserText(where), text) << where;
        }
    }
}

TEST_F(DocumentLanguagesTest, StrictCheckReportsChangesAndKeepsTheActiveShell)
{
    // This record stays out of DocLanguages, so the test sets its shell index and file name
    // itself.
    TLanguageRecord user;
    user.SetDLLIndex(static_cast<int>(GTL_CreateNewShell()));
    user.SetFileName(UserShellFile({{"NUMBERS/ThousandSeparator", ","}, {"NUMBERS/DecimalSeparator", ","}}));
    // Load fills the active shell, so the record's own shell has to be activated first.
    ASSERT_TRUE(user.Activate());
    ASSERT_TRUE(user.Load());
    // Shell 2 is made active so that the expectation below can tell whether the check puts back
    // the shell it found.
    ASSERT_TRUE(GTL_ActivateShell(2));
    const TLanguageRecord& reference = *GetReferentialDocLangRes();
    EXPECT_TRUE(VerifyDocLangStrictValues(user, reference));
    // The first call has already repaired the equal separators, so the second finds nothing to
    // change.
    EXPECT_FALSE(VerifyDocLangStrictValues(user, reference));
    EXPECT_EQ(GTL_GetActiveShell(), 2u);
    EXPECT_EQ(GTL_LngStr_2(user.DLLIndex(), "Numbers", "ThousandSeparator"), "");
}

TEST_F(DocumentLanguagesTest, StructureRepairSkipsTheStrictCheck)
{
    std::string text = m_polish;
    // Cuts the text from [COMMONS] to its end, which leaves the user file short of sections the
    // reference has.
    text.erase(text.find("\r\n[COMMONS]"));
    text.replace(text.find("DecimalSeparator=,"), 18, "DecimalSeparator=;");
    // The Polish thousand separator is empty, so putting ";" behind the "=" makes the whole value
    // ";". Both separators are now equal.
    text.replace(text.find("ThousandSeparator="), 18, "ThousandSeparator=;");
    LoadDocLang(31, WriteFile("user1.lng", text));
    EXPECT_EQ(UserText("COMMONS/DrawerVatID"), "NIP: %s");
    EXPECT_EQ(UserText("NUMBERS/DecimalSeparator"), ";");
    // The strict check would have emptied this one, as it does for two equal "," separators. Its
    // survival shows that adding the missing sections took the place of that check.
    EXPECT_EQ(UserText("NUMBERS/ThousandSeparator"), ";");
}

TEST_F(DocumentLanguagesTest, MissingOrUnreadableFileGivesThePolishTexts)
{
    const std::string missing = (m_folder / "absent.lng").string();
    // The third line has no "=" and is neither a section nor a comment, so parsing fails there
    // even though the header before it is well formed.
    const std::string unreadable = WriteFile("broken.lng", "[HEAD]\r\nName=User2\r\nnot a value\r\n");
    const std::pair<int, std::string> files[] = {{31, missing}, {32, unreadable}};
    for (const auto& [code, path] : files) {
        SCOPED_TRACE(path);
        // Moves the active shell away from the document languages, so the check of GetActive
        // depends on this load.
        GTL_ActivateShell(0);
        LoadDocLang(code, path);
        const TLanguageRecord* user = DocLanguages().FindByCode(code);
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(DocLanguages().GetActive(), user);
        // The record keeps the path of the user file and no resource id, although its texts,
        // symbol and name are the Polish ones.
        EXPECT_EQ(user->GetFileName(), path);
        EXPECT_EQ(user->GetResID(), 0);
        EXPECT_EQ(user->ISOCode(), "PL");
        EXPECT_EQ(user->Name(), "Polish");
        EXPECT_EQ(GTL_LngStr("Commons", "DrawerVatID", "123"), "NIP: 123");
    }
}

TEST_F(DocumentLanguagesTest, ReloadReadsTheRegisteredLanguageAgain)
{
    const std::string path = UserShellFile({{"NUMBERS/Yes", "Ja"}});
    LoadDocLang(31, path);
    EXPECT_EQ(UserText("NUMBERS/Yes"), "Ja");
    // Writes to the same default file name in the same folder, so the registered path now leads to
    // the new text.
    UserShellFile({{"NUMBERS/Yes", "Jawohl"}});
    TLanguageRecord* user = DocLanguages().FindByCode(31);
    GTL_ActivateShell(0);
    ReloadDocLang(*user);
    // Four embedded languages and the user one: reloading fills the existing record and registers
    // no second.
    EXPECT_EQ(DocLanguages().getCount(), 5);
    EXPECT_EQ(DocLanguages().GetActive(), user);
    EXPECT_EQ(UserText("NUMBERS/Yes"), "Jawohl");
}

TEST_F(DocumentLanguagesTest, SymbolsOfAllDocumentLanguageCodes)
{
    // Codes 31 to 33 give U1 to U3. The neighbours 30 and 34 check both ends of that range, and 40
    // and -1 lie well outside it.
    const std::pair<int, const char*> cases[] = {{0, "PL"}, {1, "EN"},  {2, "DE"},  {3, "IT"},
                                                 {5, "NL"}, {31, "U1"}, {32, "U2"}, {33, "U3"},
                                                 {30, ""},  {34, ""},   {40, ""},   {-1, ""}};
    for (const auto& [code, symbol] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(LanguageCodeToStringEx(code), symbol);
    }
}

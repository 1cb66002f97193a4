#include "shared/foundation/translation/TranslationShell.h"

#include <gtest/gtest.h>

using namespace Velmocommons;

namespace {

TTranslationShell ShellOf(std::string_view text)
{
    TTranslationShell shell;
    shell.Append(ParseShellText(text, "test"));
    return shell;
}

std::string FindText(const TTranslationShell& shell, std::string_view section, std::string_view key)
{
    const std::string* text = shell.Find(section, key);
    return text ? *text : "<none>";
}

// Sections with their keys, in order, as one text.
std::string Layout(const TTranslationShell& shell)
{
    std::string layout;
    for (int s = 0; s < shell.SectionCount(); ++s) {
        layout += "[" + shell.Section(s)->Name + "]";
        for (const TShellValue& value : shell.Section(s)->Values) {
            layout += " " + value.Key + "=" + value.Text;
        }
        layout += "\n";
    }
    return layout;
}

} // namespace

TEST(TranslationShell, IncludesAreSearchedInOrderAfterTheSectionItself)
{
    const TTranslationShell shell = ShellOf("[RECEIPTWND]\n"
                                            "$include=INVOICEBASE; MISSINGFRAME ;PARTIESFRAME;\n"
                                            "GBInvoice=Paragon\n"
                                            "[INVOICEBASE]\n"
                                            "$include=PAYMENTFRAME;\n"
                                            "GBInvoice=Faktura\n"
                                            "LNumber=Numer\n"
                                            "[PAYMENTFRAME]\n"
                                            "LDue=Termin\n"
                                            "LParty=from payment frame\n"
                                            "[PARTIESFRAME]\n"
                                            "LParty=Kontrahent\n"
                                            "LNumber=from parties frame\n");
    struct Case
    {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"RECEIPTWND", "GBInvoice", "Paragon"}, // own key wins over the included one
        {"INVOICEBASE", "GBInvoice", "Faktura"},
        {"RECEIPTWND", "LNumber", "Numer"},             // first include before the later one
        {"RECEIPTWND", "LDue", "Termin"},               // include of an include
        {"RECEIPTWND", "LParty", "from payment frame"}, // depth first
        {"receiptWnd", "ldue", "Termin"},               // names ignore letter case
        {"RECEIPTWND", "LNothing", "<none>"},
        {"PAYMENTFRAME", "GBInvoice", "<none>"}, // includes lead one way only
        {"NOSUCHWND", "GBInvoice", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(FindText(shell, c.section, c.key), c.expected);
    }
}

TEST(TranslationShell, IncludeCyclesEnd)
{
    const TTranslationShell shell = ShellOf("[A]\n$include=B;\nInA=a\n"
                                            "[B]\n$include=C;A;\n"
                                            "[C]\n$include=A;B;C;\nInC=c\n");
    EXPECT_EQ(FindText(shell, "A", "InC"), "c");
    EXPECT_EQ(FindText(shell, "C", "InA"), "a");
    EXPECT_EQ(FindText(shell, "B", "Missing"), "<none>");
}

TEST(TranslationShell, PartsJoinWithTheFirstTextOfAKeyWinning)
{
    TTranslationShell shell = ShellOf("[HEAD]\nSymbol=PL\nName=Polski\n"
                                      "[SELLERWND]\nLName=Nazwa\nLName=second in the same part\n");
    shell.Append(ParseShellText(
        "\r\n[HEAD]\r\nSymbol=EN\r\n[SELLERWND]\r\nLName=later part\r\nLCity=Miasto\r\n", "part 2"));
    EXPECT_EQ(shell.Symbol(), "PL");
    EXPECT_EQ(shell.Name(), "Polski");
    EXPECT_EQ(Layout(shell), "[HEAD] Symbol=PL Name=Polski\n[SELLERWND] LName=Nazwa LCity=Miasto\n");
}

TEST(TranslationShell, EditingKeepsNamesUniqueAndIndexesCurrent)
{
    TTranslationShell shell = ShellOf("[A]\nK1=1\nK2=2\nK3=3\n[B]\nX=x\n[C]\nY=y\n");
    EXPECT_EQ(shell.AddSection("b"), -1);
    EXPECT_EQ(shell.AddSection("NOT VALID"), -1);
    EXPECT_EQ(shell.AddSection("D"), 3);
    EXPECT_EQ(shell.AddValue(0, "k2", "again"), -1);
    EXPECT_EQ(shell.AddValue(0, "K 4", "x"), -1);
    EXPECT_EQ(shell.AddValue(0, "K4", "two\nlines"), -1);
    EXPECT_EQ(shell.AddValue(9, "K4", "x"), -1);
    EXPECT_EQ(shell.AddValue(0, "K4", "4"), 3);
    EXPECT_FALSE(shell.SetValue(0, 0, "line\rbreak"));
    EXPECT_TRUE(shell.SetValue(0, 0, "one"));

    EXPECT_TRUE(shell.DeleteSection(1));
    EXPECT_FALSE(shell.DeleteSection(3));
    EXPECT_EQ(shell.SectionIndex("C"), 1);
    EXPECT_EQ(shell.SectionIndex("B"), -1);
    EXPECT_TRUE(shell.DeleteValue(0, 1));
    EXPECT_FALSE(shell.DeleteValue(0, 3));
    EXPECT_EQ(shell.ValueIndex(0, "K3"), 1);
    EXPECT_EQ(shell.ValueIndex(0, "K2"), -1);
    EXPECT_EQ(FindText(shell, "A", "K4"), "4");
    EXPECT_EQ(Layout(shell), "[A] K1=one K3=3 K4=4\n[C] Y=y\n[D]\n");
}

TEST(TranslationShell, ConformToTakesTheReferenceStructure)
{
    const TTranslationShell reference =
        ShellOf("[HEAD]\nSymbol=PL\n[NUMBERS]\nYes=Tak\nNo=Nie\n[COMMONS]\nVat=NIP: %s\n");
    struct Case
    {
        const char* name;
        const char* target;
        bool changed;
        const char* layout;
    };
    const Case cases[] = {
        {"lacks a value", "[HEAD]\nSymbol=U1\n[NUMBERS]\nYes=Ja\n[COMMONS]\nVat=USt: %s\n", true,
         "[HEAD] Symbol=U1\n[NUMBERS] Yes=Ja No=Nie\n[COMMONS] Vat=USt: %s\n"},
        {"extra section at the end",
         "[HEAD]\nSymbol=U1\n[NUMBERS]\nYes=Ja\nNo=Nein\n[COMMONS]\nVat=v\n[EXTRA]\nE=e\n", true,
         "[HEAD] Symbol=U1\n[NUMBERS] Yes=Ja No=Nein\n[COMMONS] Vat=v\n"},
        {"same structure, other case and texts",
         "[head]\nsymbol=U1\n[Numbers]\nno=Nein\nYES=Ja\n[COMMONS]\nVat=v\n", false,
         "[head] symbol=U1\n[Numbers] no=Nein YES=Ja\n[COMMONS] Vat=v\n"},
        {"only a foreign section", "[OTHER]\nA=1\nB=2\n", true,
         "[HEAD] Symbol=PL\n[NUMBERS] Yes=Tak No=Nie\n[COMMONS] Vat=NIP: %s\n"},
        {"extra values everywhere",
         "[X]\n[HEAD]\nA=1\nSymbol=U1\nB=2\n[Y]\n[NUMBERS]\nC=3\nYes=Ja\nNo=Nee\nD=4\n", true,
         "[HEAD] Symbol=U1\n[NUMBERS] Yes=Ja No=Nee\n[COMMONS] Vat=NIP: %s\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTranslationShell target = ShellOf(c.target);
        EXPECT_EQ(target.ConformTo(reference), c.changed);
        EXPECT_EQ(Layout(target), c.layout);
        EXPECT_FALSE(target.ConformTo(reference));
    }
}

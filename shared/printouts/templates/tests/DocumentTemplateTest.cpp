/*
 * Exercises templates through a small concrete kind, image settings through their key-prefix form,
 * and path correction against real files in a scratch folder. Helpers build an INI from text and
 * flatten a grid or a block list into a vector, so that whole layouts compare in one step. The INI
 * form is checked from both ends: exact keys and values on writing, hand-written text on reading,
 * and a round trip between them. The tests share only constants and helpers; the path test changes
 * the process's current folder and sets it back at its end.
 */
#include "shared/printouts/templates/DocumentTemplate.h"
#include "shared/printouts/templates/CorrectFilePath.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

using namespace Docoutput;
using Velmocommons::TDBSafeMemIniFile;

namespace {

// IniOf puts this name in the header it writes, and the load tests read the same section; a
// different name would find no keys.
constexpr std::string_view Section = "SAMPLETEMPLATE";
constexpr std::string_view DefaultFooter = "Wystawiono w programie Orvanta";

// A kind laid out like an invoice: parties on the left, table across, signatures, footer in row 9.
class TSampleTemplate final : public TDocumentTemplate
{
public:
    // A virtual call in a constructor reaches the override of the class under construction, so it
    // works here but would not in the base class.
    TSampleTemplate() { InitializeDefaultMatrix(); }

    std::unique_ptr<TDocumentTemplate> Prolifer() const override
    {
        return std::make_unique<TSampleTemplate>();
    }

    bool Verify() override
    {
        // The width is counted in cells of the table's first row, so a table narrowed to one
        // column fails as much as a missing header.
        if (FindItem(diDocHeader) != nullptr && FindItemMatrixWidth(diTable) == 2) {
            return true;
        }
        RestoreDefaultItems();
        return false;
    }

protected:
    // The order of the calls fixes the numbers in the INI: header 0, date 1, issuer 2, logo 3,
    // recipient 4, table 5, recipient's signature 6, issuer's signature 7, footer 8. Tests that
    // read numbered keys rely on it. On a filled template the blocks must be cleared first, since
    // AddItem refuses a type it already has.
    void InitializeDefaultMatrix() override
    {
        using enum TAlignment;
        // The size must be set before the first AddItem, which refuses cells outside the grid.
        SetMatrixSize(2, 10);
        ClearDefaultMatrix();
        AddItem(diDocHeader, taLeftJustify, 0, 0, 1, 0);
        AddItem(diDateLocation, taRightJustify, 1, 0, 1, 0);
        AddItem(diIssuer, taLeftJustify, 0, 1, 1, 0);
        AddItem(diLogo, taRightJustify, 1, 1, 1, difPrint | difImage | difPrintAsImage);
        AddItem(diRecipient, taLeftJustify, 0, 2, 1, 0);
        AddItem(diTable, taCenter, 0, 3, 2, 0);
        AddItem(diRecipientSignature, taLeftJustify, 0, 4, 1, difPrint);
        AddItem(diIssuerSignature, taRightJustify, 1, 4, 1, difPrint | difImage | difPrintAsImage);
        // The one block with a stored text. It fills row 9, and rows 5 to 8 stay empty.
        AddItem(diPageFooter, taCenter, 0, 9, 2, difText | difPrint | difImage | difPrintAsImage);
    }

    std::string DefaultFooterText() const override { return std::string(DefaultFooter); }
};

TDBSafeMemIniFile IniOf(std::string_view body)
{
    TDBSafeMemIniFile ini;
    ini.SetText("[" + std::string(Section) + "]\n" + std::string(body));
    return ini;
}

// Row by row, the order of the Mtx numbers, so in a grid 2 wide index 7 is column 1 of row 3. The
// grid's size itself is not recorded.
std::vector<TDocItemType> Cells(const TDocumentTemplate& t)
{
    std::vector<TDocItemType> cells;
    for (int y = 0; y < t.GetMatrixHeight(); ++y) {
        for (int x = 0; x < t.GetMatrixWidth(); ++x) {
            cells.push_back(t.GetMatrix(x, y));
        }
    }
    return cells;
}

std::vector<TDocItemType> ItemOrder(const TDocumentTemplate& t)
{
    std::vector<TDocItemType> types;
    for (int i = 0; i < t.GetItemCount(); ++i) {
        types.push_back(t.GetItems(i)->ItemType);
    }
    return types;
}

std::string WrittenText(const TDocumentTemplate& t)
{
    TDBSafeMemIniFile ini;
    t.WriteToIni(ini, Section);
    return ini.GetText();
}

// Changes every stored property away from its default.
void Edit(TSampleTemplate& t)
{
    t.DocumentFont().Name = "Verdana";
    t.DocumentFont().BaseSize = 11;
    t.DocumentFont().OuterTextStyle = fsItalic;
    t.DocumentFont().OuterHeaderTextStyle = fsUnderline;
    t.DocumentFont().CellTextStyle = fsBold | fsItalic | fsUnderline;
    t.DocumentFont().HeaderTextStyle = 0;
    // Seven different values, so that two swapped keys would show. The last has its top byte set,
    // beyond the usual 24 bits of a colour.
    t.DocumentColors() = {
        0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112, static_cast<TColor>(0xFF00000F)};
    // Four different margins, one at the upper limit of 50. 0.29 x 100 is slightly below 29 in
    // binary, so cutting instead of rounding would store 28.
    t.DocumentSpacing() = {1, 2, 3, 50, 0.29, 0.07};
    TDocumentTemplateItem* footer = t.FindItem(diPageFooter);
    // Line breaks, quotes, double spaces, a tab and letters outside ASCII are what an INI line
    // could lose without encoding.
    footer->Text = "Linia 1\r\nLinia \"2\"  z  odstępami ¤ i\ttabulatorem";
    footer->Print = false;
    footer->PrintAsImage = true;
    footer->Align = TAlignment::taRightJustify;
    footer->Image = {"/var/lib/orvanta/img/stopka.img", 180, 20, 0, false, "ignored", true};
    t.FindItem(diLogo)->Image.Path = "/var/lib/orvanta/img/logo.img";
    t.FindItem(diRecipientSignature)->Print = false;
    t.FindItem(diIssuer)->Align = TAlignment::taCenter;
    // Moves the footer from both cells of row 9 to one cell of row 8. SetMatrix leaves the block
    // itself in place.
    t.SetMatrix(0, 9, diNone);
    t.SetMatrix(1, 9, diNone);
    t.SetMatrix(0, 8, diPageFooter);
}

} // namespace

TEST(DocumentTemplate, NewTemplateHasTheKindsDefaultLayout)
{
    const TSampleTemplate t;
    EXPECT_EQ(t.GetMatrixWidth(), 2);
    EXPECT_EQ(t.GetMatrixHeight(), 10);
    EXPECT_EQ(t.GetItemCount(), 9);
    // Rows 0 to 4 and row 9 hold blocks, which leaves rows 5 to 8.
    EXPECT_EQ(t.GetEmptyMatrixRowCount(), 4);
    EXPECT_EQ(t.FindItemMatrixWidth(diTable), 2);
    EXPECT_EQ(t.FindItemMatrixX(diTable), 0);
    EXPECT_EQ(t.FindItemMatrixY(diTable), 3);
    EXPECT_EQ(t.FindItemMatrixX(diIssuerSignature), 1);
    // The sample kind has no stamp: a missing type gives width 0, position -1 and a null block.
    EXPECT_EQ(t.FindItemMatrixWidth(diStamp), 0);
    EXPECT_EQ(t.FindItemMatrixX(diStamp), -1);
    EXPECT_EQ(t.FindItemMatrixY(diStamp), -1);
    EXPECT_EQ(t.FindItem(diStamp), nullptr);
    EXPECT_EQ(t.FindItem(diLogo)->DocumentTemplate, &t);
    EXPECT_EQ(t.DocumentFont().Name, "Arial");
    EXPECT_EQ(t.DocumentFont().BaseSize, 10);
    EXPECT_EQ(t.DocumentColors().CellBackground, 0xFFFFFF);
    EXPECT_EQ(t.DocumentSpacing().TopMargin, 15);
    EXPECT_DOUBLE_EQ(t.DocumentSpacing().VertSpacing, 2.0);
    EXPECT_DOUBLE_EQ(t.DocumentSpacing().Interline, 0.25);
    EXPECT_FALSE(t.PrintBackground());
    EXPECT_EQ(t.BackgroundMode(), TDocumentBackgroundMode::dbmFitToMargins);
}

TEST(DocumentTemplate, IniRoundTripKeepsEveryStoredProperty)
{
    TSampleTemplate written;
    Edit(written);
    TDBSafeMemIniFile ini;
    written.WriteToIni(ini, Section);

    // A fresh template starts from the defaults, so the edited values below can only have come
    // from the INI.
    TSampleTemplate read;
    read.LoadFromIni(ini, Section);
    EXPECT_EQ(read.DocumentFont().Name, "Verdana");
    EXPECT_EQ(read.DocumentFont().BaseSize, 11);
    EXPECT_EQ(read.DocumentFont().OuterTextStyle, fsItalic);
    EXPECT_EQ(read.DocumentFont().OuterHeaderTextStyle, fsUnderline);
    EXPECT_EQ(read.DocumentFont().CellTextStyle, fsBold | fsItalic | fsUnderline);
    EXPECT_EQ(read.DocumentFont().HeaderTextStyle, 0);
    EXPECT_EQ(read.DocumentColors().OuterHeaderText, 0x010203);
    EXPECT_EQ(read.DocumentColors().OuterText, 0x040506);
    EXPECT_EQ(read.DocumentColors().CellText, 0x070809);
    EXPECT_EQ(read.DocumentColors().HeaderText, 0x0A0B0C);
    EXPECT_EQ(read.DocumentColors().Lines, 0x0D0E0F);
    EXPECT_EQ(read.DocumentColors().CellBackground, 0x101112);
    EXPECT_EQ(read.DocumentColors().HeaderBackground, static_cast<TColor>(0xFF00000F));
    EXPECT_EQ(read.DocumentSpacing().TopMargin, 1);
    EXPECT_EQ(read.DocumentSpacing().BottomMargin, 2);
    EXPECT_EQ(read.DocumentSpacing().LeftMargin, 3);
    EXPECT_EQ(read.DocumentSpacing().RightMargin, 50);
    EXPECT_DOUBLE_EQ(read.DocumentSpacing().VertSpacing, 0.29);
    EXPECT_DOUBLE_EQ(read.DocumentSpacing().Interline, 0.07);

    const TDocumentTemplateItem* footer = read.FindItem(diPageFooter);
    EXPECT_EQ(footer->Text, written.FindItem(diPageFooter)->Text);
    EXPECT_FALSE(footer->Print);
    EXPECT_TRUE(footer->PrintAsImage);
    EXPECT_EQ(footer->Align, TAlignment::taRightJustify);
    EXPECT_EQ(footer->Image.Path, "/var/lib/orvanta/img/stopka.img");
    EXPECT_EQ(footer->Image.Width, 180);
    EXPECT_EQ(footer->Image.Height, 20);
    EXPECT_EQ(footer->Image.Quality, 0);
    EXPECT_FALSE(footer->Image.Proportional);
    // Not stored: the exchange state of the image.
    EXPECT_EQ(footer->Image.ControlSum, "");
    EXPECT_FALSE(footer->Image.Deleted);
    EXPECT_EQ(read.FindItem(diLogo)->Image.Path, "/var/lib/orvanta/img/logo.img");
    EXPECT_FALSE(read.FindItem(diRecipientSignature)->Print);
    EXPECT_EQ(read.FindItem(diIssuer)->Align, TAlignment::taCenter);
    // The default grid differs in the footer cells, so equality shows that the stored cells
    // replaced it, the emptied ones included.
    EXPECT_EQ(Cells(read), Cells(written));
    EXPECT_EQ(read.FindItemMatrixY(diPageFooter), 8);
    // Writing what was read gives the same text: nothing drifts from save to save.
    EXPECT_EQ(WrittenText(read), WrittenText(written));
}

TEST(DocumentTemplate, WritesTheKeysOfTheIniForm)
{
    TSampleTemplate t;
    // A space, a quote and a line break: the three characters whose encoded form is checked below.
    t.FindItem(diPageFooter)->Text = "a b\"c\n";
    TDBSafeMemIniFile ini;
    t.WriteToIni(ini, Section);
    const std::vector<std::string> keys = ini.ReadSection(Section);
    // 14 font keys, 7 colour keys and 6 spacing keys come before the blocks: 27 in all.
    const std::vector<std::string> head(keys.begin(), keys.begin() + 27);
    EXPECT_EQ(head, (std::vector<std::string>{"FontName",
                                              "FontBaseSize",
                                              "OuterTextBold",
                                              "OuterTextItalic",
                                              "OuterTextUnderline",
                                              "OuterHeaderTextBold",
                                              "OuterHeaderTextItalic",
                                              "OuterHeaderTextUnderline",
                                              "CellTextBold",
                                              "CellTextItalic",
                                              "CellTextUnderline",
                                              "HeaderTextBold",
                                              "HeaderTextItalic",
                                              "HeaderTextUnderline",
                                              "OuterText",
                                              "OuterHeaderText",
                                              "CellText",
                                              "HeaderText",
                                              "Lines",
                                              "HeaderBackground",
                                              "CellBackground",
                                              "MarginTop",
                                              "MarginBottom",
                                              "MarginLeft",
                                              "MarginRight",
                                              "VerticalSpacing",
                                              "Interline"}));
    // Blocks without stored fields write type and alignment only.
    EXPECT_EQ(ini.ReadInteger(Section, "ItemType0", -1), diDocHeader);
    // Number 1 is the date block, aligned right and so stored as 2. The default -1 would expose a
    // missing key.
    EXPECT_EQ(ini.ReadInteger(Section, "ItemAlign1", -1), 2);
    EXPECT_FALSE(ini.ValueExists(Section, "ItemPrint0"));
    EXPECT_FALSE(ini.ValueExists(Section, "ImageFile0"));
    EXPECT_TRUE(ini.ValueExists(Section, "ImageFile3"));
    EXPECT_TRUE(ini.ValueExists(Section, "ItemPrintAsImage3"));
    EXPECT_FALSE(ini.ValueExists(Section, "ItemText3"));
    EXPECT_EQ(ini.ReadInteger(Section, "ItemAlign5", -1), 1);
    // The footer text is stored with its special characters encoded.
    EXPECT_EQ(ini.ReadString(Section, "ItemText8", ""), "a\u00F7b\u016Fc\u00FA");
    // Cells are numbered Y x 2 + X: 7 is column 1 of row 3, 9 is column 1 of row 4, and 19 is the
    // last of the 20 cells.
    EXPECT_EQ(ini.ReadInteger(Section, "Mtx7", -1), diTable);
    EXPECT_EQ(ini.ReadInteger(Section, "Mtx9", -1), diIssuerSignature);
    EXPECT_EQ(ini.ReadInteger(Section, "Mtx19", -1), diPageFooter);
    EXPECT_FALSE(ini.ValueExists(Section, "Mtx20"));
}

// Each value goes into both fractions, is written, then read back by a second template, which
// checks the rounding and the limits in one pass.
TEST(DocumentTemplate, SpacingIsStoredAsTheNearestWholePercent)
{
    struct TPercentCase
    {
        double Value;
        std::int32_t Stored;
    };
    // 0.29 and 0.57 times 100 fall just below 29 and 57 in binary. 0.254 and 0.255 lie on either
    // side of the step from 25 to 26.
    const TPercentCase cases[] = {
        {0.015, 2}, {0.259, 26}, {0.29, 29}, {0.254, 25}, {0.255, 26},
        {2.0, 200}, {0.0, 0},    {1.0, 100}, {0.57, 57},
    };
    for (const TPercentCase& c : cases) {
        TSampleTemplate t;
        t.DocumentSpacing().VertSpacing = c.Value;
        t.DocumentSpacing().Interline = c.Value;
        TDBSafeMemIniFile ini;
        t.WriteToIni(ini, Section);
        EXPECT_EQ(ini.ReadInteger(Section, "VerticalSpacing", -1), c.Stored) << c.Value;
        EXPECT_EQ(ini.ReadInteger(Section, "Interline", -1), c.Stored) << c.Value;
        TSampleTemplate read;
        read.LoadFromIni(ini, Section);
        EXPECT_DOUBLE_EQ(read.DocumentSpacing().VertSpacing, c.Stored / 100.0);
        // Writing does not cap: 2.0 is stored as 200 under both keys. Reading then allows 2.0 for
        // the vertical spacing but cuts the interline to 1.0.
        EXPECT_DOUBLE_EQ(read.DocumentSpacing().Interline, std::min(c.Stored / 100.0, 1.0));
    }
}

// Each case loads a few lines into a new default template and checks what the lines set or what
// should have stayed.
TEST(DocumentTemplate, ReadsStoredValuesByTheLoadingRules)
{
    struct TLoadCase
    {
        const char* Ini;
        std::function<void(const TSampleTemplate&)> Check;
    };
    // Of the three footer cases, two carry a former site in mixed case and expect the default
    // text. The third has only a similar word, so it is kept, with U+00F7 decoded to a space and
    // U+00FA to a line break.
    const TLoadCase cases[] = {
        {"FontFace=2\n",
         [](const TSampleTemplate& t) {
             EXPECT_EQ(t.DocumentFont().Name, "Times");
             EXPECT_EQ(t.DocumentFont().BaseSize, 10);
         }},
        {"Other=1\n",
         [](const TSampleTemplate& t) {
             // None of the template's own keys is present. Name, header style and cells stay as in
             // a new template, but the base size is expected to be 9 and not 10.
             EXPECT_EQ(t.DocumentFont().Name, "Arial");
             EXPECT_EQ(t.DocumentFont().BaseSize, 9);
             EXPECT_EQ(t.DocumentFont().OuterHeaderTextStyle, fsBold);
             EXPECT_EQ(Cells(t), Cells(TSampleTemplate()));
         }},
        {"FontFace=1\nFontBaseSize=0\n",
         [](const TSampleTemplate& t) {
             EXPECT_EQ(t.DocumentFont().Name, "Tahoma");
             EXPECT_EQ(t.DocumentFont().BaseSize, 10);
         }},
        {"FontFace=4\nFontName=Courier New\nFontBaseSize=abc\nHeaderTextBold=0\nCellTextItalic=7\n",
         [](const TSampleTemplate& t) {
             // FontName wins over the number in FontFace. The unreadable size is expected to give
             // 8 next to FontFace=4, and the flag value 7 counts as set.
             EXPECT_EQ(t.DocumentFont().Name, "Courier New");
             EXPECT_EQ(t.DocumentFont().BaseSize, 8);
             EXPECT_EQ(t.DocumentFont().HeaderTextStyle, 0);
             EXPECT_EQ(t.DocumentFont().CellTextStyle, fsItalic);
         }},
        {"MarginLeft=-12\nMarginTop=80\nMarginRight=-2147483648\nVerticalSpacing=650\nInterline=-30\n",
         [](const TSampleTemplate& t) {
             // The sign is dropped first: -12 gives 12. 80 and the lowest 32-bit integer, whose
             // magnitude is 2147483648, are cut to 50, and the absent bottom margin stays 15.
             EXPECT_EQ(t.DocumentSpacing().LeftMargin, 12);
             EXPECT_EQ(t.DocumentSpacing().TopMargin, 50);
             EXPECT_EQ(t.DocumentSpacing().RightMargin, 50);
             EXPECT_EQ(t.DocumentSpacing().BottomMargin, 15);
             // 650 percent is 6.5, cut to 5; -30 becomes 0.3.
             EXPECT_DOUBLE_EQ(t.DocumentSpacing().VertSpacing, 5.0);
             EXPECT_DOUBLE_EQ(t.DocumentSpacing().Interline, 0.3);
         }},
        {"Interline=150\nVerticalSpacing=x\nLines=255\n",
         [](const TSampleTemplate& t) {
             // 150 percent is 1.5, cut to 1. The unreadable x falls back on the current 2.0.
             EXPECT_DOUBLE_EQ(t.DocumentSpacing().Interline, 1.0);
             EXPECT_DOUBLE_EQ(t.DocumentSpacing().VertSpacing, 2.0);
             EXPECT_EQ(t.DocumentColors().Lines, 255);
             EXPECT_EQ(t.DocumentColors().CellText, 0);
         }},
        {"ItemType0=3\nItemAlign0=7\nItemType1=7\nItemAlign1=0\n",
         [](const TSampleTemplate& t) {
             // Number 0 loads the issuer although it is number 2 in the list, since blocks are
             // matched by type. Alignment 7 is unknown and reads as centre.
             EXPECT_EQ(t.FindItem(diIssuer)->Align, TAlignment::taCenter);
             EXPECT_EQ(t.FindItem(diTable)->Align, TAlignment::taLeftJustify);
         }},
        {"Mtx0=99\nMtx1=-1\nMtx2=14\n",
         [](const TSampleTemplate& t) {
             // 99 and -1 are no block codes and empty their cells. Mtx3 is absent, so column 1 of
             // row 1 keeps the logo.
             EXPECT_EQ(t.GetMatrix(0, 0), diNone);
             EXPECT_EQ(t.GetMatrix(1, 0), diNone);
             EXPECT_EQ(t.GetMatrix(0, 1), diStamp);
             EXPECT_EQ(t.GetMatrix(1, 1), diLogo);
         }},
        // Numbers 0 and 2 without 1: reading stops at the gap.
        {"ItemType0=3\nItemAlign0=2\nItemType2=4\nItemAlign2=2\n",
         [](const TSampleTemplate& t) {
             EXPECT_EQ(t.FindItem(diIssuer)->Align, TAlignment::taRightJustify);
             // The recipient's number 2 is not reached, so its default alignment remains.
             EXPECT_EQ(t.FindItem(diRecipient)->Align, TAlignment::taLeftJustify);
         }},
        // A type the kind lacks, and diNone, are skipped; the others still load.
        {"ItemType0=14\nItemAlign0=2\nItemType1=0\nItemAlign1=2\nItemType2=9\nItemPrint2=0\nItemType3=42\n"
         "ItemType4=4\nItemAlign4=1\n",
         [](const TSampleTemplate& t) {
             // 14 is a valid code without a block here, 0 is diNone and 42 is out of range. None
             // of them ends the loop, because only a missing ItemType key does.
             EXPECT_EQ(t.FindItem(diStamp), nullptr);
             EXPECT_EQ(t.GetItemCount(), 9);
             EXPECT_FALSE(t.FindItem(diRecipientSignature)->Print);
             EXPECT_EQ(t.FindItem(diRecipient)->Align, TAlignment::taCenter);
         }},
        {"ItemType0=10\nItemText0=Wi\u00F7ORVANTA-SOFT.example\n",
         [](const TSampleTemplate& t) { EXPECT_EQ(t.FindItem(diPageFooter)->Text, DefaultFooter); }},
        {"ItemType0=10\nItemText0=Zobacz\u00F7www.Faktury-Orvanta.EXAMPLE/cennik\n",
         [](const TSampleTemplate& t) { EXPECT_EQ(t.FindItem(diPageFooter)->Text, DefaultFooter); }},
        {"ItemType0=10\nItemText0=Firma\u00F7XYZ\u00FAorvanta\n",
         [](const TSampleTemplate& t) { EXPECT_EQ(t.FindItem(diPageFooter)->Text, "Firma XYZ\norvanta"); }},
        // Fields a block does not store are not read.
        {"ItemType0=2\nItemPrint0=0\nItemText0=x\nImageFile0=/tmp/x.png\n",
         [](const TSampleTemplate& t) {
             EXPECT_TRUE(t.FindItem(diDocHeader)->Print);
             EXPECT_EQ(t.FindItem(diDocHeader)->Text, "");
             EXPECT_EQ(t.FindItem(diDocHeader)->Image.Path, "");
         }},
    };
    for (const TLoadCase& c : cases) {
        SCOPED_TRACE(c.Ini);
        TSampleTemplate t;
        t.LoadFromIni(IniOf(c.Ini), Section);
        c.Check(t);
        EXPECT_EQ(t.GetMatrixWidth(), 2);
        EXPECT_EQ(t.GetMatrixHeight(), 10);
    }
}

TEST(DocumentTemplate, AddItemRefusesWithoutChangingAnything)
{
    TSampleTemplate t;
    const std::vector<TDocItemType> cells = Cells(t);
    // The cell is free, but the table already has a block.
    EXPECT_EQ(t.AddItem(diTable, TAlignment::taLeftJustify, 0, 5, 1, 0), nullptr);
    // 1 + 2 is 3, beyond the 2 columns.
    EXPECT_EQ(t.AddItem(diStamp, TAlignment::taLeftJustify, 1, 5, 2, 0), nullptr);
    EXPECT_EQ(t.AddItem(diStamp, TAlignment::taLeftJustify, 0, 10, 1, 0), nullptr);
    EXPECT_EQ(t.AddItem(diStamp, TAlignment::taLeftJustify, -1, 5, 1, 0), nullptr);
    EXPECT_EQ(t.AddItem(diStamp, TAlignment::taLeftJustify, 0, -1, 1, 0), nullptr);
    EXPECT_EQ(Cells(t), cells);
    EXPECT_EQ(t.GetItemCount(), 9);

    // A width of 0 counts as 1, so only column 1 is filled.
    TDocumentTemplateItem* stamp = t.AddItem(diStamp, TAlignment::taCenter, 1, 6, 0, difImage);
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(t.FindItemMatrixWidth(diStamp), 1);
    EXPECT_EQ(t.GetMatrix(1, 6), diStamp);
    EXPECT_EQ(t.GetMatrix(0, 6), diNone);
    EXPECT_EQ(stamp->IniFields, difImage);
    EXPECT_EQ(stamp->Align, TAlignment::taCenter);
    EXPECT_EQ(stamp->DocumentTemplate, &t);
    EXPECT_EQ(t.GetItems(t.GetItemCount() - 1), stamp);
}

TEST(DocumentTemplate, CopyTakesTheSourcesOrderAndOwnsItsBlocks)
{
    TSampleTemplate source;
    // Cleared so that the blocks can be added in an order unlike the default; AddItem would refuse
    // these types otherwise.
    source.ClearItems();
    source.AddItem(diTable, TAlignment::taCenter, 0, 0, 2, 0);
    source.AddItem(diPageFooter, TAlignment::taLeftJustify, 0, 5, 1, difText)->Text = "stopka";
    source.AddItem(diDocHeader, TAlignment::taRightJustify, 1, 5, 1, 0);
    source.SetPrintBackground(true);
    source.SetBackgroundMode(TDocumentBackgroundMode::dbmCenter);
    source.BackgroundImage().Path = "/tmp/tlo.png";
    source.BackgroundImage().ControlSum = "abc";
    source.DocumentSpacing().LeftMargin = 33;

    // Starts with nine default blocks, which Copy must drop and not merge with the source's three.
    TSampleTemplate copy;
    copy.Copy(source);
    EXPECT_EQ(ItemOrder(copy), (std::vector<TDocItemType>{diTable, diPageFooter, diDocHeader}));
    for (int i = 0; i < copy.GetItemCount(); ++i) {
        // The owner must be the copy: a block still pointing to the source would hold a dangling
        // pointer once the source is gone.
        EXPECT_EQ(copy.GetItems(i)->DocumentTemplate, &copy);
        EXPECT_NE(copy.GetItems(i), source.GetItems(i));
    }
    EXPECT_EQ(copy.FindItem(diPageFooter)->Text, "stopka");
    EXPECT_EQ(Cells(copy), Cells(source));
    EXPECT_TRUE(copy.PrintBackground());
    EXPECT_EQ(copy.BackgroundMode(), TDocumentBackgroundMode::dbmCenter);
    EXPECT_EQ(copy.BackgroundImage().ControlSum, "abc");
    EXPECT_EQ(copy.DocumentSpacing().LeftMargin, 33);

    // Independent: changing the source leaves the copy.
    source.FindItem(diPageFooter)->Text = "changed";
    source.SetMatrix(0, 0, diNone);
    EXPECT_EQ(copy.FindItem(diPageFooter)->Text, "stopka");
    EXPECT_EQ(copy.GetMatrix(0, 0), diTable);

    // Would empty the list if Copy did not return early for its own object.
    copy.Copy(copy);
    EXPECT_EQ(copy.GetItemCount(), 3);
    EXPECT_EQ(copy.FindItem(diPageFooter)->Text, "stopka");
}

TEST(DocumentTemplate, RestoreDefaultLayoutKeepsTextsAndFlags)
{
    TSampleTemplate t;
    // Edit moves the footer and changes two alignments, so there is something to restore.
    Edit(t);
    t.RestoreDefaultLayout();
    EXPECT_EQ(Cells(t), Cells(TSampleTemplate()));
    const TDocumentTemplateItem* footer = t.FindItem(diPageFooter);
    EXPECT_EQ(footer->Align, TAlignment::taCenter);
    EXPECT_EQ(t.FindItem(diIssuer)->Align, TAlignment::taLeftJustify);
    EXPECT_EQ(footer->Text.substr(0, 7), "Linia 1");
    EXPECT_FALSE(footer->Print);
    EXPECT_TRUE(footer->PrintAsImage);
    EXPECT_EQ(footer->Image.Path, "/var/lib/orvanta/img/stopka.img");
    EXPECT_EQ(t.DocumentFont().Name, "Verdana");
}

TEST(DocumentTemplate, VerifyRestoresTheDefaultsOfABrokenLayout)
{
    TSampleTemplate t;
    EXPECT_TRUE(t.Verify());
    t.ClearItems();
    t.AddItem(diDocHeader, TAlignment::taLeftJustify, 0, 0, 1, 0);
    // The header is there, but the table covers one cell where Verify asks for two.
    t.AddItem(diTable, TAlignment::taLeftJustify, 0, 1, 1, 0);
    EXPECT_FALSE(t.Verify());
    EXPECT_EQ(t.GetItemCount(), 9);
    EXPECT_EQ(Cells(t), Cells(TSampleTemplate()));
}

TEST(DocumentTemplate, CodeConversions)
{
    EXPECT_EQ(TDocumentTemplate::AlignmentCodeToInteger(TAlignment::taLeftJustify), 0);
    EXPECT_EQ(TDocumentTemplate::AlignmentCodeToInteger(TAlignment::taCenter), 1);
    EXPECT_EQ(TDocumentTemplate::AlignmentCodeToInteger(TAlignment::taRightJustify), 2);
    EXPECT_EQ(TDocumentTemplate::IntegerToAlignmentCode(0), TAlignment::taLeftJustify);
    EXPECT_EQ(TDocumentTemplate::IntegerToAlignmentCode(2), TAlignment::taRightJustify);
    for (const std::int32_t code : {1, 3, 7, -1}) {
        EXPECT_EQ(TDocumentTemplate::IntegerToAlignmentCode(code), TAlignment::taCenter) << code;
    }
    // Codes 0 to 14 are the ordinals of the block types, so each must survive both conversions.
    for (std::int32_t code = 0; code <= 14; ++code) {
        EXPECT_EQ(TDocumentTemplate::DocItemCodeToInteger(TDocumentTemplate::IntegerToDocItemCode(code)),
                  code);
    }
    for (const std::int32_t code : {-1, 15, 99}) {
        EXPECT_EQ(TDocumentTemplate::IntegerToDocItemCode(code), diNone) << code;
    }
}

TEST(DocumentImage, KeyPrefixFormRoundTrip)
{
    // Differs from the defaults in each member, so a key left out would show after reading.
    TDocumentImage logo{"/srv/logo firmy.png", 40, 25, 0, false, "sum", true};
    TDBSafeMemIniFile ini;
    logo.WriteToIni(ini, "DEFAULT_INVOICE", "Logo");
    // The exact list also shows that the checksum and the deletion mark are not written.
    EXPECT_EQ(
        ini.ReadSection("DEFAULT_INVOICE"),
        (std::vector<std::string>{"LogoFile", "LogoWidth", "LogoHeight", "LogoQuality", "LogoProportional"}));
    TDocumentImage read;
    read.LoadFromIni(ini, "DEFAULT_INVOICE", "Logo");
    EXPECT_EQ(read.Path, logo.Path);
    EXPECT_EQ(read.Width, 40);
    EXPECT_EQ(read.Height, 25);
    EXPECT_EQ(read.Quality, 0);
    EXPECT_FALSE(read.Proportional);
    EXPECT_EQ(read.GetFileName(), "logo firmy.png");
    // A missing file stays referenced by its path.
    TDocumentImage missing;
    // The prefix is PageBcgFile and the key adds File to it, hence the doubled word.
    missing.LoadFromIni(IniOf("PageBcgFileFile=/nonexistent/tlo.png\n"), Section, "PageBcgFile");
    EXPECT_EQ(missing.Path, "/nonexistent/tlo.png");
    EXPECT_EQ(missing.Width, 0);
    EXPECT_TRUE(missing.Proportional);
}

TEST(CorrectFilePath, TakesTheSameFileOnTheProgramsDrive)
{
    // Drive letters are the first character of a path: relative paths in a scratch folder stand in.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("kv-correctpath-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch / "c" / "img");
    std::filesystem::create_directories(scratch / "d" / "img");
    // logo.img exists only under c and own.img only under d, which is what separates the cases
    // below.
    std::ofstream(scratch / "c" / "img" / "logo.img") << "x";
    std::ofstream(scratch / "d" / "img" / "own.img") << "x";
    const std::filesystem::path previous = std::filesystem::current_path();
    // The relative paths of the cases resolve from the current folder, so it has to change before
    // the first call.
    std::filesystem::current_path(scratch);

    // Program is the program's path, whose first character names its drive. With c/kvclient,
    // d/img/logo.img is expected to become c/img/logo.img, since that file exists and the given
    // one does not.
    struct TPathCase
    {
        std::string Path;
        std::string Program;
        std::string Expected;
    };
    const TPathCase cases[] = {
        {"d/img/logo.img", "c/kvclient", "c/img/logo.img"}, // moved drive
        {"d/img/own.img", "c/kvclient", "d/img/own.img"},   // exists where it is
        {"d/img/none.img", "c/kvclient", "d/img/none.img"}, // nowhere
        {"d/img/logo.img", "", "d/img/logo.img"},           // program path unknown
        {"", "c/kvclient", ""},
    };
    for (const TPathCase& c : cases) {
        std::string path = c.Path;
        CorrectFilePath(path, c.Program);
        EXPECT_EQ(path, c.Expected) << c.Path;
    }
    // Set back before the folder is removed, or later tests in this process would run from a
    // deleted folder.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(scratch);
}

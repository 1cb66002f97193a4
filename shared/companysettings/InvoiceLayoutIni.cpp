/*
 * Converts an invoice layout to numbered INI keys and back. Loading depends on its order: the grid
 * is filled first, blocks are derived from it and verified, and only then are alignments, footer
 * text, switches and images applied, because these are looked up on blocks that already exist. The
 * TBlockKeys constants serve both directions, so a block's switches and image are read under the
 * keys they were written to.
 */
#include "shared/companysettings/InvoiceLayoutIni.h"

#include "shared/foundation/settings/AppSettingsBase.h"

#include <string>

namespace Companysettings {

using namespace Docoutput;
using Velmocommons::TAppSettingsBase;
using Velmocommons::TDBSafeMemIniFile;

namespace {

constexpr std::string_view InvoiceSection = "DEFAULT_INVOICE";
constexpr std::string_view ColorsSection = "COLORS";
constexpr std::string_view SpacingSection = "SPACING";

std::string Numbered(std::string_view key, int number)
{
    return std::string(key) + std::to_string(number);
}

// Counts cells from 1, row by row, two to a row: (0,0) is 1, (1,0) is 2, (0,1) is 3 and (1,1) is
// 4. The numbers are distinct only while a row has at most two cells; (2,0) would be 3 again.
int CellNumber(int x, int y)
{
    return y * 2 + x + 1;
}

// The print switch and image of a block: "Print" + name, then its image under the prefix.
struct TBlockKeys
{
    TDocItemType Type;
    // An empty key means that the block has no such setting, and both WriteBlock and LoadBlock
    // pass over it. The logo, for example, has no as-image switch.
    std::string_view PrintKey;
    std::string_view PrintAsImageKey;
    std::string_view ImagePrefix;
};

void WriteBlock(const TDocumentTemplate& layout, TDBSafeMemIniFile& ini, const TBlockKeys& keys)
{
    const TDocumentTemplateItem* item = layout.FindItem(keys.Type);
    // Stands in for a block the layout lacks, so its keys are written with default values and
    // older ones in the file do not survive.
    const TDocumentTemplateItem fresh;
    const TDocumentTemplateItem& block = item != nullptr ? *item : fresh;
    if (!keys.PrintKey.empty()) {
        ini.WriteBool(InvoiceSection, keys.PrintKey, block.Print);
    }
    if (!keys.PrintAsImageKey.empty()) {
        ini.WriteBool(InvoiceSection, keys.PrintAsImageKey, block.PrintAsImage);
    }
    if (!keys.ImagePrefix.empty()) {
        block.Image.WriteToIni(ini, InvoiceSection, keys.ImagePrefix);
    }
}

// A block the layout lacks is passed over, since creating blocks is left to the grid step. The
// block's present values serve as defaults, so a missing key changes nothing.
void LoadBlock(TDocumentTemplate& layout, const TDBSafeMemIniFile& ini, const TBlockKeys& keys)
{
    TDocumentTemplateItem* block = layout.FindItem(keys.Type);
    if (block == nullptr) {
        return;
    }
    if (!keys.PrintKey.empty()) {
        block->Print = ini.ReadBool(InvoiceSection, keys.PrintKey, block->Print);
    }
    if (!keys.PrintAsImageKey.empty()) {
        block->PrintAsImage = ini.ReadBool(InvoiceSection, keys.PrintAsImageKey, block->PrintAsImage);
    }
    if (!keys.ImagePrefix.empty()) {
        block->Image.LoadFromIni(ini, InvoiceSection, keys.ImagePrefix);
    }
}

constexpr TBlockKeys FooterKeys{diPageFooter, "PrintAdFooter", "AdFooterAsImage", "AdFooter"};
constexpr TBlockKeys LogoKeys{diLogo, "PrintLogo", "", "Logo"};
constexpr TBlockKeys IssuerSignatureKeys{diIssuerSignature, "PrintIssuerSignature", "PrintIssuerFacsimile",
                                         "IssuerFacsimile"};
constexpr TBlockKeys RecipientSignatureKeys{diRecipientSignature, "PrintRecipientSignature", "", ""};

// Turns each horizontal run of equal codes into one block, placed at the run's left end and as
// wide as the run. A row with the same type in both cells gives one block of width 2, a row with
// two types gives two of width 1. Runs are not joined across rows.
void RebuildBlocksFromGrid(TDocumentTemplate& layout)
{
    for (int y = 0; y < layout.GetMatrixHeight(); ++y) {
        for (int x = 0; x < layout.GetMatrixWidth(); ++x) {
            const TDocItemType type = layout.GetMatrix(x, y);
            // Skips empty cells and cells already covered by a run that began further left. The
            // test x > 0 comes first, so column -1 is not read.
            if (type == diNone || (x > 0 && layout.GetMatrix(x - 1, y) == type)) {
                continue;
            }
            int width = 1;
            while (x + width < layout.GetMatrixWidth() && layout.GetMatrix(x + width, y) == type) {
                ++width;
            }
            // The centre alignment is provisional; Load replaces it where the file has a pair for
            // this type.
            layout.AddItem(type, TAlignment::taCenter, x, y, width, 0);
        }
    }
}

} // namespace

void TInvoiceLayoutIni::Write(const TDocumentTemplate& layout, TDBSafeMemIniFile& ini)
{
    const TDocumentTemplateItem* footer = layout.FindItem(diPageFooter);
    // The key is written even without a footer, with empty text. The encoding has to stay paired
    // with the decoding in Load.
    ini.WriteString(InvoiceSection, "AdFooter",
                    TAppSettingsBase::EncodeSpecialChars(footer != nullptr ? footer->Text : std::string()));
    WriteBlock(layout, ini, FooterKeys);
    WriteBlock(layout, ini, LogoKeys);
    ini.WriteBool(InvoiceSection, "PrintPageBcg", layout.PrintBackground());
    layout.BackgroundImage().WriteToIni(ini, InvoiceSection, "PageBcgFile");
    WriteBlock(layout, ini, IssuerSignatureKeys);
    WriteBlock(layout, ini, RecipientSignatureKeys);
    layout.DocumentFont().WriteToIni(ini, InvoiceSection);

    // Wholly this layout's: keys of blocks it no longer has must not outlive them.
    ini.EraseSection(MatrixSection);
    // Numbered from 1 without gaps, because Load stops at the first missing number.
    for (int i = 0; i < layout.GetItemCount(); ++i) {
        const TDocumentTemplateItem& item = *layout.GetItems(i);
        ini.WriteInteger(MatrixSection, Numbered("AlignmentCode", i + 1),
                         TDocumentTemplate::AlignmentCodeToInteger(item.Align));
        ini.WriteInteger(MatrixSection, Numbered("AlignmentItem", i + 1),
                         TDocumentTemplate::DocItemCodeToInteger(item.ItemType));
    }
    for (int y = 0; y < layout.GetMatrixHeight(); ++y) {
        for (int x = 0; x < layout.GetMatrixWidth(); ++x) {
            ini.WriteInteger(MatrixSection, Numbered("MatrixItem", CellNumber(x, y)),
                             TDocumentTemplate::DocItemCodeToInteger(layout.GetMatrix(x, y)));
        }
    }
    layout.DocumentColors().WriteToIni(ini, ColorsSection);
    layout.DocumentSpacing().WriteToIni(ini, SpacingSection);
}

void TInvoiceLayoutIni::Load(TDocumentTemplate& layout, const TDBSafeMemIniFile& ini, std::string_view defaultFooter)
{
    // Leaves the layout wholly untouched, including footer, font and colours, even if the other
    // sections hold values.
    if (!ini.SectionExists(MatrixSection)) {
        return;
    }
    layout.ClearItems();
    for (int y = 0; y < layout.GetMatrixHeight(); ++y) {
        for (int x = 0; x < layout.GetMatrixWidth(); ++x) {
            const std::int32_t code = ini.ReadInteger(MatrixSection, Numbered("MatrixItem", CellNumber(x, y)), 0);
            layout.SetMatrix(x, y, TDocumentTemplate::IntegerToDocItemCode(code));
        }
    }
    RebuildBlocksFromGrid(layout);
    // Has to come before the lookups below: it may replace the blocks, and anything set on them
    // earlier would be lost.
    layout.Verify();

    // Ends at the first gap: with numbers 1 and 3 stored, only 1 is read. Pairs whose type has no
    // block in the layout are ignored.
    for (int n = 1; ini.ValueExists(MatrixSection, Numbered("AlignmentCode", n)); ++n) {
        const std::int32_t code = ini.ReadInteger(MatrixSection, Numbered("AlignmentCode", n), 1);
        const std::int32_t type = ini.ReadInteger(MatrixSection, Numbered("AlignmentItem", n), 0);
        if (TDocumentTemplateItem* item = layout.FindItem(TDocumentTemplate::IntegerToDocItemCode(type))) {
            item->Align = TDocumentTemplate::IntegerToAlignmentCode(code);
        }
    }

    // The default is encoded first because the result is decoded whichever way it came; a raw
    // default would be decoded without ever having been encoded.
    std::string footerText = TAppSettingsBase::DecodeSpecialChars(
        ini.ReadString(InvoiceSection, "AdFooter", TAppSettingsBase::EncodeSpecialChars(defaultFooter)));
    if (TDocumentTemplate::NamesFormerWebSite(footerText)) {
        footerText = defaultFooter;
    }
    if (TDocumentTemplateItem* footer = layout.FindItem(diPageFooter)) {
        footer->Text = footerText;
    }
    LoadBlock(layout, ini, FooterKeys);
    LoadBlock(layout, ini, LogoKeys);
    layout.SetPrintBackground(ini.ReadBool(InvoiceSection, "PrintPageBcg", layout.PrintBackground()));
    layout.BackgroundImage().LoadFromIni(ini, InvoiceSection, "PageBcgFile");
    LoadBlock(layout, ini, IssuerSignatureKeys);
    LoadBlock(layout, ini, RecipientSignatureKeys);
    layout.DocumentColors().LoadFromIni(ini, ColorsSection);
    layout.DocumentFont().LoadFromIni(ini, InvoiceSection);
    layout.DocumentSpacing().LoadFromIni(ini, SpacingSection);
}

} // namespace Companysettings

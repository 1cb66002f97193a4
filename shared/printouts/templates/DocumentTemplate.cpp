/*
 * Keeps a document layout as two parallel structures: a grid of cells that name block types, and a
 * list of owned blocks found by type. A subclass sizes the grid and then adds its blocks, since a
 * block must fit into an existing grid. Loading overlays stored values onto the blocks and cells
 * already there, so the defaults must be installed before anything is read. The restore methods go
 * back to those defaults through the subclass's own set-up.
 */
#include "shared/printouts/templates/DocumentTemplate.h"

#include "shared/printouts/templates/CorrectFilePath.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Docoutput {

namespace {

// Web sites the product had before; a footer naming one is out of date.
// The last one is the address the default footer once carried.
constexpr std::array<std::string_view, 3> FormerWebSites = {"orvanta-soft.example", "faktury-orvanta.example",
                                                            "https://orvanta.example"};

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, and UTF-8 bytes above 127 are negative where char is signed.
std::string AsciiLower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string Numbered(std::string_view key, int number)
{
    return std::string(key) + std::to_string(number);
}

} // namespace

// Leaves the grid empty: a virtual call from a base constructor would not reach the subclass, so
// the subclass's own constructor must install the defaults.
TDocumentTemplate::TDocumentTemplate() = default;

TDocumentTemplate::~TDocumentTemplate() = default;

int TDocumentTemplate::GetMatrixWidth() const
{
    return static_cast<int>(FMatrix.size());
}

int TDocumentTemplate::GetMatrixHeight() const
{
    return FMatrix.empty() ? 0 : static_cast<int>(FMatrix[0].size());
}

TDocItemType TDocumentTemplate::GetMatrix(int x, int y) const
{
    return FMatrix[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

void TDocumentTemplate::SetMatrix(int x, int y, TDocItemType type)
{
    FMatrix[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = type;
}

int TDocumentTemplate::GetEmptyMatrixRowCount() const
{
    int count = 0;
    for (int y = 0; y < GetMatrixHeight(); ++y) {
        bool empty = true;
        for (int x = 0; x < GetMatrixWidth(); ++x) {
            empty = empty && GetMatrix(x, y) == diNone;
        }
        count += empty ? 1 : 0;
    }
    return count;
}

TDocumentTemplateItem* TDocumentTemplate::GetItems(int index) const
{
    return FItems[static_cast<std::size_t>(index)].get();
}

int TDocumentTemplate::GetItemCount() const
{
    return static_cast<int>(FItems.size());
}

void TDocumentTemplate::ClearDefaultMatrix()
{
    for (auto& column : FMatrix) {
        std::fill(column.begin(), column.end(), diNone);
    }
}

// Discards the previous cells. Giving all columns one length is what lets GetMatrixHeight look at
// column 0 alone.
void TDocumentTemplate::SetMatrixSize(int width, int height)
{
    FMatrix.assign(static_cast<std::size_t>(std::max(width, 0)),
                   std::vector<TDocItemType>(static_cast<std::size_t>(std::max(height, 0)), diNone));
}

void TDocumentTemplate::Copy(const TDocumentTemplate& src)
{
    // Without this exit, clearing FItems below would destroy the very blocks to be copied.
    if (&src == this) {
        return;
    }
    FDocumentSpacing.Copy(src.FDocumentSpacing);
    FDocumentFont.Copy(src.FDocumentFont);
    FDocumentColors.Copy(src.FDocumentColors);
    FBackgroundImage.Copy(src.FBackgroundImage);
    FPrintBackground = src.FPrintBackground;
    FBackgroundMode = src.FBackgroundMode;
    // Blocks are made anew so that their DocumentTemplate points here; pointers to the former
    // blocks become invalid.
    FItems.clear();
    for (const auto& source : src.FItems) {
        auto item = std::make_unique<TDocumentTemplateItem>(this);
        item->Copy(*source);
        FItems.push_back(std::move(item));
    }
    FMatrix = src.FMatrix;
}

void TDocumentTemplate::WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section) const
{
    FDocumentFont.WriteToIni(ini, section);
    FDocumentColors.WriteToIni(ini, section);
    FDocumentSpacing.WriteToIni(ini, section);
    for (int i = 0; i < GetItemCount(); ++i) {
        GetItems(i)->WriteToIni(ini, section, i);
    }
    for (int y = 0; y < GetMatrixHeight(); ++y) {
        for (int x = 0; x < GetMatrixWidth(); ++x) {
            // In a grid 2 wide, column 1 of row 3 becomes Mtx7. The numbers depend on the width,
            // so reading needs a grid of the same width.
            ini.WriteInteger(section, Numbered("Mtx", y * GetMatrixWidth() + x),
                             DocItemCodeToInteger(GetMatrix(x, y)));
        }
    }
}

void TDocumentTemplate::LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section)
{
    FDocumentFont.LoadFromIni(ini, section);
    FDocumentColors.LoadFromIni(ini, section);
    FDocumentSpacing.LoadFromIni(ini, section);
    for (int i = 0; ini.ValueExists(section, Numbered("ItemType", i)); ++i) {
        const TDocItemType type =
            IntegerToDocItemCode(ini.ReadInteger(section, Numbered("ItemType", i), diNone));
        // The block is matched by type, not by its number, so the stored order may differ from the
        // list order.
        TDocumentTemplateItem* item = type == diNone ? nullptr : FindItem(type);
        if (item != nullptr) {
            item->LoadFromIni(ini, section, i);
        }
    }
    ReplaceFormerWebSiteFooter();
    for (int y = 0; y < GetMatrixHeight(); ++y) {
        for (int x = 0; x < GetMatrixWidth(); ++x) {
            // The current cell is the default, so a missing key leaves it unchanged.
            const std::int32_t code = ini.ReadInteger(section, Numbered("Mtx", y * GetMatrixWidth() + x),
                                                      DocItemCodeToInteger(GetMatrix(x, y)));
            SetMatrix(x, y, IntegerToDocItemCode(code));
        }
    }
}

void TDocumentTemplate::ReplaceFormerWebSiteFooter()
{
    TDocumentTemplateItem* footer = FindItem(diPageFooter);
    if (footer == nullptr || !footer->HasField(difText)) {
        return;
    }
    if (NamesFormerWebSite(footer->Text)) {
        footer->Text = DefaultFooterText();
    }
}

// The entries of FormerWebSites must be lower case, since only the text is lowered. A match
// anywhere counts, for instance inside a longer address.
bool TDocumentTemplate::NamesFormerWebSite(std::string_view text)
{
    const std::string lower = AsciiLower(text);
    return std::any_of(FormerWebSites.begin(), FormerWebSites.end(),
                       [&](std::string_view site) { return lower.find(site) != std::string::npos; });
}

TDocumentTemplateItem* TDocumentTemplate::FindItem(TDocItemType type) const
{
    // AddItem refuses a second block of a type, so the direction matters only if an ItemType was
    // set afterwards.
    for (auto it = FItems.rbegin(); it != FItems.rend(); ++it) {
        if ((*it)->ItemType == type) {
            return it->get();
        }
    }
    return nullptr;
}

std::pair<int, int> TDocumentTemplate::FindFirstCell(TDocItemType type) const
{
    // Rows form the outer loop so that a higher row wins over a column further left.
    for (int y = 0; y < GetMatrixHeight(); ++y) {
        for (int x = 0; x < GetMatrixWidth(); ++x) {
            if (GetMatrix(x, y) == type) {
                return {x, y};
            }
        }
    }
    return {-1, -1};
}

int TDocumentTemplate::FindItemMatrixX(TDocItemType type) const
{
    return FindFirstCell(type).first;
}

int TDocumentTemplate::FindItemMatrixY(TDocItemType type) const
{
    return FindFirstCell(type).second;
}

int TDocumentTemplate::FindItemMatrixWidth(TDocItemType type) const
{
    const int y = FindItemMatrixY(type);
    if (y < 0) {
        return 0;
    }
    int width = 0;
    // Counts over the whole row, so cells of the type need not touch to be counted.
    for (int x = 0; x < GetMatrixWidth(); ++x) {
        width += GetMatrix(x, y) == type ? 1 : 0;
    }
    return width;
}

TDocumentTemplateItem* TDocumentTemplate::AddItem(TDocItemType type, TAlignment align, int x, int y,
                                                  int width, TDocItemFields fields)
{
    width = std::max(width, 1);
    // The checks come before the first change. With 2 columns, x 1 and width 2 give 3, which is
    // refused. The caller picks free cells: one that holds another type is overwritten.
    if (FindItem(type) != nullptr || x < 0 || y < 0 || x + width > GetMatrixWidth() ||
        y >= GetMatrixHeight()) {
        return nullptr;
    }
    auto item = std::make_unique<TDocumentTemplateItem>(this);
    item->ItemType = type;
    item->Align = align;
    item->IniFields = fields;
    for (int cell = x; cell < x + width; ++cell) {
        SetMatrix(cell, y, type);
    }
    FItems.push_back(std::move(item));
    // The pointer stays valid while further blocks are added, since the list stores pointers and
    // not the blocks themselves.
    return FItems.back().get();
}

void TDocumentTemplate::ClearItems()
{
    FItems.clear();
    ClearDefaultMatrix();
}

void TDocumentTemplate::RestoreDefaultItems()
{
    // Clearing comes first because AddItem refuses types that still have a block. Block texts,
    // images and flags are lost; font, colours and spacing stay.
    ClearItems();
    InitializeDefaultMatrix();
}

void TDocumentTemplate::RestoreDefaultLayout()
{
    const std::unique_ptr<TDocumentTemplate> defaults = Prolifer();
    // Only the area both grids share is restored; the grid keeps its size.
    const int width = std::min(GetMatrixWidth(), defaults->GetMatrixWidth());
    const int height = std::min(GetMatrixHeight(), defaults->GetMatrixHeight());
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            SetMatrix(x, y, defaults->GetMatrix(x, y));
        }
    }
    for (int i = 0; i < defaults->GetItemCount(); ++i) {
        const TDocumentTemplateItem* source = defaults->GetItems(i);
        // A default block missing here is not created.
        if (TDocumentTemplateItem* item = FindItem(source->ItemType)) {
            item->Align = source->Align;
        }
    }
}

std::int32_t TDocumentTemplate::AlignmentCodeToInteger(TAlignment align)
{
    switch (align) {
    case TAlignment::taLeftJustify:
        return 0;
    case TAlignment::taCenter:
        return 1;
    case TAlignment::taRightJustify:
        return 2;
    }
    // Reached only by a value outside the enumeration.
    return 1;
}

TAlignment TDocumentTemplate::IntegerToAlignmentCode(std::int32_t code)
{
    switch (code) {
    case 0:
        return TAlignment::taLeftJustify;
    case 2:
        return TAlignment::taRightJustify;
    default:
        return TAlignment::taCenter;
    }
}

std::int32_t TDocumentTemplate::DocItemCodeToInteger(TDocItemType item)
{
    return static_cast<std::int32_t>(item);
}

TDocItemType TDocumentTemplate::IntegerToDocItemCode(std::int32_t code)
{
    // The range is checked before the cast: 14 becomes diStamp, 15 and -1 become diNone.
    return code >= 0 && code < DocItemTypeCount ? static_cast<TDocItemType>(code) : diNone;
}

void TDocumentTemplate::CorrectFilePath(std::string& path)
{
    // The namespace qualifier is needed: the bare name would find this method and call it again
    // without end.
    Docoutput::CorrectFilePath(path);
}

} // namespace Docoutput

#pragma once

#include "shared/printouts/markup/GraphicsTypes.h"
#include "shared/printouts/templates/DocumentColors.h"
#include "shared/printouts/templates/DocumentFont.h"
#include "shared/printouts/templates/DocumentImage.h"
#include "shared/printouts/templates/DocumentSpacing.h"
#include "shared/printouts/templates/DocumentTemplateItem.h"
#include "shared/printouts/templates/TemplateTypes.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Docoutput {

// The layout of one kind of printed document: its blocks, their places in a grid of cells (column X,
// row Y), their alignment, texts, print flags and images, and the document's font, colours, spacing
// and page background. Each kind is a subclass that installs its default grid and blocks: its
// constructor calls InitializeDefaultMatrix, so that a new template is complete once constructed.
//
// Invariants: every cell holds diNone or the type of a block in the list; at most one block per
// type; a block occupies a run of cells of one row. The INI form (one section) is the only stored
// form; reading never adds or removes blocks and never changes the grid's size.
//
// No locking: one thread at a time. Indices given to GetMatrix, SetMatrix and GetItems must be valid.
class TDocumentTemplate
{
public:
    TDocumentTemplate();
    TDocumentTemplate(const TDocumentTemplate&) = delete;
    TDocumentTemplate& operator=(const TDocumentTemplate&) = delete;
    virtual ~TDocumentTemplate();

    int GetMatrixWidth() const;
    // The length of column 0; 0 without columns.
    int GetMatrixHeight() const;
    TDocItemType GetMatrix(int x, int y) const;
    void SetMatrix(int x, int y, TDocItemType type);
    // Rows whose cells are all diNone.
    int GetEmptyMatrixRowCount() const;
    TDocumentTemplateItem* GetItems(int index) const;
    int GetItemCount() const;
    void ClearDefaultMatrix();

    // A deep copy of the source: its settings, blocks (in its order, owned by this template) and grid
    // (of its size). Copying a template onto itself changes nothing.
    virtual void Copy(const TDocumentTemplate& src);
    // A new template of the same kind in its default state.
    virtual std::unique_ptr<TDocumentTemplate> Prolifer() const = 0;
    // Whether the mandatory blocks of the kind are present and placed right; when not, the kind
    // restores its default blocks and gives false.
    virtual bool Verify() = 0;

    // The whole template in the section: font, colours, spacing, the blocks numbered from 0 in list
    // order, then the cells "Mtx" + (Y x width + X).
    virtual void WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section) const;
    // Missing and unreadable keys keep the current values; block types the kind lacks are skipped;
    // blocks are read for the numbers 0, 1, 2... while "ItemType" + number exists. A page-footer
    // text naming one of the product's former web sites is replaced by the default footer text.
    virtual void LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section);

    // The block of the type (the last such in list order); null when there is none.
    TDocumentTemplateItem* FindItem(TDocItemType type) const;
    // Column and row of the first cell holding the type, rows from the top, each from the left; -1
    // when none does.
    int FindItemMatrixX(TDocItemType type) const;
    int FindItemMatrixY(TDocItemType type) const;
    // Cells holding the type in the first row that holds it; 0 when none does.
    int FindItemMatrixWidth(TDocItemType type) const;
    // Creates a block of the type and writes it into the cells x .. x + width - 1 of row y (a width
    // below 1 counts as 1). Null, nothing changed, when the type already has a block or the cells lie
    // outside the grid.
    TDocumentTemplateItem* AddItem(TDocItemType type, TAlignment align, int x, int y, int width,
                                   TDocItemFields fields);
    // Frees every block and empties every cell.
    void ClearItems();
    void RestoreDefaultItems();
    // The kind's default cells and alignments; blocks keep their texts, images and print flags.
    void RestoreDefaultLayout();

    TDocumentSpacing& DocumentSpacing() { return FDocumentSpacing; }
    const TDocumentSpacing& DocumentSpacing() const { return FDocumentSpacing; }
    TDocumentFont& DocumentFont() { return FDocumentFont; }
    const TDocumentFont& DocumentFont() const { return FDocumentFont; }
    TDocumentColors& DocumentColors() { return FDocumentColors; }
    const TDocumentColors& DocumentColors() const { return FDocumentColors; }
    TDocumentImage& BackgroundImage() { return FBackgroundImage; }
    const TDocumentImage& BackgroundImage() const { return FBackgroundImage; }
    bool PrintBackground() const { return FPrintBackground; }
    void SetPrintBackground(bool value) { FPrintBackground = value; }
    TDocumentBackgroundMode BackgroundMode() const { return FBackgroundMode; }
    void SetBackgroundMode(TDocumentBackgroundMode value) { FBackgroundMode = value; }

    // Stored alignment codes: left 0, centre 1, right 2; reading takes 0 as left, 2 as right and every
    // other integer as centre.
    static std::int32_t AlignmentCodeToInteger(TAlignment align);
    static TAlignment IntegerToAlignmentCode(std::int32_t code);
    // Stored block codes are the ordinals; codes outside 0 to 14 read as diNone.
    static std::int32_t DocItemCodeToInteger(TDocItemType item);
    static TDocItemType IntegerToDocItemCode(std::int32_t code);
    static void CorrectFilePath(std::string& path);
    // Whether the text names one of the product's former web sites, in any letter case.
    static bool NamesFormerWebSite(std::string_view text);

protected:
    // Sizes the grid (through SetMatrixSize), clears it and adds the kind's default blocks.
    virtual void InitializeDefaultMatrix() = 0;
    // The settings' default page-footer text, which replaces a footer naming a former web site.
    virtual std::string DefaultFooterText() const = 0;
    // Width columns of height rows, all diNone.
    void SetMatrixSize(int width, int height);

private:
    void ReplaceFormerWebSiteFooter();
    // Column and row of the first cell holding the type; -1, -1 when none does.
    std::pair<int, int> FindFirstCell(TDocItemType type) const;

    std::vector<std::vector<TDocItemType>> FMatrix;
    TDocumentSpacing FDocumentSpacing;
    TDocumentFont FDocumentFont;
    TDocumentColors FDocumentColors;
    std::vector<std::unique_ptr<TDocumentTemplateItem>> FItems;
    TDocumentImage FBackgroundImage;
    bool FPrintBackground = false;
    TDocumentBackgroundMode FBackgroundMode = TDocumentBackgroundMode::dbmFitToMargins;
};

} // namespace Docoutput

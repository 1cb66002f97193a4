/*
 * Turns the items of DocumentTemplate into one TDocItemFrm each and keeps the page in step with
 * the template. Drops, size changes and settings requests come back from the frames through
 * callbacks. Grid changes are made in the template first, then InvoiceMatrixToBoxes places the
 * frames from it again, so the template and not the screen holds the layout. Frames point straight
 * at template items, so LoadData has to run again after the template is replaced or reset. The
 * caller sets DocumentTemplate and the default texts before Edit.
 */
#include "client/framework/designer/DesignerWnd.h"

#include "client/commons/designer/DesignerBoxes.h"
#include "client/framework/designer/AdFooterWnd.h"
#include "client/framework/designer/ColorsWnd.h"
#include "client/framework/designer/DocItemFrame.h"
#include "client/framework/designer/DocItemTextWnd.h"
#include "client/framework/designer/ImageParamsWnd.h"
#include "client/framework/designer/IssSignWnd.h"
#include "client/framework/designer/MarginsWnd.h"
#include "client/framework/designer/RecSignWnd.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/printouts/templates/DocumentTemplate.h"
#include "ui_DesignerWnd.h" // made by uic from DesignerWnd.ui

#include <QScrollBar>

namespace Velmocommons {

using namespace Docoutput;

namespace {

struct TFrameColors
{
    QColor Background;
    QColor Text;
};

// The block's colours on the page; none: the frame's own.
std::optional<TFrameColors> FrameColors(TDocItemType type)
{
    // Blocks of one kind share a pair, as the logo and the stamp do. A type not listed keeps the
    // greys that TDocItemFrm starts with, 192 for the background and 128 for the text.
    switch (type) {
    case diDocHeader:
        return TFrameColors{{156, 218, 118}, {32, 75, 7}};
    case diIssuer:
    case diRecipient:
    case diDateLocation:
        return TFrameColors{{255, 187, 118}, {130, 70, 6}};
    case diLogo:
    case diStamp:
        return TFrameColors{{251, 147, 119}, {111, 40, 5}};
    case diTable:
    case diPageFooter:
        return TFrameColors{{195, 189, 200}, {90, 72, 102}};
    case diIssuerSignature:
    case diRecipientSignature:
        return TFrameColors{{229, 225, 107}, {123, 119, 11}};
    case diForeText:
    case diAfterText:
        return TFrameColors{{147, 204, 251}, {6, 86, 151}};
    default:
        return std::nullopt;
    }
}

// A block whose dialog sets whether it is printed: the frame shows it active after OK.
template <typename TDialog> void EditPrintedItem(TDocItemFrm& frame, TDialog& dialog)
{
    dialog.LoadData(*frame.Item);
    if (dialog.exec() == QDialog::Accepted) {
        // Runs after OK only, so a cancelled dialog writes nothing back through SaveData.
        dialog.SaveData(*frame.Item);
        frame.FActive = frame.Item->Print;
        // The fill depends on FActive, so the frame has to be painted again to show the new state.
        frame.update();
    }
}

} // namespace

TDesignerWnd::TDesignerWnd(QWidget* parent)
    : TBaseForm("DesignerWnd", parent)
    , FUi(std::make_unique<Ui::TDesignerWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    FDynamicPopup = true;
    // Save and Cancel only set the dialog's result. Edits reach DocumentTemplate as they are made
    // and Cancel does not undo them, so the caller has to drop its working copy when Edit returns
    // false.
    connect(FUi->BSave, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FUi->BDefault, &QPushButton::clicked, this, Guarded(this, &TDesignerWnd::BDefaultClick));
    connect(FUi->BColors, &QPushButton::clicked, this, Guarded(this, &TDesignerWnd::BColorsClick));
    connect(FUi->BMargins, &QPushButton::clicked, this, Guarded(this, &TDesignerWnd::BMarginsClick));
    connect(FUi->BExample, &QPushButton::clicked, this, Guarded(this, &TDesignerWnd::BExampleClick));
    GTL_UpdateMe(*this);
}

// Defaulted here because the header only declares Ui::TDesignerWnd, and unique_ptr needs the
// complete type to delete it.
TDesignerWnd::~TDesignerWnd() = default;

QWidget& TDesignerWnd::Page() const
{
    return *FUi->Page;
}

TMarginsWnd& TDesignerWnd::MarginsWnd()
{
    // Made on first use and then kept for later openings, so its contents must be loaded before
    // each showing.
    if (FMarginsWnd == nullptr)
        FMarginsWnd = new TMarginsWnd(this);
    return *FMarginsWnd;
}

TColorsWnd& TDesignerWnd::ColorsWnd()
{
    if (FColorsWnd == nullptr)
        FColorsWnd = new TColorsWnd(this);
    return *FColorsWnd;
}

void TDesignerWnd::OnShellLoaded()
{
    // Captions are looked up by code and not held in the form, so each frame has to fetch its own
    // again.
    for (TDocItemFrm* frame : FItems)
        frame->RefreshCaption();
}

void TDesignerWnd::showEvent(QShowEvent* event)
{
    // Built at each showing, so AdditionalCaption may change between two calls of Edit. With a
    // caption of "Designer" and an addition of "Invoice" the title reads "Designer [Invoice]".
    const std::string caption = GTL_LngStr("DesignerWnd", "DesignerWnd");
    setWindowTitle(AdditionalCaption.isEmpty() ? ToQString(caption)
                                               : ToQString(caption) + QStringLiteral(" [") + AdditionalCaption +
                                                     QStringLiteral("]"));
    TBaseForm::showEvent(event);
}

bool TDesignerWnd::Edit(QWidget* parent)
{
    // Undoes InitializeDynamicPopup on each way out of Edit, an exception from LoadData or exec
    // included.
    struct TPopupScope
    {
        TDesignerWnd& Window;
        ~TPopupScope() { Window.UninitializeDynamicPopup(); }
    } scope{*this};
    InitializeDynamicPopup(parent);
    // Frames are rebuilt at each opening, because DocumentTemplate and the default texts may have
    // been changed since the last one.
    LoadData();
    setWindowState(windowState() | Qt::WindowMaximized);
    FUi->BSave->setFocus();
    return exec() == QDialog::Accepted;
}

void TDesignerWnd::LoadData()
{
    // The frames are children of the page and deleting them also takes them off it. A TDocItemFrm
    // pointer obtained earlier, from FindFrame or Frames, is invalid from here on.
    for (TDocItemFrm* frame : FItems)
        delete frame;
    FItems.clear();
    // Without a template the page simply stays empty.
    if (DocumentTemplate == nullptr)
        return;
    for (int i = 0; i < DocumentTemplate->GetItemCount(); ++i) {
        TDocumentTemplateItem& item = *DocumentTemplate->GetItems(i);
        auto* frame = new TDocItemFrm(FUi->Page);
        // Names count from 1: the item at index 0 gets "DocFrame1".
        frame->setObjectName(QStringLiteral("DocFrame%1").arg(i + 1));
        frame->TableCaptionKey = TableCaptionKey;
        // Colours and the table's caption key have to be set before frame->LoadData, which copies
        // the text colour into the caption's palette and looks the caption up.
        if (const std::optional<TFrameColors> colors = FrameColors(item.ItemType)) {
            frame->BgColor = colors->Background;
            frame->TextColor = colors->Text;
        }
        if (item.ItemType == diForeText)
            frame->DefaultText = DefaultForeText;
        if (item.ItemType == diAfterText)
            frame->DefaultText = DefaultAfterText;
        frame->LoadData(item);
        frame->OnMoveEnd = [this](TDocItemFrm& sender, int x, int y) { DocItemDropped(sender, x, y); };
        frame->OnDocItemSizeChangeRequest = [this](TDocItemFrm& sender, Clientcommons::TDocItemSizeChange change) {
            DocItemSizeChangeRequest(sender, change);
        };
        // Opening a settings dialog runs inside RunGuarded, as the window's own buttons go through
        // Guarded.
        frame->OnSettings = [this](TDocItemFrm& sender) { RunGuarded([&] { ItemSettings(sender); }); };
        FItems.push_back(frame);
    }
    InvoiceMatrixToBoxes();
}

TDocItemFrm* TDesignerWnd::FindFrame(TDocItemType type) const
{
    // The first match in template order wins. A second item of the same type would never be found
    // here, and its frame would stay hidden.
    for (TDocItemFrm* frame : FItems)
        if (frame->Item != nullptr && frame->Item->ItemType == type)
            return frame;
    return nullptr;
}

void TDesignerWnd::InvoiceMatrixToBoxes()
{
    // Hides all frames first, so a block for which DesignerBoxes returns no box disappears from
    // the page.
    for (TDocItemFrm* frame : FItems)
        frame->hide();
    if (DocumentTemplate == nullptr)
        return;
    for (const Clientcommons::TDesignerBox& box : Clientcommons::DesignerBoxes(*DocumentTemplate)) {
        if (TDocItemFrm* frame = FindFrame(box.Type)) {
            // Placed before it is shown, so it does not appear for a moment at its old position.
            frame->Place(box);
            frame->show();
        }
    }
}

void TDesignerWnd::DocItemDropped(TDocItemFrm& frame, int x, int y)
{
    // The coordinates are the frame's top left corner on the page. DropDocItem receives them with
    // the frame's height and changes the template; the frame itself is moved afterwards by
    // ShowGridChange.
    if (frame.Item != nullptr)
        ShowGridChange(Clientcommons::DropDocItem(*DocumentTemplate, frame.Item->ItemType, x, y, frame.height()));
}

void TDesignerWnd::DocItemSizeChangeRequest(TDocItemFrm& frame, Clientcommons::TDocItemSizeChange change)
{
    if (frame.Item != nullptr)
        ShowGridChange(Clientcommons::ChangeDocItemSize(*DocumentTemplate, frame.Item->ItemType, change));
}

void TDesignerWnd::ShowGridChange(Clientcommons::TGridChange change)
{
    // Done whatever the result was: an accepted drop snaps the frame to its box, and a refused one
    // returns it to where the template still has it.
    InvoiceMatrixToBoxes();
    // The block is back in its place before the user reads why.
    if (change == Clientcommons::TGridChange::NoFreeRow)
        NotifyMsg(GTL_LngStr("DesignerWnd", "NoFreeRow"));
}

void TDesignerWnd::ItemSettings(TDocItemFrm& frame)
{
    if (frame.Item == nullptr)
        return;
    // TImageParamsWnd::SaveData does not write Print, so the flag is carried separately through
    // SetPrint and GetPrint. That is why this branch does not use EditPrintedItem.
    if (frame.Item->ItemType == diLogo || frame.Item->ItemType == diStamp) {
        TImageParamsWnd image(this);
        image.setWindowTitle(ToQString(GTL_LngStr("ImageParamsWnd", frame.Item->ItemType == diLogo ? "Logo" : "Stamp")));
        image.ShowPrintOption = true;
        // An empty function must not replace the file dialog that TImageParamsWnd installs for
        // itself.
        if (ChooseImageFile)
            image.ChooseFile = ChooseImageFile;
        image.LoadData(*frame.Item);
        image.SetPrint(frame.Item->Print);
        if (image.exec() == QDialog::Accepted) {
            image.SaveData(*frame.Item);
            frame.Item->Print = image.GetPrint();
            frame.FActive = frame.Item->Print;
            frame.update();
        }
        return;
    }
    if (frame.Item->ItemType == diPageFooter) {
        TAdFooterWnd footer(this);
        footer.ChooseImageFile = ChooseImageFile;
        EditPrintedItem(frame, footer);
        return;
    }
    if (frame.Item->ItemType == diIssuerSignature) {
        TIssSignWnd signature(this);
        signature.ChooseImageFile = ChooseImageFile;
        EditPrintedItem(frame, signature);
        return;
    }
    if (frame.Item->ItemType == diRecipientSignature) {
        TRecSignWnd signature(this);
        EditPrintedItem(frame, signature);
        return;
    }
    // The two texts have no print flag to set here, so FActive is left alone and no repaint is
    // needed. A type that matches none of the branches has no dialog, and the call does nothing.
    if (frame.Item->ItemType == diForeText || frame.Item->ItemType == diAfterText) {
        TDocItemTextWnd editor(this);
        editor.DefaultText = frame.DefaultText;
        editor.LoadData(*frame.Item);
        if (editor.exec() == QDialog::Accepted)
            editor.SaveData(*frame.Item);
    }
}

void TDesignerWnd::BDefaultClick()
{
    DocumentTemplate->RestoreDefaultLayout();
    // Restoring the layout can change the items themselves and not just their places, so the
    // frames are built anew instead of only being laid out again.
    LoadData();
}

void TDesignerWnd::BColorsClick()
{
    TColorsWnd& colors = ColorsWnd();
    // The window is reused, so it is filled from the template at each opening. Otherwise it would
    // show the values of its previous use.
    colors.LoadColors(DocumentTemplate->DocumentColors());
    colors.LoadFont(DocumentTemplate->DocumentFont());
    if (colors.exec() == QDialog::Accepted) {
        colors.SaveColors(DocumentTemplate->DocumentColors());
        colors.SaveFont(DocumentTemplate->DocumentFont());
    }
}

void TDesignerWnd::BMarginsClick()
{
    TMarginsWnd& margins = MarginsWnd();
    // Loaded at each opening for the same reason as the colours, and written back after OK only.
    margins.LoadData(DocumentTemplate->DocumentSpacing());
    if (margins.exec() == QDialog::Accepted)
        margins.SaveData(DocumentTemplate->DocumentSpacing());
}

void TDesignerWnd::BExampleClick()
{
    // Without a handler the button does nothing; the printout itself is the handler's work.
    if (OnDesignerExample)
        OnDesignerExample(*this);
}

} // namespace Velmocommons

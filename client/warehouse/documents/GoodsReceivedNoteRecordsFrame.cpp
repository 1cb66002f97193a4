/*
 * Fills the goods list of a received note from the products pick or from typed names, and asks the
 * server for the stock information of the rows in both cases. The base frame owns the list and
 * reaches this code through the overrides: PickRows opens the pick, AssignPickedObject turns a
 * chosen product into a row, CellTaken follows a typed name and UpdateOwnControls writes the
 * total. The price switch decides how many columns show, so toggling it refreshes the items.
 * Whether cells and rows may change is read from the note's accepted flag each time it is asked,
 * so nothing here has to be reset after acceptance.
 */
#include "client/warehouse/documents/GoodsReceivedNoteRecordsFrame.h"

#include "client/commons/store/ObjectStore.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/documents/dialogs/InventoryRemarksWnd.h"
#include "client/warehouse/rules/PurchasePrices.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"
#include "shared/datamodel/warehouse/InventoryDocumentData.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_GoodsReceivedNoteRecordsFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace Clientwarehouse {

TGoodsReceivedNoteRecordsFrame::TGoodsReceivedNoteRecordsFrame(
    Clientdictionaries::TProductsPickWnd& pickWindow, QWidget* parent)
    : TDeclaredItemsFrame(GoodsReceivedNoteRecordsSpec(), parent), FPickWindow(pickWindow),
      FUi(std::make_unique<Ui::TGoodsReceivedNoteRecordsFrame>())
{
    // The prices' switch and the total under the buttons, so the total shows whole.
    auto* prices = new QWidget(this);
    // The form is built on a child widget because the frame already has the base's layout, and a
    // widget can hold only one.
    FUi->setupUi(prices);
    FrameLayout().addWidget(prices);
    FPickMode = 1;
    FMultiPick = true;
    SetPickWindow(&FPickWindow);
    // A toggle that comes while the frame is updating itself is ignored, which keeps a refresh
    // from starting another one inside it.
    connect(FUi->CBIncludePurchasePrices, &QCheckBox::toggled, this, [this] {
        if (!Updating())
            Velmocommons::RunGuarded([this] { RefreshItems(); });
    });
    ApplyTexts();
}

// Defaulted here and not in the header, because unique_ptr needs the complete Ui type to delete
// it.
TGoodsReceivedNoteRecordsFrame::~TGoodsReceivedNoteRecordsFrame() = default;

// Null while no list is set, so callers test it before use.
Gxdataspace::TGoodsReceivedNoteSimpleRecordsList* TGoodsReceivedNoteRecordsFrame::Records() const
{
    return ListAs<Gxdataspace::TGoodsReceivedNoteSimpleRecordsList>();
}

// With no list or no note the answer is false, so a frame without a note counts as editable.
bool TGoodsReceivedNoteRecordsFrame::Accepted() const
{
    const Gxdataspace::TGoodsReceivedNote* note = Records() != nullptr ? Records()->GetNote() : nullptr;
    return note != nullptr && note->GetInventoryDocumentData()->Prop<"accepted">().GetValue();
}

bool TGoodsReceivedNoteRecordsFrame::GetIncludePurchasePrices() const
{
    return FUi->CBIncludePurchasePrices->isChecked();
}

// Qt emits toggled only when the state really changes, so setting the same value again refreshes
// nothing; a caller that needs fresh rows calls RefreshItems itself.
void TGoodsReceivedNoteRecordsFrame::SetIncludePurchasePrices(bool include)
{
    FUi->CBIncludePurchasePrices->setChecked(include);
}

int TGoodsReceivedNoteRecordsFrame::ShownColumnCount() const
{
    return GoodsReceivedNoteColumnCount(GetIncludePurchasePrices());
}

void TGoodsReceivedNoteRecordsFrame::CellTaken(TItem& item, int column)
{
    // Only a new name can lead to another stock item; edits in other columns cost no server
    // request.
    if (column != NameColumn)
        return;
    Clientcommons::TObjectStore store(FPickWindow.Connection());
    RowAs<Gxdataspace::TGoodsReceivedNoteSimpleRecord>(item)->RefreshStockInfo(store.Sender(), false);
}

// The row gets a copy of the product that it may change freely. If either object is of another
// type, the new row stays as it was.
void TGoodsReceivedNoteRecordsFrame::AssignPickedObject(TObject& picked, TObject& newItem)
{
    auto* product = dynamic_cast<Gxdataspace::TProduct*>(&picked);
    auto* row = dynamic_cast<Gxdataspace::TGoodsReceivedNoteSimpleRecord*>(&newItem);
    if (product == nullptr || row == nullptr)
        return;
    row->GetProduct()->Assign(*product, false);
    // The dictionary product's supplier rows stay its own: the server refuses a save of the row's
    // copy that names them.
    row->GetProduct()->GetSuppliers()->Clear();
    // Both prices are blanked after Assign, which has just copied the dictionary's. The row thus
    // reaches the stock refresh in PickRows without a price and can take the last purchase price.
    row->GetProduct()->Prop<"net_price">().SetValue(Velmocommons::Currency());
    row->GetProduct()->Prop<"gross_price">().SetValue(Velmocommons::Currency());
}

void TGoodsReceivedNoteRecordsFrame::PickRows()
{
    if (Records() == nullptr)
        return;
    // The pick window belongs to the caller, so its filters are set again before each pick and do
    // not depend on what was set earlier.
    FPickWindow.Configure({.documentType = Gxdataspace::TGoodsReceivedNote::Kind,
                           .fiscalOnly = false,
                           .scope = Clientdictionaries::TProductScope::StockManaged,
                           .scopeLocked = true,
                           .supplier = ""});
    if (PickObjects() == nullptr)
        return;
    // Rows newly linked to a stock item without a price take its last purchase price.
    Clientcommons::TObjectStore store(FPickWindow.Connection());
    // The whole list is refreshed in one call, not just the picked rows, and the items are redrawn
    // afterwards because their values may have changed.
    Records()->RefreshStockInfo(store.Sender(), false);
    UpdateAllItems();
}

Gxdataspace::TBasicDocument* TGoodsReceivedNoteRecordsFrame::RemarksDocument() const
{
    return Records() != nullptr ? Records()->GetNote() : nullptr;
}

Velmocommons::TRemarksWnd* TGoodsReceivedNoteRecordsFrame::MakeRemarksWnd()
{
    return new Clientdocuments::TInventoryRemarksWnd(FPickWindow.Connection(), this);
}

void TGoodsReceivedNoteRecordsFrame::UpdateOwnControls()
{
    // The label is only hidden when prices are off; its text is still written, so it is current
    // once the switch shows it again. Without a list the total is a default Currency.
    FUi->LSummary->setVisible(GetIncludePurchasePrices());
    const Velmocommons::Currency total =
        Records() != nullptr ? Records()->GetTotalNetValue() : Velmocommons::Currency();
    FUi->LSummary->setText(
        Velmocommons::ToQString(Velmocommons::GTL_LngStr(Spec().Section, "Summary", ValueText(total))));
}

} // namespace Clientwarehouse

/*
 * Shows the rows of a supply with buttons for picking products and for receiving or returning
 * goods. A pick runs through PickRows: the owner names the supplier, the pick window is set up for
 * it, and the new rows are then completed from the server. AssignPickedObject turns a picked
 * product into a row. Receipts and returns are not done here but go out through OnAcceptOrReturn
 * with a mode number.
 */
#include "client/warehouse/supplies/SupplyItemsFrame.h"

#include "client/commons/store/ObjectStore.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/warehouse/moves/StockMarksCell.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/supplies/Supply.h"
#include "shared/datamodel/supplies/SupplyItemsList.h"

#include <QAbstractButton>
#include <QMenu>

namespace Clientwarehouse {

namespace {

// The supply window casts this number straight to TMoveMode, so it has to stay in step with that
// enum.
constexpr int ReceiptMode = 2;
constexpr int ReturnMode = 4;

} // namespace

TSupplyItemsFrame::TSupplyItemsFrame(Clientdictionaries::TProductsPickWnd& pickWindow, QWidget* parent)
    : TDeclaredItemsFrame(SupplyItemsSpec(), parent), FPickWindow(pickWindow)
{
    // The menu is a child of the frame, so Qt deletes it along with the frame. Its actions start
    // without a text; ApplyTexts runs at the end, once they exist under their names.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("AcceptAndReturnMenu"));
    QAction* accept = menu->addAction(QString());
    accept->setObjectName(QStringLiteral("popAccept"));
    QAction* giveBack = menu->addAction(QString());
    giveBack->setObjectName(QStringLiteral("popReturn"));
    FPickMode = 1;
    FMultiPick = true;
    FBulkPickLoad = true;
    SetPickWindow(&FPickWindow);
    QAbstractButton* acceptAndReturn = Button("BAcceptAndReturn");
    connect(acceptAndReturn, &QAbstractButton::clicked, this,
            [acceptAndReturn, menu] { Velmocommons::TBaseForm::ShowButtonMenu(acceptAndReturn, menu); });
    // Each lambda keeps its own copy of the mode, since it runs long after the loop.
    // OnAcceptOrReturn is looked at on the click, so the owner can set it after construction, and
    // an unset one is passed over, as calling it would throw.
    for (const auto& [action, mode] : {std::pair{accept, ReceiptMode}, std::pair{giveBack, ReturnMode}}) {
        connect(action, &QAction::triggered, this, [this, mode = mode] {
            if (OnAcceptOrReturn)
                OnAcceptOrReturn(*this, mode);
        });
    }
    // Only the marks cell of a real supply row is painted here; other columns, and items that are
    // no TSupplyItem, keep the default drawing.
    ListView().OnDrawCell = [](Listcontrols::TSmartListView&, Listcontrols::TSmartListItem& item, int column,
                               const QString& text, const QRect& rect, QPainter& painter, bool& defaultDraw) {
        const auto* row = RowAs<Gxdataspace::TSupplyItem>(item);
        defaultDraw = column != MarksColumn || row == nullptr;
        if (!defaultDraw)
            DrawStockMarksCell(painter, rect, text, row->shortage);
    };
    ApplyTexts();
}

TSupplyItemsFrame::~TSupplyItemsFrame()
{
    // The base destructors run after this body, so the list loses the draw handler before they
    // take the frame apart.
    ListView().OnDrawCell = nullptr;
}

Gxdataspace::TSupplyItemsList* TSupplyItemsFrame::Items() const
{
    return ListAs<Gxdataspace::TSupplyItemsList>();
}

void TSupplyItemsFrame::AssignPickedObject(TObject& picked, TObject& newItem)
{
    // Both objects arrive as TObject. Unless one is a product and the other a supply row, the new
    // row stays untouched.
    auto* product = dynamic_cast<Gxdataspace::TProduct*>(&picked);
    auto* row = dynamic_cast<Gxdataspace::TSupplyItem*>(&newItem);
    if (product == nullptr || row == nullptr)
        return;
    row->GetProduct()->Assign(*product, false);
    // The dictionary product's supplier rows stay its own: the server refuses a save of the row's
    // copy that names them.
    row->GetProduct()->GetSuppliers()->Clear();
    row->GetQuantityObject()->SetFromText("1", false);
}

void TSupplyItemsFrame::PickRows()
{
    // Without a supply's list there is nothing to add rows to, so the pick does not open.
    if (Items() == nullptr)
        return;
    const std::string supplier = OnBeforePick ? OnBeforePick(*this) : std::string();
    // Set up again for each pick, because the supplier may have changed since the last one.
    FPickWindow.Configure({.documentType = Gxdataspace::TSupply::Kind,
                           .fiscalOnly = false,
                           .scope = Clientdictionaries::TProductScope::StockManaged,
                           .scopeLocked = false,
                           .supplier = supplier});
    // Null means that nothing was picked, so the server is not asked and the rows are not redrawn.
    if (PickObjects() == nullptr)
        return;
    {
        Velmocommons::TWaitCursor wait;
        // New rows get their stock items, marks and, without a price, the stock's purchase price.
        Clientcommons::TObjectStore store(FPickWindow.Connection());
        Items()->RefreshFiscalData(store.Sender(), true);
        Items()->RefreshStockInfo(store.Sender(), false);
    }
    // The refreshes above changed the rows after the pick had added them, so they are drawn again,
    // with the wait cursor already gone.
    UpdateAllItems();
}

} // namespace Clientwarehouse

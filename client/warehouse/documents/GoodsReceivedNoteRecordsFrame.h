#pragma once

#include "client/framework/objectsframe/ObjectsFrame.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace Clientdictionaries {
class TProductsPickWnd;
} // namespace Clientdictionaries

namespace Clientsales {
class TInventoryRemarksWnd;
} // namespace Clientsales

namespace Gxdataspace {
class TGoodsReceivedNoteSimpleRecordsList;
} // namespace Gxdataspace

// The goods of a goods received note as rows: the stock marker, the product's name, unit and
// quantity and, with purchase prices included, the purchase price (kept with the decimals it was
// typed with) and the value. Products come from the stock (the products pick window locked to stock
// products) or are typed into new rows; an edited row looks its stock item up on the server. Rows
// can be sorted by name, moved and deleted, never the last one; the note's remarks are edited with
// their ready texts. Once the note is accepted nothing
// but the prices' display changes. Section GOODSRECEIVEDNOTERECORDSFRAME. GUI thread only; server
// errors propagate to the window's handler.
namespace Clientwarehouse {

class TGoodsReceivedNoteRecordsFrame : public Velmocommons::TObjectsFrame
{
    Q_OBJECT

public:
    enum TColumn { MarkerColumn, NameColumn, UnitColumn, QuantityColumn, PriceColumn, ValueColumn };

    TGoodsReceivedNoteRecordsFrame(Clientdictionaries::TProductsPickWnd& pickWindow, QWidget* parent = nullptr);

    QPushButton* BInventory = nullptr;
    QPushButton* BSort = nullptr;
    QPushButton* BUp = nullptr;
    QPushButton* BDown = nullptr;
    QPushButton* BDelete = nullptr;
    QPushButton* BRemarks = nullptr;
    QCheckBox* CBIncludePurchasePrices = nullptr;
    QLabel* LSummary = nullptr;

    // A list of another type detaches the frame.
    void SetObjectList(Datacore::TBasicObjectList* list) override;
    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;
    void RefreshItems() override;

    bool GetIncludePurchasePrices() const;
    void SetIncludePurchasePrices(bool include);
    bool IsListFocused() const;
    void ApplyTexts();
    void PickFromStock();
    void SortByProductName();
    void DeleteSelectedRow();
    // The note's remarks in the inventory remarks window with its ready texts; OK takes them.
    void EditRemarks();

protected:
    void AssignPickedObject(TObject& picked, TObject& newItem) override;

private:
    Gxdataspace::TGoodsReceivedNoteSimpleRecordsList* Records() const;
    bool Accepted() const;
    // The edited row is written back, looks up its stock item after a new name, and is shown again.
    void RecordEditEnded(TItem& item, int column);
    void UpdateButtons();
    void UpdateSummary();

    Clientdictionaries::TProductsPickWnd& FPickWindow;
    // Made at its first use.
    Clientsales::TInventoryRemarksWnd* FRemarksWnd = nullptr;
    bool FWritingRow = false;
};

} // namespace Clientwarehouse

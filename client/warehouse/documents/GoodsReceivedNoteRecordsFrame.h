#pragma once

#include "client/objectwindows/objectsframe/DeclaredItemsFrame.h"
#include "client/warehouse/rules/GoodsReceivedNoteColumns.h"

#include <memory>

namespace Ui {
class TGoodsReceivedNoteRecordsFrame;
} // namespace Ui

namespace Clientdictionaries {
class TProductsPickWnd;
} // namespace Clientdictionaries

namespace Gxdataspace {
class TGoodsReceivedNoteSimpleRecordsList;
} // namespace Gxdataspace

// The goods of a goods received note as its declaration shows them (GoodsReceivedNoteRecordsSpec),
// with the switch of the purchase prices and their total under them. Products come from the stock
// (the products pick window locked to stock products) or are typed into new rows; a row whose name
// was typed looks its stock item up on the server. Once the note is accepted nothing but the
// prices' display changes; the note's remarks are edited with their ready texts. GUI thread only;
// server errors propagate to the window's handler. Its buttons come from the declaration, the
// prices' row from GoodsReceivedNoteRecordsFrame.ui; all stay its own and tests find them by name.
namespace Clientwarehouse {

class TGoodsReceivedNoteRecordsFrame : public Velmocommons::TDeclaredItemsFrame
{
    Q_OBJECT

public:
    using TColumn = TGoodsReceivedNoteColumns::TColumn;
    using enum TColumn;

    TGoodsReceivedNoteRecordsFrame(Clientdictionaries::TProductsPickWnd& pickWindow,
                                   QWidget* parent = nullptr);
    ~TGoodsReceivedNoteRecordsFrame() override;

    bool GetIncludePurchasePrices() const;
    void SetIncludePurchasePrices(bool include);

protected:
    int ShownColumnCount() const override;
    bool CellsEditable() const override { return !Accepted(); }
    bool RowsChangeable() const override { return !Accepted(); }
    void PickRows() override;
    void AssignPickedObject(TObject& picked, TObject& newItem) override;
    Gxdataspace::TBasicDocument* RemarksDocument() const override;
    Velmocommons::TRemarksWnd* MakeRemarksWnd() override;
    // A typed name finds its stock item, whose last purchase price a row without one takes.
    void CellTaken(TItem& item, int column) override;
    void UpdateOwnControls() override;

private:
    Gxdataspace::TGoodsReceivedNoteSimpleRecordsList* Records() const;
    bool Accepted() const;

    Clientdictionaries::TProductsPickWnd& FPickWindow;
    std::unique_ptr<Ui::TGoodsReceivedNoteRecordsFrame> FUi;
};

} // namespace Clientwarehouse

#pragma once

#include "client/dictionaries/rules/PriceListItemColumns.h"
#include "client/objectwindows/objectsframe/DeclaredItemsFrame.h"

#include <QColor>

#include <memory>
#include <optional>

class QPainter;
class QRect;

namespace Clientcommons {
class TObjectStore;
} // namespace Clientcommons

namespace Gxdataspace {
class TPriceListItemsList;
} // namespace Gxdataspace

namespace Ui {
class TPriceListItemsFrame;
} // namespace Ui

// The entries of a price list as its declaration shows them (PriceListItemsSpec), the typed price
// drawn maroon, the one that follows it navy. Products picked from the products pick window become
// entries at their dictionary prices (a product already listed is skipped); checked entries take
// the dictionary prices raised or lowered by a percentage, set beside the declared buttons
// (PriceListItemsFrame.ui: its widgets are the frame's own; tests find them by name,
// CBPriceModifier, EPriceModifier, SBPriceModifier). GUI thread only; server errors of a pick
// propagate to the window's handler.
namespace Clientdictionaries {

class TPriceListItemsFrame : public Velmocommons::TDeclaredItemsFrame
{
    Q_OBJECT

public:
    using enum TPriceListItemColumns::TColumn;

    explicit TPriceListItemsFrame(QWidget* parent = nullptr);
    ~TPriceListItemsFrame() override;

    void ApplyTexts() override;
    // The stock marks of every entry, asked of the server at once through the store.
    void RefreshStockMarks(Clientcommons::TObjectStore& store);
    void ApplyPriceModifier();
    // The price cells' colours: maroon for the base price, navy for the one that follows it.
    std::optional<QColor> CellTextColour(const TItem& item, int column) const;

protected:
    void PickRows() override;
    bool CanAddObject(TObject& picked) override;
    void AssignPickedObject(TObject& picked, TObject& newItem) override;
    void UpdateOwnControls() override;

private:
    Gxdataspace::TPriceListItemsList* Items() const;
    // The price cells in their colours and the marks in bold; the rest as the list draws them.
    void DrawCell(TItem& item, int column, const QString& text, const QRect& rect, QPainter& painter,
                  bool& defaultDraw);

    std::unique_ptr<Ui::TPriceListItemsFrame> FUi;
};

} // namespace Clientdictionaries

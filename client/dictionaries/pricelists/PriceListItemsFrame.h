#pragma once

#include "client/framework/objectsframe/ObjectsFrame.h"

#include <QColor>

#include <optional>

class QComboBox;
class QPainter;
class QRect;
class QLabel;
class QLineEdit;

namespace Gxdataspace {
class TPriceListItemsList;
} // namespace Gxdataspace

// The entries of a price list beside their products' dictionary prices: products picked from the
// products pick window become entries at their dictionary prices (a product already listed is
// skipped); a special net or gross price typed into an entry becomes its base price, drawn maroon,
// and the other follows at the product's rate (PriceListRules); checked entries move up or down,
// are deleted after a question or take the dictionary prices raised or lowered by a percentage;
// Sort orders the entries by product name in the user's collation (case-sensitive) by exchanging
// rows. A typed price that is no number keeps its text and is refused, with the row named, when
// the rows are taken strictly. Section PRICELISTITEMSFRAME. GUI thread only; server errors of a
// pick propagate to the window's handler.
namespace Clientdictionaries {

class TPriceListItemsFrame : public Velmocommons::TObjectsFrame
{
    Q_OBJECT

public:
    enum TColumn
    {
        CheckColumn,
        MarksColumn,
        NameColumn,
        UnitColumn,
        BaseNetColumn,
        RateColumn,
        BaseGrossColumn,
        NetColumn,
        GrossColumn
    };

    explicit TPriceListItemsFrame(QWidget* parent = nullptr);
    ~TPriceListItemsFrame() override;

    QPushButton* BUp;
    QPushButton* BDown;
    QPushButton* BDelete;
    QPushButton* BSort;
    QLabel* LPriceModifier;
    QComboBox* CBPriceModifier;
    QLineEdit* EPriceModifier;
    QLabel* LPriceModifier2;
    QPushButton* SBPriceModifier;

    // A list of another type detaches the frame.
    void SetObjectList(Datacore::TBasicObjectList* list) override;
    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;
    void RefreshItems() override;

    void ApplyTexts();
    // The stock marks of every entry, asked of the server at once.
    void RefreshStockMarks();
    void PickProducts();
    // Asks first.
    void SortByName();
    void ApplyPriceModifier();
    void UpdateControls();
    // The price cells' colours: maroon for the base price, navy for the one that follows it.
    std::optional<QColor> CellTextColour(const TItem& item, int column) const;

protected:
    void CellChanged(TItem& item, int column) override;
    bool CanAddObject(TObject& picked) override;
    void AssignPickedObject(TObject& picked, TObject& newItem) override;

private:
    Gxdataspace::TPriceListItemsList* Items() const;
    // A price cell left after typing: the entry takes the price and the other cell follows.
    void PriceEdited(TItem& item, int column);
    // The price cells in their colours and the marks in bold; the rest as the list draws them.
    void DrawCell(TItem& item, int column, const QString& text, const QRect& rect, QPainter& painter,
                  bool& defaultDraw);
};

} // namespace Clientdictionaries

#pragma once

#include "client/objectwindows/objectsframe/ObjectsFrame.h"
#include "client/warehouse/rules/MoveRules.h"

#include <functional>
#include <vector>

// The grid of the dispatch and return window: one row per item of an order (dispatch, order
// return) or a supply (acceptance, delivery return) with its marks (stock managed, fiscal; red
// while the stock check found it short), name, ordered quantity, unit, dispatched or accepted
// quantity and the quantity that moves now, the only cell typed in. Quantities follow the data
// model's text rule. Section DISPATCHANDRETURNFRAME. GUI thread only.
namespace Clientwarehouse {

class TDispatchAndReturnFrame : public Velmocommons::TObjectsFrame
{
    Q_OBJECT

public:
    static constexpr int MarksCol = 0;
    static constexpr int NameCol = 1;
    static constexpr int OrderedCol = 2;
    static constexpr int UnitCol = 3;
    static constexpr int DoneCol = 4;
    static constexpr int CurrentCol = 5;

    explicit TDispatchAndReturnFrame(QWidget* parent = nullptr);
    ~TDispatchAndReturnFrame() override;

    // The user leaves the grid with the keyboard.
    std::function<void()> OnWantToExit;

    // Before the list: the columns and limits follow the mode.
    void SetMode(TMoveMode mode) { FMode = mode; }
    TMoveMode Mode() const { return FMode; }

    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;
    // Only an order's or a supply's items.
    void SetObjectList(Datacore::TBasicObjectList* list) override;

    // The rows' typed moves with their limits, from the top to the first row without an item.
    std::vector<TMoveRow> MoveRows() const;
    // Each row's current cell takes its limit.
    void FillFullMoves();

private:
    TMoveMode FMode = TMoveMode::Dispatch;
};

} // namespace Clientwarehouse

#pragma once

#include "client/objectwindows/objectsframe/ObjectsFrame.h"

#include <cstddef>
#include <optional>

// The grid of the planned stocks window: one row per stock-managed item of an order with the check
// box the user ticks (ticked for the items that run short), name, ordered quantity, unit, what is
// still to dispatch, what will be available, and "OK" in green or "OUT" in red. The rows of one
// stock item are ticked together. Section PLANNEDSTOCKSFRAME. GUI thread only.
namespace Clientwarehouse {

class TPlannedStocksFrame : public Velmocommons::TObjectsFrame
{
    Q_OBJECT

public:
    static constexpr int CheckCol = 0;
    static constexpr int NameCol = 1;
    static constexpr int QtyCol = 2;
    static constexpr int UnitCol = 3;
    static constexpr int PendingCol = 4;
    static constexpr int AvailableCol = 5;
    static constexpr int StatusCol = 6;

    explicit TPlannedStocksFrame(QWidget* parent = nullptr);
    ~TPlannedStocksFrame() override;

    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;
    // Only an order's items.
    void SetObjectList(Datacore::TBasicObjectList* list) override;
    bool IncludeObject(TObject& object) override;
    // Every row of a stock item with a ticked row is ticked.
    void SyncAllChecks();

protected:
    void CellChanged(TItem& item, int column) override;

private:
    // The rows of the changed row's stock item take its state.
    void SyncChecks(std::optional<std::size_t> changed);

    bool FSyncing = false;
};

} // namespace Clientwarehouse

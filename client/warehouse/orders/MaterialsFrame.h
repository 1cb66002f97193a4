#pragma once

#include "client/objectwindows/objectsframe/ObjectsFrame.h"

#include <cstdint>
#include <memory>

namespace Ui {
class TMaterialsFrame;
} // namespace Ui

// What the customer hands over for an order, on one of two tabs over the order's one materials
// list: devices (kind 4) or raw materials (kind 2, with the processed amount and what remains). A
// row's name and unit are typed freely; quantities read numbers or h:mm. A new row takes the
// frame's kind and owner 2; each tab shows its own kind only. The change strip sets one status on
// every row of the tab, after a question. Sorting by name exchanges the rows' contents, leaving
// rows of deleted materials where they are. Section MATERIALSFRAME, statuses from DBALIASES. The
// owner sets the kind once, before the first list. Its buttons and change strip under the list are
// laid out by MaterialsFrame.ui and stay its own; tests find them by name. GUI thread only.
namespace Clientwarehouse {

class TMaterialsFrame : public Velmocommons::TObjectsFrame
{
    Q_OBJECT

public:
    static constexpr int NameCol = 0;
    static constexpr int UnitCol = 1;
    static constexpr int QtyCol = 2;
    static constexpr int StatusCol = 3;
    static constexpr int ProcessedCol = 4;
    static constexpr int RemainingCol = 5;

    explicit TMaterialsFrame(QWidget* parent = nullptr);
    ~TMaterialsFrame() override;

    void SetKind(std::uint32_t kind) { FKind = kind; }
    std::uint32_t Kind() const { return FKind; }

    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;
    // Only an order's materials list is taken.
    void SetObjectList(Datacore::TBasicObjectList* list) override;
    bool IncludeObject(TObject& object) override;
    void RefreshItems() override;
    void ApplyTexts();
    void SortByName();

protected:
    void DoObjectCreated(TObject& object, bool& allow) override;

private:
    void ShowRemaining(TItem& item);

    std::uint32_t FKind = 0;
    std::unique_ptr<Ui::TMaterialsFrame> FUi;
};

} // namespace Clientwarehouse

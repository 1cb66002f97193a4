/*
 * Fits the unsigned document kinds to the base drop-down's int table. A negative value is answered
 * with -1 before the cast, so -1 never becomes 4294967295 and is looked up as a kind.
 */
#include "client/warehouse/frames/InventoryDocumentTypeFrame.h"

#include "client/warehouse/rules/InventoryListRules.h"

namespace Clientwarehouse {

TInventoryDocumentTypeFrame::TInventoryDocumentTypeFrame(QWidget* parent)
    : TInventoryChoiceFrame({"INVENTORYDOCUMENTTYPEFRAME", "CBInventoryDocumentType", InventoryKindItems,
                             [](int item) { return static_cast<int>(InventoryKindOfItem(item)); },
                             [](int kind) { return kind < 0 ? -1 : InventoryKindItem(static_cast<std::uint32_t>(kind)); }},
                            parent)
{
    setObjectName(QStringLiteral("InventoryDocumentTypeFrame"));
}

} // namespace Clientwarehouse

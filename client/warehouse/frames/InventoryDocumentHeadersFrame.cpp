/*
 * Supplies the base drop-down with the header rules' item count and conversions; all behaviour
 * stays in TInventoryChoiceFrame, and the object name lets the frame be found.
 */
#include "client/warehouse/frames/InventoryDocumentHeadersFrame.h"

#include "client/warehouse/rules/InventoryListRules.h"

namespace Clientwarehouse {

TInventoryDocumentHeadersFrame::TInventoryDocumentHeadersFrame(QWidget* parent)
    : TInventoryChoiceFrame({"INVENTORYDOCUMENTHEADERSFRAME", "CBInventoryDocumentHeaders", NoteHeadersItems,
                             &NoteHeadersOfItem, &NoteHeadersItem},
                            parent)
{
    setObjectName(QStringLiteral("InventoryDocumentHeadersFrame"));
}

} // namespace Clientwarehouse

#pragma once

#include "client/warehouse/frames/InventoryChoiceFrame.h"

// The kind of the inventory documents a list shows as one drop-down (CBInventoryDocumentType, items
// of section INVENTORYDOCUMENTTYPEFRAME): 0 all, 18 dispatched notes, 19 their corrections, 20
// received notes, 21 their corrections. GUI thread only.
namespace Clientwarehouse {

class TInventoryDocumentTypeFrame : public TInventoryChoiceFrame
{
    Q_OBJECT

public:
    explicit TInventoryDocumentTypeFrame(QWidget* parent = nullptr);
};

} // namespace Clientwarehouse

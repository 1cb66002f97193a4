#pragma once

#include "client/warehouse/frames/InventoryChoiceFrame.h"

// The printout headers of a goods note's copies as one drop-down (CBInventoryDocumentHeaders, items
// of section INVENTORYDOCUMENTHEADERSFRAME): 1 the original, 2 the copy, 3 both. GUI thread only.
namespace Clientwarehouse {

class TInventoryDocumentHeadersFrame : public TInventoryChoiceFrame
{
    Q_OBJECT

public:
    explicit TInventoryDocumentHeadersFrame(QWidget* parent = nullptr);
};

} // namespace Clientwarehouse

#pragma once

#include "client/framework/frames/dictionary/RemarksWnd.h"

// The remarks of a warehouse document, with the saved remarks of warehouse documents (ready texts
// of kind 5). The items grid opens it for warehouse documents. Made once and kept. Section
// [INVENTORYREMARKSWND]. GUI thread only.
namespace Clientdocuments {

class TInventoryRemarksWnd : public Velmocommons::TRemarksWnd
{
    Q_OBJECT

public:
    TInventoryRemarksWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);
};

} // namespace Clientdocuments

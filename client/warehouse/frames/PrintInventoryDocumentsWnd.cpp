/*
 * Adds a headers drop-down to the general print range window and passes its value through
 * unchanged. The range and the printer stay with the base class.
 */
#include "client/warehouse/frames/PrintInventoryDocumentsWnd.h"

#include "client/framework/forms/WindowTexts.h"
#include "client/warehouse/frames/InventoryDocumentHeadersFrame.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace Clientwarehouse {

TPrintInventoryDocumentsWnd::TPrintInventoryDocumentsWnd(QWidget* parent)
    : TPrintRangeWnd("PrintInventoryDocumentsWnd", Protocol::TDocumentKind::GoodsDispatchedNote, parent)
{
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("GBHeaders"));
    auto* rows = new QVBoxLayout(group);
    FHeaders = new TInventoryDocumentHeadersFrame(group);
    rows->addWidget(FHeaders);
    Extras().addWidget(group);
    // Comes last, when the added group already exists and can receive its texts.
    Velmocommons::GTL_UpdateMe(*this);
}

int TPrintInventoryDocumentsWnd::GetHeaders() const
{
    return FHeaders->GetValue();
}

void TPrintInventoryDocumentsWnd::SetHeaders(int headers)
{
    FHeaders->SetValue(headers);
}

void TPrintInventoryDocumentsWnd::OnShellLoaded()
{
    // The base goes first; the drop-down's items are then renamed, which keeps the chosen one.
    TPrintRangeWnd::OnShellLoaded();
    FHeaders->ApplyTexts();
}

} // namespace Clientwarehouse

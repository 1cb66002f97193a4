#pragma once

#include "client/framework/forms/BaseForm.h"
#include "shared/datamodel/documents/DocumentKinds.h"

#include <memory>

namespace Ui {
class TInvoiceCycleCreateWnd;
} // namespace Ui

// Asks which kind of document a new cyclic invoice definition issues: the VAT kinds, the margin
// invoice or the receipt. Made once and kept, so it shows the last choice. The form is
// InvoiceCycleCreateWnd.ui; section INVOICECYCLECREATEWND. GUI thread only.
namespace Clientsales {

class TInvoiceCycleCreateWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TInvoiceCycleCreateWnd(QWidget* parent = nullptr);
    ~TInvoiceCycleCreateWnd() override;

    // 1, 9 or 7 by the selected button; 0 when none is.
    Gxdataspace::TDocumentType GetChosenDocumentType() const;

protected:
    // The last choice has the focus, so the arrow keys move on from it.
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TInvoiceCycleCreateWnd> FUi;
};

} // namespace Clientsales

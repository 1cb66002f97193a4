#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace Gxdataspace {
class TPayment;
class TPaymentsListBase;
} // namespace Gxdataspace

namespace Velmocommons {
class Currency;
} // namespace Velmocommons

// The payments recorded against a document, one row each (those marked deleted get none): date,
// amount and remarks, and with the extended columns also the method and the KSeF and down payment
// flags as check pictures. Adding and editing go through the owner's payment dialogs (the
// extended one with the extended columns); deleting removes a payment added since the document
// was loaded and marks a stored one deleted. The owner sets the list (owned by the document), the
// columns flag and the callbacks, then Reload. Section PAYMENTSFRAME. GUI thread only.
namespace Clientsales {

class TPaymentDialog;

class TPaymentsFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TPaymentsFrame(QWidget* parent = nullptr);
    ~TPaymentsFrame() override;

    void SetPayments(Gxdataspace::TPaymentsListBase* payments) { FPayments = payments; }
    void SetExtendedColumns(bool extended) { FExtended = extended; }
    // Not owned.
    void SetPaymentDialogs(TPaymentDialog* simple, TPaymentDialog* extended);

    void FillItem(QTreeWidgetItem& row);
    int GetSelectedCount() const;
    // In list order.
    std::vector<Gxdataspace::TPayment*> SelectedPayments() const;
    void AddItem(Gxdataspace::TPayment& payment);
    int GetItemCount() const;
    Gxdataspace::TPayment* GetItem(int index) const;
    void Reload();
    void Refresh() { Reload(); }
    void AddFullPayment(Velmocommons::Currency amount, bool onInvoice, std::uint32_t mode);
    bool AddPaymentWithDialog(Velmocommons::Currency amount, bool onInvoice, std::uint32_t mode);
    bool EditSelectedPayment();
    // The list takes the payment when the dialog confirms it; otherwise it is freed.
    bool AddPayment(std::unique_ptr<Gxdataspace::TPayment> payment);
    void DeleteSelectedPayments();

    std::function<void(TPaymentsFrame& sender, QTreeWidgetItem& row)> OnSelectItem;
    std::function<void(TPaymentsFrame& sender)> OnDoubleClick;

    QTreeWidget* PaymentsList;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The columns follow the list's viewport, which a window not yet shown sizes only later; Space
    // toggles the current row's selection.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TPaymentDialog* Dialog() const;
    // The row just added is current and the only one selected.
    void SelectLastRow();
    void FitColumns();

    Gxdataspace::TPaymentsListBase* FPayments = nullptr;
    bool FExtended = false;
    TPaymentDialog* FSimpleDialog = nullptr;
    TPaymentDialog* FExtendedDialog = nullptr;
};

} // namespace Clientsales

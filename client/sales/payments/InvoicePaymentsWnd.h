#pragma once

#include "client/framework/forms/BaseForm.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

namespace Gxdataspace {
class TBasicInvoice;
class TPaymentDocument;
} // namespace Gxdataspace

namespace Ui {
class TInvoicePaymentsWnd;
} // namespace Ui

// The payments of the invoice being edited and the cash slips (KP, KW) and transfer forms attached
// to it: payments are added (with the payment dialog, in full at once, or from selected slips or
// forms), edited and deleted in the invoice's list and reach the server with the invoice; slips and
// forms are made from the invoice (saved first when it never was) or from selected payments and
// stored by their editors, and a deletion here deletes them on the server at once. Shows what is
// paid and what remains. Unticking the keep-records box clears the payments after a question;
// ticking keeps them. The form is InvoicePaymentsWnd.ui; section INVOICEPAYMENTSWND. Made once and
// kept; GUI thread only.
namespace Clientsales {

class TPaymentDialog;
class TPaymentDocumentHost;

class TInvoicePaymentsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    // Edits a payment document modally over parent (the invoice's own object, edit mode 2); true
    // on OK, when the editor stored it.
    using TDocumentEditor = std::function<bool(Datacore::TBasicDataObject& document, QWidget& parent)>;

    // settings and the dialogs: the caller's, kept for the window's life.
    TInvoicePaymentsWnd(Clientcommons::TServerConnection& connection, const Companysettings::TMySettings& settings,
                        TPaymentDialog& simpleDialog, TPaymentDialog& extendedDialog, QWidget* parent = nullptr);
    ~TInvoicePaymentsWnd() override;

    // The editor of the kind's documents (11 and 12 the cash slip window, 13 the transfer form's);
    // a kind without one makes and edits nothing.
    void SetDocumentEditor(std::uint32_t kind, TDocumentEditor editor);
    // Shows the invoice's payments modally over parent (the invoice's window); true when its
    // payments were changed here.
    bool ShowPayments(Gxdataspace::TBasicInvoice& invoice, TPaymentDocumentHost& host, QWidget& parent);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadDocument();
    void UpdateControls();
    void FillDocuments(QTreeWidget& list, std::uint32_t firstKind, std::uint32_t lastKind);
    void FillDocumentItem(QTreeWidgetItem& row) const;
    void AddDocumentRow(QTreeWidget& list, Gxdataspace::TPaymentDocument& document);
    Gxdataspace::TPaymentDocument* CreatePaymentDocument(std::uint32_t kind, bool fromPayments);
    void AddDocument(std::uint32_t kind, bool fromPayments);
    void EditSelectedDocument(QTreeWidget& list);
    void DeleteSelectedDocuments(QTreeWidget& list);
    void KeepRecordsClicked();
    void NewPayment(bool full);
    void PaymentFromDocuments(QTreeWidget& list);
    void EditPayment();
    void DeletePayments();
    void PaymentsWereChanged();
    void EnsureStorePaymentInformation();
    std::string Text(const char* key) const;

    std::unique_ptr<Ui::TInvoicePaymentsWnd> FUi;
    Clientcommons::TServerConnection& FConnection;
    const Companysettings::TMySettings& FSettings;
    std::map<std::uint32_t, TDocumentEditor> FEditors;
    Gxdataspace::TBasicInvoice* FInvoice = nullptr;
    TPaymentDocumentHost* FHost = nullptr;
    bool FPaymentsChanged = false;
};

} // namespace Clientsales

/*
 * Runs a modal window over one invoice's payments and the cash receipts and remittance forms
 * attached to it. ShowPayments binds the invoice and its host while exec() runs, LoadDocument
 * fills the lists, and the commands then change the invoice's own objects directly, so closing the
 * window takes nothing back. Rows of the two document lists hold plain pointers to the invoice's
 * documents, which is why a row has to go before its document. Adding, editing or deleting a
 * payment raises FPaymentsChanged, the result of ShowPayments, and UpdateControls derives the
 * buttons and totals from the current state.
 */
#include "client/sales/payments/InvoicePaymentsWnd.h"

#include "client/commons/paymentdocs/PaymentDocumentDefaults.h"
#include "client/commons/store/ObjectStore.h"
#include "client/framework/forms/DateTexts.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFieldRules.h"
#include "client/sales/frames/PaymentDialog.h"
#include "client/sales/frames/PaymentDocumentHost.h"
#include "client/sales/frames/PaymentsFrame.h"
#include "client/sales/rules/InvoicePaymentsRules.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/datamodel/payments/InvoicePaymentsList.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_InvoicePaymentsWnd.h" // made by uic from InvoicePaymentsWnd.ui

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace Clientsales {

namespace {

constexpr const char* PaymentsWndSection = "INVOICEPAYMENTSWND";
// Column 0 of a document row keeps the document's address under this role, as an integer.
constexpr int DocumentRole = Qt::UserRole + 1;

using Velmocommons::Currency;
using Velmocommons::ToQString;

// Reads back the address AddDocumentRow stored. The row does not own the document, so the pointer
// holds only while the invoice keeps it; a row without the role would give null, which the callers
// do not test for.
Gxdataspace::TPaymentDocument* DocumentOf(const QTreeWidgetItem& row)
{
    return reinterpret_cast<Gxdataspace::TPaymentDocument*>(row.data(0, DocumentRole).value<quintptr>());
}

QString PaymentDateText(Velmocommons::TDateTime date)
{
    // Zero stands for no date and shows as an empty cell.
    return date == 0 ? QString()
                     : Velmocommons::ShownDate(QLocale(), Velmocommons::TDateFieldRules::ToQDate(date));
}

std::string LocalAmountText(Currency amount)
{
    return Velmocommons::CurrencyToLocalText(amount, 2, true);
}

bool IsReceiptKind(std::uint32_t kind)
{
    return kind == Gxdataspace::KindCashReceived || kind == Gxdataspace::KindCashPaidOut;
}

// Walks the rows from top to bottom, so the documents come in list order whatever order they were
// selected in; selectedItems() does not promise that.
std::vector<Gxdataspace::TPaymentDocument*> SelectedDocuments(const QTreeWidget& list)
{
    std::vector<Gxdataspace::TPaymentDocument*> documents;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list.topLevelItem(i);
        if (row->isSelected())
            documents.push_back(DocumentOf(*row));
    }
    return documents;
}

// The captions come as one text split at semicolons, and their number sets the column count:
// "A;B;C" makes three columns. Empty parts are dropped, so a blank caption would shift the later
// ones left. The count has to match the cells FillDocumentItem writes, four for receipts and three
// for remittance forms.
void SetHeader(QTreeWidget& list, const std::string& captions)
{
    QStringList labels = ToQString(captions).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    list.setColumnCount(static_cast<int>(labels.size()));
    list.setHeaderLabels(labels);
    list.header()->setSectionResizeMode(QHeaderView::Stretch);
}

} // namespace

// Wires the controls once, with no invoice bound yet; ShowPayments can then run the window for one
// invoice after another. Commands that can throw are connected through Guarded or RunGuarded,
// because Qt does not support exceptions leaving a slot.
TInvoicePaymentsWnd::TInvoicePaymentsWnd(Clientcommons::TServerConnection& connection,
                                         const Companysettings::TMySettings& settings, TPaymentDialog& simpleDialog,
                                         TPaymentDialog& extendedDialog, QWidget* parent)
    : TBaseForm(PaymentsWndSection, parent), FUi(std::make_unique<Ui::TInvoicePaymentsWnd>()), FConnection(connection),
      FSettings(settings)
{
    setObjectName(QStringLiteral("InvoicePaymentsWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body);
    FUi->PaymentsFrame->SetPaymentDialogs(&simpleDialog, &extendedDialog);
    FUi->PaymentsFrame->OnDoubleClick = [this](TPaymentsFrame&) { Velmocommons::RunGuarded([this] { EditPayment(); }); };
    using Velmocommons::Guarded;
    connect(FUi->PaymentsFrame->PaymentsList, &QTreeWidget::itemSelectionChanged, this,
            &TInvoicePaymentsWnd::UpdateControls);
    connect(FUi->PaymentReceiptsList, &QTreeWidget::itemSelectionChanged, this, &TInvoicePaymentsWnd::UpdateControls);
    connect(FUi->RemittanceFormsList, &QTreeWidget::itemSelectionChanged, this, &TInvoicePaymentsWnd::UpdateControls);
    // Connected to clicked, not toggled: LoadDocument and EnsureStorePaymentInformation set the
    // box from code, and that must not start the handler that clears the payments.
    connect(FUi->CBStorePaymentInformation, &QCheckBox::clicked, this, Guarded(this, &TInvoicePaymentsWnd::KeepRecordsClicked));
    connect(FUi->BAddPayment, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { NewPayment(false); }); });
    connect(FUi->BFullPayment, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { NewPayment(true); }); });
    connect(FUi->BEditPayment, &QPushButton::clicked, this, Guarded(this, &TInvoicePaymentsWnd::EditPayment));
    connect(FUi->BDeletePayment, &QPushButton::clicked, this, Guarded(this, &TInvoicePaymentsWnd::DeletePayments));
    // Ties a button to a document kind; fromPayments marks the buttons whose document takes the
    // sum of the selected payments. The connected lambda copies both values, as it outlives the
    // constructor.
    const auto addDocument = [this](QPushButton* button, std::uint32_t kind, bool fromPayments) {
        connect(button, &QPushButton::clicked, this,
                [this, kind, fromPayments] { Velmocommons::RunGuarded([&] { AddDocument(kind, fromPayments); }); });
    };
    addDocument(FUi->BCreateKPFromPayment, Gxdataspace::KindCashReceived, true);
    addDocument(FUi->BCreateKWFromPayment, Gxdataspace::KindCashPaidOut, true);
    addDocument(FUi->BAddKP, Gxdataspace::KindCashReceived, false);
    addDocument(FUi->BAddKW, Gxdataspace::KindCashPaidOut, false);
    addDocument(FUi->BAddRemittanceForm, Gxdataspace::KindRemittance, false);
    for (QTreeWidget* list : {FUi->PaymentReceiptsList, FUi->RemittanceFormsList}) {
        // Binds one member command to this list. The list and the command are copied, since the
        // loop variable is gone when the signal fires, and the lambda takes no parameters, so it
        // fits both the double-click and the button signals.
        const auto run = [this, list](void (TInvoicePaymentsWnd::*command)(QTreeWidget&)) {
            return [this, list, command] { Velmocommons::RunGuarded([&] { (this->*command)(*list); }); };
        };
        connect(list, &QTreeWidget::itemDoubleClicked, this, run(&TInvoicePaymentsWnd::EditSelectedDocument));
        const bool receipts = list == FUi->PaymentReceiptsList;
        connect(receipts ? FUi->BEditPaymentReceipt : FUi->BEditRemittanceForm, &QPushButton::clicked, this,
                run(&TInvoicePaymentsWnd::EditSelectedDocument));
        connect(receipts ? FUi->BDeletePaymentReceipt : FUi->BDeleteRemittanceForm, &QPushButton::clicked, this,
                run(&TInvoicePaymentsWnd::DeleteSelectedDocuments));
        connect(receipts ? FUi->BCreatePaymentFromPaymentReceipt : FUi->BCreatePaymentFromRemittanceForm,
                &QPushButton::clicked, this, run(&TInvoicePaymentsWnd::PaymentFromDocuments));
    }
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    setMinimumSize(900, 480);
    Velmocommons::GTL_UpdateMe(*this);
}

// Defined here because deleting FUi needs the complete Ui class, which the generated header
// supplies.
TInvoicePaymentsWnd::~TInvoicePaymentsWnd() = default;

std::string TInvoicePaymentsWnd::Text(const char* key) const
{
    return Velmocommons::GTL_LngStr(PaymentsWndSection, key);
}

// A second call for the same kind replaces its editor. Without an editor CreatePaymentDocument
// gives up before touching the invoice. UpdateControls looks up the cash received editor for both
// receipt kinds, so the paid out one should be set along with it.
void TInvoicePaymentsWnd::SetDocumentEditor(std::uint32_t kind, TDocumentEditor editor)
{
    FEditors[kind] = std::move(editor);
}

// The invoice and the host are borrowed and must outlive the call. The result tells whether
// payments were added, edited or deleted; documents alone do not count.
bool TInvoicePaymentsWnd::ShowPayments(Gxdataspace::TBasicInvoice& invoice, TPaymentDocumentHost& host,
                                       QWidget& parent)
{
    // Unbinds on each way out, exceptions included. It is declared before the popup is initialized
    // and the lists are loaded, so a throw from either also leaves no stale pointers behind.
    struct TReset
    {
        TInvoicePaymentsWnd& window;
        ~TReset()
        {
            window.FInvoice = nullptr;
            window.FHost = nullptr;
            window.UninitializeDynamicPopup();
        }
    } const reset{*this};
    InitializeDynamicPopup(&parent);
    FInvoice = &invoice;
    FHost = &host;
    LoadDocument();
    exec();
    return FPaymentsChanged;
}

void TInvoicePaymentsWnd::showEvent(QShowEvent* event)
{
    // exec() shows the window, so each run starts with no change on record and on the payments
    // page.
    FPaymentsChanged = false;
    FUi->PageControl->setCurrentWidget(FUi->TSPayments);
    TBaseForm::showEvent(event);
}

// During a run this comes before TReset unbinds the invoice; the null check covers a call made
// outside ShowPayments.
void TInvoicePaymentsWnd::done(int result)
{
    // Closing by any means keeps the box's state; nothing else is taken back.
    if (FInvoice != nullptr)
        FInvoice->GetBasicInvoiceData()->Prop<"store_payment_information">().SetValue(FUi->CBStorePaymentInformation->isChecked());
    TBaseForm::done(result);
}

// The box is set first because UpdateControls, at the end, reads the box and not the invoice.
// Setting it from code emits no clicked, so loading never asks about or clears payments.
void TInvoicePaymentsWnd::LoadDocument()
{
    FUi->CBStorePaymentInformation->setChecked(FInvoice->GetBasicInvoiceData()->Prop<"store_payment_information">().GetValue());
    FUi->PaymentsFrame->SetPayments(FInvoice->GetPayments());
    FUi->PaymentsFrame->SetExtendedColumns(
        Gxdataspace::DocumentTypeHasKsefFooter(FInvoice->Header<"document_type">().GetValue()));
    FUi->PaymentsFrame->Reload();
    SetHeader(*FUi->PaymentReceiptsList, Text("PaymentReceiptsList"));
    SetHeader(*FUi->RemittanceFormsList, Text("RemittanceFormsList"));
    // Received and paid out receipts share one list, hence a range of kinds; remittance forms pass
    // the same kind twice.
    FillDocuments(*FUi->PaymentReceiptsList, Gxdataspace::KindCashReceived, Gxdataspace::KindCashPaidOut);
    FillDocuments(*FUi->RemittanceFormsList, Gxdataspace::KindRemittance, Gxdataspace::KindRemittance);
    UpdateControls();
}

// firstKind picks the invoice's list, and a document is shown when its kind lies from firstKind to
// lastKind inclusive, so the received constant must not exceed the paid out one. Documents marked
// deleted stay in the invoice's list and are skipped here; a null list leaves the view empty.
void TInvoicePaymentsWnd::FillDocuments(QTreeWidget& list, std::uint32_t firstKind, std::uint32_t lastKind)
{
    // Repainting is held back until the rows are in, and must be switched on again at the end or
    // the list would stay frozen.
    list.setUpdatesEnabled(false);
    list.clear();
    // The cast gives both branches of the conditional the common base list type.
    const Datacore::TBasicObjectList* documents = IsReceiptKind(firstKind)
                                                      ? static_cast<const Datacore::TBasicObjectList*>(FInvoice->GetPaymentReceipts())
                                                      : FInvoice->GetRemittanceForms();
    for (int i = 0; documents != nullptr && i < documents->GetItemCount(); ++i) {
        auto* document = dynamic_cast<Gxdataspace::TPaymentDocument*>(documents->GetItem(i));
        const std::uint32_t kind = document != nullptr ? document->Header<"document_type">().GetValue() : 0;
        if (document != nullptr && !document->IsDeleted() && kind >= firstKind && kind <= lastKind)
            AddDocumentRow(list, *document);
    }
    list.setUpdatesEnabled(true);
}

void TInvoicePaymentsWnd::AddDocumentRow(QTreeWidget& list, Gxdataspace::TPaymentDocument& document)
{
    // Passing the list as parent appends the row and makes the list its owner; the document
    // remains the invoice's.
    auto* row = new QTreeWidgetItem(&list);
    // Stored before the texts are filled, since FillDocumentItem finds the document through this
    // role.
    row->setData(0, DocumentRole, QVariant::fromValue(reinterpret_cast<quintptr>(&document)));
    FillDocumentItem(*row);
}

// Writes the whole row, so it serves a new row and one whose document was edited. Receipts open
// with a serial number and remittance forms do not, and the alignment follows from where the date
// lands: a receipt has its number in column 0, the date in 1 and amounts in 2 and 3; a form has
// the date in 0 and amounts in 1 and 2.
void TInvoicePaymentsWnd::FillDocumentItem(QTreeWidgetItem& row) const
{
    const Gxdataspace::TPaymentDocument& document = *DocumentOf(row);
    QStringList texts;
    if (IsReceiptKind(document.Header<"document_type">().GetValue()))
        texts.append(ToQString(document.Header<"serial_no">().GetValue()));
    const int dateColumn = static_cast<int>(texts.size());
    texts.append(PaymentDateText(document.Header<"date_of_issue">().GetValue()));
    texts.append(ToQString(LocalAmountText(document.GetAmount())));
    texts.append(ToQString(LocalAmountText(document.GetSignedAmount())));
    for (int column = 0; column < static_cast<int>(texts.size()); ++column) {
        row.setText(column, texts[column]);
        row.setTextAlignment(column, column == dateColumn ? Qt::AlignHCenter | Qt::AlignVCenter
                                     : column > dateColumn ? Qt::AlignRight | Qt::AlignVCenter
                                                           : Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// Collects the window's state, lets InvoicePaymentsControls decide what is allowed and applies the
// answer. Nothing is remembered between calls, so a command has to call this after its change, not
// before.
void TInvoicePaymentsWnd::UpdateControls()
{
    // The selection signals are wired from construction on, before ShowPayments has bound an
    // invoice.
    if (FInvoice == nullptr)
        return;
    const Gxdataspace::TInvoicePaymentsList& payments = *FInvoice->GetPayments();
    const Currency remaining = payments.GetAmountDue();
    const TInvoicePaymentsControls controls = InvoicePaymentsControls({
        .keepRecords = FUi->CBStorePaymentInformation->isChecked(),
        .selectedPayments = FUi->PaymentsFrame->GetSelectedCount(),
        .remaining = remaining,
        .selectedReceipts = static_cast<int>(FUi->PaymentReceiptsList->selectedItems().size()),
        .selectedForms = static_cast<int>(FUi->RemittanceFormsList->selectedItems().size()),
        .receiptEditor = FEditors.contains(Gxdataspace::KindCashReceived),
        .formEditor = FEditors.contains(Gxdataspace::KindRemittance),
    });
    for (QWidget* part : std::initializer_list<QWidget*>{FUi->PaymentsFrame, FUi->LAddPayment, FUi->BAddPayment,
                                                          FUi->LPaidAmount, FUi->LRemainingAmount})
        part->setEnabled(controls.payments);
    FUi->BFullPayment->setEnabled(controls.fullPayment);
    FUi->BCreateKPFromPayment->setEnabled(controls.receiptsOfPayments);
    FUi->BCreateKWFromPayment->setEnabled(controls.receiptsOfPayments);
    FUi->BDeletePayment->setEnabled(controls.deletePayments);
    FUi->BAddKP->setEnabled(controls.addReceipts);
    FUi->BAddKW->setEnabled(controls.addReceipts);
    FUi->BAddRemittanceForm->setEnabled(controls.addForms);
    FUi->BEditPayment->setEnabled(controls.editPayment);
    // One flag serves the two commands that accept several receipts; editing has its own, as
    // EditSelectedDocument acts on a single row.
    FUi->BCreatePaymentFromPaymentReceipt->setEnabled(controls.fromSelectedReceipts);
    FUi->BDeletePaymentReceipt->setEnabled(controls.fromSelectedReceipts);
    FUi->BEditPaymentReceipt->setEnabled(controls.editReceipt);
    FUi->BCreatePaymentFromRemittanceForm->setEnabled(controls.fromSelectedForms);
    FUi->BDeleteRemittanceForm->setEnabled(controls.fromSelectedForms);
    FUi->BEditRemittanceForm->setEnabled(controls.editForm);
    // A currency missing from the cache gives null, and the totals are then built with an empty
    // sign and code.
    const Gxdataspace::TCurrency* currency =
        Gxdataspace::Currencies().FindById(FInvoice->Header<"base_currency">().GetValue());
    const std::string sign = currency != nullptr ? currency->Prop<"sign">().GetValue() : std::string();
    const std::string iso = currency != nullptr ? currency->Prop<"iso">().GetValue() : std::string();
    FUi->LPaidAmount->setText(ToQString(
        Velmocommons::GTL_LngStr(PaymentsWndSection, "PaidAmount", PaymentSumText(LocalAmountText(payments.GetPaidAmount()), sign, iso))));
    FUi->LRemainingAmount->setText(
        ToQString(Velmocommons::GTL_LngStr(PaymentsWndSection, "RemainingAmount", PaymentSumText(LocalAmountText(remaining), sign, iso))));
}

// Used after a payment was added: apart from raising the flag it ticks the box. EditPayment and
// DeletePayments raise the flag alone and leave the box as it is.
void TInvoicePaymentsWnd::PaymentsWereChanged()
{
    FPaymentsChanged = true;
    EnsureStorePaymentInformation();
}

void TInvoicePaymentsWnd::EnsureStorePaymentInformation()
{
    // Only the box changes here; the invoice's own setting follows in done(). setChecked emits no
    // clicked, so KeepRecordsClicked does not run and clear the payment just added.
    FUi->CBStorePaymentInformation->setChecked(true);
}

// The click has already switched the box when this runs, while the invoice still holds the
// previous setting; the rule is given both, and whether any payment is listed.
void TInvoicePaymentsWnd::KeepRecordsClicked()
{
    Gxdataspace::TInvoicePaymentsList& payments = *FInvoice->GetPayments();
    const bool ticked = FUi->CBStorePaymentInformation->isChecked();
    // Qualified because the member function of the same name hides the free one.
    const TKeepRecordsStep step = Clientsales::KeepRecordsClicked(
        ticked, FInvoice->GetBasicInvoiceData()->Prop<"store_payment_information">().GetValue(), FUi->PaymentsFrame->GetItemCount() > 0);
    if (step == TKeepRecordsStep::AskThenClear &&
        !Velmocommons::ConfirmDeleteMsg(Text("DeletePaymentInformationPrompt"))) {
        // Declined: the box is ticked again, and the invoice needs no repair because its setting
        // is written further down.
        FUi->CBStorePaymentInformation->setChecked(true);
        return;
    }
    FInvoice->GetBasicInvoiceData()->Prop<"store_payment_information">().SetValue(ticked);
    payments.MarkAllDeletedOrRemove();
    // Refreshed before UpdateControls, which takes the number of selected payments from the frame.
    FUi->PaymentsFrame->Refresh();
    UpdateControls();
}

// Both buttons start from the whole amount due. With full the payment is added at once; otherwise
// the dialog opens first, and if it adds nothing, no change is recorded.
void TInvoicePaymentsWnd::NewPayment(bool full)
{
    // Payment terms come from sale documents. For another kind of invoice, or a sale without
    // terms, NewPaymentMode gets no value and picks the mode by itself.
    const auto* sale = dynamic_cast<const Gxdataspace::TSaleDocument*>(FInvoice);
    const Gxdataspace::TPaymentTerms* terms = sale != nullptr ? sale->GetPaymentTerms() : nullptr;
    const std::uint32_t mode =
        NewPaymentMode(terms != nullptr ? std::optional<std::uint32_t>(terms->Prop<"mode">().GetValue()) : std::nullopt);
    const bool onInvoice = ReportedWithInvoice(FSettings.PaymentsOnInvoice,
                                               FInvoice->Header<"date_of_issue">().GetValue(), Velmocommons::Now());
    const Currency amount = FInvoice->GetPayments()->GetAmountDue();
    if (full) {
        FUi->PaymentsFrame->AddFullPayment(amount, onInvoice, mode);
        PaymentsWereChanged();
    } else if (FUi->PaymentsFrame->AddPaymentWithDialog(amount, onInvoice, mode)) {
        PaymentsWereChanged();
    }
    UpdateControls();
}

// Makes a single payment out of all the selected documents, with PaymentOfReceipts combining their
// amounts, dates and remarks. A payment made from remittance forms takes over just the amount; its
// date and remarks keep the defaults of a new payment.
void TInvoicePaymentsWnd::PaymentFromDocuments(QTreeWidget& list)
{
    const bool receipts = &list == FUi->PaymentReceiptsList;
    std::vector<TSelectedSlip> slips;
    for (const Gxdataspace::TPaymentDocument* document : SelectedDocuments(list))
        slips.push_back({document->GetSignedAmount(), document->Header<"date_of_issue">().GetValue(),
                         document->Header<"remarks">().GetValue()});
    const TPaymentOfSlips made = PaymentOfReceipts(slips, Velmocommons::Now());
    auto payment = std::make_unique<Gxdataspace::TPayment>();
    payment->Prop<"amount">().SetValue(made.amount);
    if (receipts) {
        payment->Prop<"date">().SetValue(made.date);
        payment->Prop<"remarks">().SetValue(made.remarks);
    }
    // The same test that turns on the extended columns in LoadDocument. The date is read back from
    // the payment, so it has to be set before this block; for remittance forms the && stops short
    // and on_invoice is false.
    if (Gxdataspace::DocumentTypeHasKsefFooter(FInvoice->Header<"document_type">().GetValue())) {
        payment->Prop<"on_invoice">().SetValue(
            receipts && ReportedWithInvoice(FSettings.PaymentsOnInvoice, FInvoice->Header<"date_of_issue">().GetValue(),
                                            payment->Prop<"date">().GetValue()));
        payment->Prop<"payment_mode">().SetValue(7u);
    }
    // The frame takes over the payment. When it returns false, neither the change flag nor the box
    // is touched.
    if (FUi->PaymentsFrame->AddPayment(std::move(payment))) {
        PaymentsWereChanged();
        UpdateControls();
    }
}

// Reached from the button and from a double-click in the payments frame; a cancelled edit leaves
// the flag alone.
void TInvoicePaymentsWnd::EditPayment()
{
    if (FUi->PaymentsFrame->EditSelectedPayment()) {
        FPaymentsChanged = true;
        UpdateControls();
    }
}

void TInvoicePaymentsWnd::DeletePayments()
{
    // The selection is tested first, so the question is not asked when there is nothing to delete.
    if (FUi->PaymentsFrame->GetSelectedCount() == 0 ||
        !Velmocommons::ConfirmDeleteMsg(Text("PaymentDeletePrompt")))
        return;
    FUi->PaymentsFrame->DeleteSelectedPayments();
    FPaymentsChanged = true;
    UpdateControls();
}

// Adds a document of the kind to the invoice and lets its editor complete it. Returns null when
// there is no editor, no payment to draw on, no saved invoice or no acceptance; otherwise the
// document, which stays the invoice's property.
Gxdataspace::TPaymentDocument* TInvoicePaymentsWnd::CreatePaymentDocument(std::uint32_t kind, bool fromPayments)
{
    const auto editor = FEditors.find(kind);
    if (editor == FEditors.end() || (fromPayments && FUi->PaymentsFrame->GetSelectedCount() == 0))
        return nullptr;
    // Id 0 means the invoice is not stored yet. It takes the user's consent and a successful save
    // by the host before a document is added, and declining either way leaves the invoice without
    // one.
    if (FInvoice->GetId() == 0 &&
        (!Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr("INVOICEBASEWND", "PreCreateSlipSavePrompt")) ||
         !FHost->SaveForNewPaymentDocument(FPaymentsChanged)))
        return nullptr;
    Datacore::TBasicDataObject* made = kind == Gxdataspace::KindCashReceived  ? FInvoice->AddKp()
                                       : kind == Gxdataspace::KindCashPaidOut ? FInvoice->AddKw()
                                                                              : FInvoice->AddRemittanceForm();
    auto* document = dynamic_cast<Gxdataspace::TPaymentDocument*>(made);
    if (document == nullptr)
        return nullptr;
    FHost->ValidateForPaymentDocument();
    // Left empty, the amount is not dictated to InitPaymentDocument. From payments it is their
    // sum: 100.00 and 50.00 selected give 150.00.
    std::optional<Currency> amount;
    if (fromPayments) {
        Currency sum;
        for (const Gxdataspace::TPayment* payment : FUi->PaymentsFrame->SelectedPayments())
            sum += payment->Prop<"amount">().GetValue();
        amount = sum;
    }
    Clientcommons::InitPaymentDocument(*document, nullptr, amount, FSettings);
    bool accepted = false;
    // The document is already in the invoice while its editor is open, so a throw and a refusal
    // both have to take it out again; the exception then travels on to the guarded handler.
    try {
        accepted = editor->second(*document, *this);
    } catch (...) {
        FInvoice->RemovePaymentDocument(*document);
        throw;
    }
    if (!accepted) {
        FInvoice->RemovePaymentDocument(*document);
        return nullptr;
    }
    // The host is told only after acceptance, when the document is certain to stay.
    FHost->AfterPaymentDocumentCreated(*document);
    return document;
}

void TInvoicePaymentsWnd::AddDocument(std::uint32_t kind, bool fromPayments)
{
    Gxdataspace::TPaymentDocument* document = CreatePaymentDocument(kind, fromPayments);
    if (document == nullptr)
        return;
    // The row is appended by hand, without refilling the list, so the selection there is kept.
    AddDocumentRow(IsReceiptKind(kind) ? *FUi->PaymentReceiptsList : *FUi->RemittanceFormsList, *document);
    // A first save of the invoice for the document may have added its follow-up payment.
    FUi->PaymentsFrame->Refresh();
    UpdateControls();
}

void TInvoicePaymentsWnd::EditSelectedDocument(QTreeWidget& list)
{
    const QList<QTreeWidgetItem*> selected = list.selectedItems();
    // A double-click while several rows are selected ends here as well.
    if (selected.size() != 1)
        return;
    QTreeWidgetItem& row = *selected.front();
    // Taken before the host saves, so that save must leave the invoice's document objects in
    // place.
    Gxdataspace::TPaymentDocument& document = *DocumentOf(row);
    const auto editor = FEditors.find(document.Header<"document_type">().GetValue());
    // The order of the conditions matters: the editor opens only once the host's save has
    // succeeded, and the host hears of the edit only if the editor accepted it.
    if (editor != FEditors.end() && FHost->SaveForPaymentDocumentEdit() && editor->second(document, *this))
        FHost->AfterPaymentDocumentEdited(document);
    // Runs after a refused edit too, so the row shows the document as it now stands.
    FillDocumentItem(row);
}

// Stored documents are deleted on the server first, and rows and objects follow, so a refusal by
// the server does not leave the window showing less than the database holds.
void TInvoicePaymentsWnd::DeleteSelectedDocuments(QTreeWidget& list)
{
    if (list.selectedItems().isEmpty() || !Velmocommons::ConfirmDeleteMsg(Text("SlipDeletePrompt")))
        return;
    Clientcommons::TObjectStore store(FConnection);
    const bool receipts = &list == FUi->PaymentReceiptsList;
    Datacore::TBasicObjectList& documents = receipts ? static_cast<Datacore::TBasicObjectList&>(*FInvoice->GetPaymentReceipts())
                                                     : *FInvoice->GetRemittanceForms();
    // Collected first: each deletion takes its row away.
    const QList<QTreeWidgetItem*> rows = list.selectedItems();
    // Drops the rows whose document gone() approves. The pointer is read before the row is
    // deleted, and the row goes before RemoveItem, so no row is left pointing at a removed
    // document. Afterwards rows holds dead pointers, so this can run once per command: the error
    // path rethrows before the last call.
    const auto dropRows = [&](const auto& gone) {
        for (QTreeWidgetItem* row : rows) {
            Gxdataspace::TPaymentDocument* document = DocumentOf(*row);
            if (!gone(*document))
                continue;
            delete row;
            documents.RemoveItem(document);
        }
        UpdateControls();
    };
    // Documents with id 0 were never stored, so they are kept out of the server's list and go with
    // their rows below.
    std::vector<const Datacore::TBasicDataObject*> stored;
    for (const QTreeWidgetItem* row : rows) {
        if (const Gxdataspace::TPaymentDocument* document = DocumentOf(*row); document->GetId() != 0)
            stored.push_back(document);
    }
    try {
        store.Delete(stored);
    } catch (const Datacore::EDatabaseError&) {
        // The server stopped at the document it refused: those it deleted before are gone.
        dropRows([&](const Gxdataspace::TPaymentDocument& document) {
            // With three stored documents and the second refused, the first no longer exists and
            // is dropped, while the second and third stay. Unsaved documents fail the id test and
            // stay as well, so the command can be repeated.
            return document.GetId() != 0 && !store.Exists(document.GetTypeId(), document.GetId());
        });
        throw;
    }
    // The server accepted the whole batch, so each selected row goes, the unsaved ones included.
    dropRows([](const Gxdataspace::TPaymentDocument&) { return true; });
}

} // namespace Clientsales

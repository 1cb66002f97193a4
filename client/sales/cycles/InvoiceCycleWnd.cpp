/*
 * Edits one invoice cycle through its template document and generates sale documents from it.
 * ObjectToControls takes the edited object as FCycle, fills the controls and lends the template's
 * records and the cycle's purchasers to the two grids; ApplyControls writes the controls back and,
 * when validating, checks the template. Some handlers change the cycle as soon as a control
 * changes, and FLoading keeps the document kind and payment terms handlers quiet during a load.
 * Hiding the window takes the lists back from the grids and clears FCycle, so code that can run
 * without a cycle tests for null.
 */
#include "client/sales/cycles/InvoiceCycleWnd.h"

#include "client/commons/documentfactories/CycleDocuments.h"
#include "client/dictionaries/customers/CustomerToCycleAssignmentsFrame.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Mnemonics.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/objectwindows/lists/DocsProgressWnd.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/numbering/DocumentDateQuestion.h"
#include "client/sales/editor/AdvancedInvoiceWnd.h"
#include "client/sales/editor/AdvancedOptionsFollowers.h"
#include "client/documents/frames/PaymentTermsFrame.h"
#include "client/sales/frames/documents/DateOfSaleFrame.h"
#include "client/documents/frames/IssuerFrame.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/sales/rules/InvoiceCycleRules.h"
#include "client/sales/rules/PickedProductGroups.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datamodel/cycles/InvoiceCycleOfDocuments.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_InvoiceCycleWnd.h" // made by uic from InvoiceCycleWnd.ui

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vector>

namespace Clientsales {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

// The texts of a fixed list, one item a ";"-ended part.
void FillList(QComboBox& list, const std::string& items)
{
    // Clearing the box loses its current row, so the row is kept across the refill and a change of
    // texts does not change the choice. A box that had no row yet (-1) starts at 0. A text "a;b;"
    // gives two items, because the empty part after the last semicolon is skipped.
    const int row = list.currentIndex();
    list.clear();
    list.addItems(ToQString(items).split(QLatin1Char(';'), Qt::SkipEmptyParts));
    list.setCurrentIndex(row < 0 ? 0 : row);
}

} // namespace

TInvoiceCycleWnd::TInvoiceCycleWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                                   Clientdictionaries::TProductsPickWnd& productsPick,
                                   Clientdictionaries::TCustomersPickWnd& customersPick, QWidget* parent)
    : TObjectBaseWndEx("InvoiceCycleWnd", connection, parent), FSettings(settings),
      FUi(std::make_unique<Ui::TInvoiceCycleWnd>())
{
    setObjectName(QStringLiteral("InvoiceCycleWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FObjectType = Gxdataspace::TInvoiceCycle::TypeId;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    Body().addWidget(body, 1);

    // The grids and the advanced options window are Qt children, freed with their parents; the raw
    // pointer members only refer to them.
    FProductsGrid = new Clientdocuments::TProductsGridFrame(connection, productsPick, settings, FUi->GBItems);
    FProductsGrid->setObjectName(QStringLiteral("ProductsGridFrame"));
    // A cycle's documents are issued later, one per purchaser: no goods leave with the template.
    FProductsGrid->StockCommandsAllowed = false;
    FProductsGrid->SetDrawGdnAllowed(false);
    FUi->ProductsGridLayout->addWidget(FProductsGrid);
    FPurchasers = new Clientdictionaries::TCustomerToCycleAssignmentsFrame(customersPick, FUi->TSCustomers);
    FUi->CustomersPanel->addWidget(FPurchasers);
    FAdvancedWnd = new TAdvancedInvoiceWnd(this);
    FUi->IssueDateFrame->SetEditable(true);
    // Without the invoice windows' seller dialog the seller comes back from the settings only.
    FUi->IssuerFrame->SetEditShown(false);
    FUi->BGenerate->setMenu(new QMenu(FUi->BGenerate));
    FUi->BGenerate->menu()->addAction(FUi->popGenerateAll);
    FUi->BGenerate->menu()->addAction(FUi->popGenerateSelected);

    connect(FUi->BGenerate, &QPushButton::clicked, this,
            [this] { ShowButtonMenu(FUi->BGenerate, FUi->BGenerate->menu()); });
    // An exception must not leave a slot for Qt's event loop, so commands that can throw run
    // inside RunGuarded. GenerateDocuments counts on this when it rethrows a failed store.
    connect(FUi->popGenerateAll, &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { GenerateDocuments(false); }); });
    connect(FUi->popGenerateSelected, &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { GenerateDocuments(true); }); });
    connect(FUi->BAdvanced, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { EditAdvancedOptions(); }); });
    // The activated signal comes only from a choice by the user, so the setCurrentIndex calls in
    // FillList and ShowKindList do not end up in VatKindSelected.
    connect(FUi->CBVAT, &QComboBox::activated, this, &TInvoiceCycleWnd::VatKindSelected);
    FUi->PaymentTermsFrame->OnPaymentModeChange = [this](Clientdocuments::TPaymentTermsFrame&) { PaymentTermsChanged(); };
    FUi->PaymentTermsFrame->OnTimingChange = [this](Clientdocuments::TPaymentTermsFrame&) { PaymentTermsChanged(); };
    FProductsGrid->OnProductPicked = [this](Clientdocuments::TProductsGridFrame&, Gxdataspace::TProduct& product) {
        ProductPicked(product.Prop<"groups">().GetValue());
    };
    // The frame keeps its buttons in step itself; the page caption counts its rows.
    const auto added = FPurchasers->OnObjectAdded;
    // The frame's earlier handler is copied into the new one and called first; a plain assignment
    // would drop it. It is tested because calling an empty std::function throws.
    FPurchasers->OnObjectAdded = [this, added](Velmocommons::TObjectsFrame& frame, Velmocommons::TObjectsFrame::TObject& object) {
        if (added)
            added(frame, object);
        UpdatePurchasersState();
    };
    const auto deleted = FPurchasers->OnObjectsDeleted;
    FPurchasers->OnObjectsDeleted = [this, deleted](Velmocommons::TObjectsFrame& frame) {
        if (deleted)
            deleted(frame);
        UpdatePurchasersState();
    };
    Velmocommons::GTL_UpdateMe(*this);
    resize(1080, 760);
}

TInvoiceCycleWnd::~TInvoiceCycleWnd()
{
    // The frames are child widgets and are destroyed only after this body, by the base class.
    // Detaching the lists now means that their teardown does not reach into a cycle that may
    // already be gone.
    FProductsGrid->SetObjectList(nullptr);
    FPurchasers->SetObjectList(nullptr);
}

std::string TInvoiceCycleWnd::Text(const char* key) const
{
    return Velmocommons::GTL_LngStr(ShellSection(), key);
}

Gxdataspace::TSaleDocument* TInvoiceCycleWnd::Template() const
{
    // Worked out at each call instead of stored, so it turns null as soon as FCycle is cleared. It
    // is also null when the cycle's template is not a sale document.
    return FCycle != nullptr ? dynamic_cast<Gxdataspace::TSaleDocument*>(FCycle->GetTemplate()) : nullptr;
}

void TInvoiceCycleWnd::OnShellLoaded()
{
    FCaption = ToQString(Text("InvoiceCycleWnd"));
    FillList(*FUi->CBVAT, Text("CBVAT"));
    FillList(*FUi->CBMargin, Text("CBMargin"));
    FillList(*FUi->CBReceipt, Text("CBReceipt"));
    FUi->IssuerFrame->ApplyTexts();
    FUi->PaymentTermsFrame->ApplyTexts();
    FUi->DateOfSaleFrame->ApplyTexts();
    FUi->BGenerate->setText(ToQString(Text("BGenerate")));
    FUi->popGenerateAll->setText(ToQString(Text("popGenerateAll")));
    FUi->popGenerateSelected->setText(ToQString(Text("popGenerateSelected")));
    TObjectBaseWndEx::OnShellLoaded();
    // The purchasers tab's caption is a text with a count put into it, so it is put together again
    // here from the loaded texts.
    UpdatePurchasersState();
}

void TInvoiceCycleWnd::ObjectToControls(bool firstTime)
{
    // An object of another type, or a cycle without a sale document as template, leaves both grids
    // without a list and the other controls as they were.
    FCycle = dynamic_cast<Gxdataspace::TInvoiceCycleBase*>(FObject);
    Gxdataspace::TSaleDocument* invoice = Template();
    if (FCycle == nullptr || invoice == nullptr) {
        FProductsGrid->SetObjectList(nullptr);
        FPurchasers->SetObjectList(nullptr);
        return;
    }
    // Setting the controls can fire their change handlers, and PaymentTermsChanged would then
    // write half-loaded controls back into the terms. The rollback resets the flag on every way
    // out, exceptions included; it stays set until the method ends, the closing warning included.
    const QScopedValueRollback loading(FLoading, true);
    FCycle->DropTemplatesLegacyMarks();
    Gxdataspace::TCustomerToCycleAssignmentsList* purchasers = FCycle->GetAssignments();
    // The order of the tests matters: the removal runs only on the first load and only when there
    // is a list. It comes before the list goes to the purchasers frame, so the rows and the tab's
    // count are right from the start. The result is kept so that the warning appears over a filled
    // window.
    const bool incomplete = firstTime && purchasers != nullptr && purchasers->RemoveIncompleteAssignments();
    FUi->EDescription->setText(ToQString(FCycle->Prop<"description">().GetValue()));
    ShowKindList();
    FUi->IssueDateFrame->SetDate(invoice->Header<"date_of_issue">().GetValue());
    FUi->DateOfSaleFrame->SetDocument(invoice);
    FUi->DateOfSaleFrame->LoadFromDocument();
    FUi->IssuerFrame->SetDocument(invoice);
    FUi->IssuerFrame->ReloadIssuer();
    FUi->PaymentTermsFrame->SetTerms(invoice->GetPaymentTerms());
    FUi->PaymentTermsFrame->TermsToControls();
    // If the records are of another list type, the cast gives null and only the refresh is
    // skipped; the grid gets the records in either case.
    auto* items = dynamic_cast<Gxdataspace::TStockManagingRecordsListBase*>(invoice->GetRecords());
    // The items learn their products' stock and whether the dictionary still holds them by name.
    if (firstTime && items != nullptr && items->CountNotDeleted() > 0) {
        items->RefreshStockInfo(Store().Sender(), false);
        items->RefreshFiscalData(Store().Sender(), false);
    }
    FProductsGrid->SetObjectList(invoice->GetRecords());
    FProductsGrid->RefreshItems();
    FUi->CBDelayedOwnership->setChecked(
        invoice->GetSaleDocumentData()->Prop<"delayed_ownership_transfer">().GetValue());
    FPurchasers->SetObjectList(purchasers);
    FPurchasers->RefreshItems();
    UpdatePurchasersState();
    if (incomplete)
        Velmocommons::WarnMsg(Text("BlankDeleteWarn"));
}

void TInvoiceCycleWnd::ShowKindList()
{
    const Gxdataspace::TDocumentType kind = FCycle->Prop<"document_type">().GetValue();
    const TCycleKindList list = CycleKindListOf(kind);
    FUi->CBVAT->setVisible(list == TCycleKindList::Vat);
    FUi->CBMargin->setVisible(list == TCycleKindList::Margin);
    FUi->CBReceipt->setVisible(list == TCycleKindList::Receipt);
    // The VAT row is set for the other kinds too, while the box is hidden, because ApplyControls
    // reads it back whatever the kind. The label's buddy follows the visible box, so that its
    // mnemonic leads to a control that can take the focus.
    FUi->CBVAT->setCurrentIndex(CycleVatRowOf(kind));
    FUi->LDocumentType->setBuddy(list == TCycleKindList::Margin    ? FUi->CBMargin
                                 : list == TCycleKindList::Receipt ? FUi->CBReceipt
                                                                   : FUi->CBVAT);
}

bool TInvoiceCycleWnd::ApplyControls(bool validate)
{
    Gxdataspace::TSaleDocument* invoice = Template();
    if (FCycle == nullptr || invoice == nullptr)
        return false;
    FCycle->Prop<"description">().SetValue(ToStdString(FUi->EDescription->text().trimmed()));
    ApplyCycleVatRow(*FCycle, FUi->CBVAT->currentIndex());
    invoice->Header<"date_of_issue">().SetValue(FUi->IssueDateFrame->GetDate());
    FUi->DateOfSaleFrame->SaveToDocument();
    FUi->IssuerFrame->CommitIssuer();
    FUi->PaymentTermsFrame->ControlsToTerms();
    // A row or a purchaser that fails its own check does not stop the copy: the template's check
    // below refuses it.
    FProductsGrid->ValidateItems(validate);
    invoice->GetSaleDocumentData()->Prop<"delayed_ownership_transfer">().SetValue(
        FUi->CBDelayedOwnership->isChecked());
    // Procedures and product groups are derived from the records, so both updates come after the
    // grid's ValidateItems and before the check of missing data looks at the template.
    invoice->UpdateProceduresFromRecords();
    invoice->UpdateProductGroupsFromRecords();
    FPurchasers->ValidateItems(validate);
    // Without validation the copy alone counts as success, even for an incomplete template. With
    // it, CycleTemplateRefusal turns the missing data flags into the key of an error text, or null
    // when there is nothing to refuse.
    if (!validate)
        return true;
    return !Refuse(CycleTemplateRefusal(invoice->GetMissingDataFlags()));
}

bool TInvoiceCycleWnd::Refuse(const char* key)
{
    // A null key means that the rule has no objection. Otherwise the text is shown and the result
    // is true, so callers can stop on it directly.
    if (key == nullptr)
        return false;
    Velmocommons::ErrorMsg(Text(key));
    return true;
}

void TInvoiceCycleWnd::VatKindSelected(int row)
{
    if (FCycle == nullptr || FLoading)
        return;
    if (ChooseCycleVatRow(*FCycle, row, FSettings))
        FProductsGrid->RemarksChanged();
}

void TInvoiceCycleWnd::PaymentTermsChanged()
{
    if (FCycle == nullptr || FLoading)
        return;
    // The terms go into the template at once, because the state below is computed from the
    // document and not from the controls. This is how a new payment mode can show or hide the
    // delayed ownership box straight away.
    FUi->PaymentTermsFrame->ControlsToTerms();
    UpdatePurchasersState();
}

void TInvoiceCycleWnd::UpdatePurchasersState()
{
    const Gxdataspace::TSaleDocument* invoice = Template();
    // Without a template a default state stands in, so this can run before a cycle is loaded, as
    // it can from OnShellLoaded.
    const TCyclePurchasersState state =
        invoice != nullptr ? CyclePurchasersStateOf(*invoice, FPurchasers->GetItemCount()) : TCyclePurchasersState{};
    FUi->CBDelayedOwnership->setVisible(state.delayedOwnershipShown);
    Velmocommons::SetTabText(*FUi->PGC, FUi->PGC->indexOf(FUi->TSCustomers),
                             ToQString(Velmocommons::GTL_LngStr(ShellSection(), "TSCustomers",
                                                                std::to_string(state.purchasers))));
}

void TInvoiceCycleWnd::ProductPicked(std::uint32_t productGroups)
{
    // This value serves until the next ApplyControls, which works the groups out again from the
    // records.
    if (Gxdataspace::TSaleDocument* invoice = Template())
        invoice->InvoiceData<"product_groups">().SetValue(ProductGroupsAfterPick(*invoice, productGroups));
}

void TInvoiceCycleWnd::EditAdvancedOptions()
{
    Gxdataspace::TSaleDocument* invoice = Template();
    if (invoice == nullptr)
        return;
    FAdvancedWnd->SetInvoice(invoice);
    FAdvancedWnd->LoadFromInvoice();
    // The options are noted before the dialog runs, so that after ApplyToInvoice the grid can be
    // given both the old and the new ones. Cancelling returns before ApplyToInvoice.
    const Clientdocuments::TAdvancedOptions before = Clientdocuments::AdvancedOptionsOf(*invoice);
    if (FAdvancedWnd->exec() != QDialog::Accepted)
        return;
    FAdvancedWnd->ApplyToInvoice();
    FollowAdvancedOptions(*FProductsGrid, before, Clientdocuments::AdvancedOptionsOf(*invoice));
    FUi->IssuerFrame->UpdateIssuerText();
}

// A row of gates comes first, and each can end the command before a document is built: valid
// input, a confirmed date, the rules on numbering mode and counts, and the user's Yes. The first
// condition stops at its first failure, so invalid input does not lead to the date question.
void TInvoiceCycleWnd::GenerateDocuments(bool selectedOnly)
{
    // The documents are issued in the cycle's kind, which the template's own header does not follow.
    if (FCycle == nullptr || !ValidateInput(true) ||
        !Clientnumbering::ConfirmDocumentDate(Store().Connection(), FCycle->Prop<"document_type">().GetValue(),
                                                   Template()->Header<"date_of_issue">().GetValue()))
        return;
    Gxdataspace::TCustomerToCycleAssignmentsList* purchasers = FCycle->GetAssignments();
    const TCycleGenerationFacts facts{FSettings.SeqNoMode, purchasers != nullptr ? purchasers->CountNotDeleted() : 0,
                                      selectedOnly, FPurchasers->GetCheckedCount()};
    if (Refuse(CycleGenerationRefusal(facts)))
        return;
    if (Velmocommons::MsgBox(Text("GenerateDocumentsPrompt"), Velmocommons::MB_YESNO | Velmocommons::MB_ICONINFORMATION) !=
        Velmocommons::IDYES)
        return;
    // One flag for each list entry, in list order, so that flag i belongs to GetItem(i). Three
    // entries with the first and last ticked give true, false, true. A null pointer in place of
    // the vector stands for all purchasers.
    std::vector<bool> ticked;
    for (int i = 0; i < purchasers->GetItemCount(); ++i)
        ticked.push_back(FPurchasers->IsObjectChecked(*purchasers->GetItem(i)));
    // Declared outside the block so that the wait cursor ends with the building, while the
    // documents live on for the sending and for the count in the error text.
    std::unique_ptr<Datacore::TBasicObjectList> documents;
    {
        Velmocommons::TWaitCursor wait;
        documents = Clientcommons::BuildCycleDocuments(*FCycle, selectedOnly ? &ticked : nullptr, FSettings);
    }
    // A large generation does not fit one request: it goes in several, which cannot be undone
    // once sent, so the progress offers no abort.
    Velmocommons::TDocsProgressWnd progress("GenerateDocsProgressWnd", this);
    progress.Begin(this);
    progress.SetAbortEnabled(false);
    int stored = 0;
    try {
        // The callback notes the number stored before it touches the progress window, so the catch
        // below can tell a partial store from none. With 100 of 250 done the position is 100 * 100
        // / 250 = 40; dividing first would give 0 until the very end.
        Store().InsertListInBatches(*documents, MaxRequestBytes, [&](int done, int total) {
            stored = done;
            progress.SetPosition(done * 100 / total);
            progress.GoOnBetweenDocuments();
        });
    } catch (const std::exception& failure) {
        progress.End();
        // With nothing stored the original exception goes on to the guarded handler. Otherwise
        // some documents already exist, so the message adds how many of how many were stored, and
        // the lists are refreshed although the command failed.
        if (stored == 0)
            throw;
        Velmocommons::ErrorMsg(std::string(failure.what()) + "\n\n" +
                               Velmocommons::GTL_LngStr(ShellSection(), "GeneratePartlySaved",
                                                        {std::to_string(stored), std::to_string(documents->GetItemCount())},
                                                        2));
        if (RefreshLists)
            RefreshLists();
        return;
    }
    progress.End();
    Velmocommons::NotifyMsg(Text("GenerateSuccessful"));
    if (RefreshLists)
        RefreshLists();
}

void TInvoiceCycleWnd::keyPressEvent(QKeyEvent* event)
{
    const QWidget* focus = QApplication::focusWidget();
    // Accepting the key here keeps it from the base class while the focus is inside the grid;
    // elsewhere Esc takes its usual way.
    if (event->key() == Qt::Key_Escape && focus != nullptr && FProductsGrid->isAncestorOf(focus)) {
        event->accept();
        return;
    }
    TObjectBaseWndEx::keyPressEvent(event);
}

void TInvoiceCycleWnd::hideEvent(QHideEvent* event)
{
    // The caller may free the cycle once the window closed: nothing keeps pointing into it.
    FProductsGrid->SetObjectList(nullptr);
    FPurchasers->SetObjectList(nullptr);
    // This makes Template() null as well, so handlers that still fire find no cycle and return.
    // ObjectToControls sets it again at the next load.
    FCycle = nullptr;
    TObjectBaseWndEx::hideEvent(event);
}

void TInvoiceCycleWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWndEx::showEvent(event);
    // The window is reused, so the tab and the focus left from the last cycle are reset at each
    // show.
    FUi->PGC->setCurrentWidget(FUi->TSInvoice);
    FUi->EDescription->setFocus();
}

} // namespace Clientsales

/*
 * Edits one order and runs the commands that work on it: printouts, advanced options, dispatch or
 * return, planned stocks and invoices. The constructor binds controls to properties once;
 * ShowDocument then carries the order to the controls and TakeDocument carries them back. Commands
 * that alter the order first bring typed input into it, then work on the object and refresh the
 * grid, which does not follow such changes by itself. Dispatch and invoicing also need a stored
 * order and stop if the check before them refuses. Child frames receive the order's parts anew at
 * every show.
 */
#include "client/warehouse/orders/OrderWnd.h"

#include "client/dictionaries/assistants/CustomerAssistantsFrame.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/frames/dictionary/DictionaryMemoFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/objectwindows/editwindows/EditWindowHooks.h"
#include "client/printouts/invoice/InvoiceScript.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "client/documents/frames/PaymentTermsFrame.h"
#include "client/documents/frames/IssuerFrame.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/warehouse/moves/DispatchAndReturnWnd.h"
#include "client/warehouse/moves/PlannedStocksWnd.h"
#include "client/warehouse/orders/AdvancedOrderWnd.h"
#include "client/warehouse/orders/MaterialsFrame.h"
#include "client/warehouse/orders/OrderChoiceFrames.h"
#include "client/warehouse/orders/OrderStockMoves.h"
#include "client/warehouse/rules/OrderChecks.h"
#include "client/warehouse/rules/OrderControls.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_OrderWnd.h" // made by uic from OrderWnd.ui

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace Clientwarehouse {

namespace {

using Velmocommons::ToQString;

// The sets of ready texts the three remarks offer.
constexpr std::uint32_t RemarksTexts = 6;
constexpr std::uint32_t ProductionRemarksTexts = 7;
constexpr std::uint32_t ManagementRemarksTexts = 8;

// The printed kinds and their actions in the preview, print, PDF, signed PDF and e-mail menus, in
// menu order.
struct TPrintoutActions
{
    Docoutput::TOrderPrintoutKind kind;
    // Each of these strings is both the action's object name and the key of its text:
    // BuildOutputButtons names the action with it and OnShellLoaded finds and labels the action by
    // it.
    const char* preview;
    const char* print;
    const char* pdf;
    const char* signedPdf;
    const char* email;
};

constexpr TPrintoutActions PrintoutActions[] = {
    {Docoutput::TOrderPrintoutKind::Estimate, "APreviewEstimate", "APrintEstimate", "APdfEstimate",
     "ASignedPdfEstimate", "AEmailEstimate"},
    {Docoutput::TOrderPrintoutKind::Offer, "APreviewOffer", "APrintOffer", "APdfOffer", "ASignedPdfOffer",
     "AEmailOffer"},
    {Docoutput::TOrderPrintoutKind::Order, "APreviewOrder", "APrintOrder", "APdfOrder", "ASignedPdfOrder",
     "AEmailOrder"},
    {Docoutput::TOrderPrintoutKind::Specification, "APreviewSpecification", "APrintSpecification",
     "APdfSpecification", "ASignedPdfSpecification", "AEmailSpecification"},
};

} // namespace

TOrderWnd::TOrderWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                     Clientdictionaries::TProductsPickWnd& productsPick,
                     Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent)
    : TDocumentEditorBase({.section = "OrderWnd", .outputs = Clientdocuments::TDocumentOutputs::None}, connection,
                          settings, parent),
      FUi(std::make_unique<Ui::TOrderWnd>())
{
    FObjectType = Gxdataspace::TOrder::TypeId;
    // Must come before the bindings below, which all refer to controls that the form creates.
    FUi->setupUi(&AddFormBody());
    BuildOutputButtons();

    Clientnumbering::TSerialNoFrame& number = AddNumberFrame(*FUi->SerialNoLayout, *FUi->GBOrder);
    BindIssueDate(*FUi->IssueDateFrame);
    BindIssuer(*FUi->IssuerFrame);
    BindParty(*FUi->PurchaserFrame, customersPick);
    BindUndefinedParty(*FUi->CBUndefinedRecipient);
    HeaderBindings().Bind(FUi->EAgreement, Velmocommons::HeaderProp<"agreement">);
    // The memo is bound with a pair of functions: the first shows the property, the second takes
    // the text back.
    HeaderBindings().Bind(
        [this](const Gxdataspace::TBasicDocument& order) {
            FUi->RemarksFrame->SetMemoText(order.Header<"remarks">().GetValue());
        },
        [this](Gxdataspace::TBasicDocument& order) {
            order.Header<"remarks">().SetValue(FUi->RemarksFrame->GetMemoText());
        });
    BindOrderData();
    BindPages(*FUi->PageControl, *FUi->TSOrder, *FUi->TSProducts);

    // Made in code because it needs constructor arguments that a form's generated setup cannot
    // pass.
    FProductsGrid = new Clientdocuments::TProductsGridFrame(connection, productsPick, Settings(), FUi->TSProducts);
    FProductsGrid->setObjectName(QStringLiteral("ProductsGridFrame"));
    FUi->ProductsGridLayout->addWidget(FProductsGrid);
    FUi->CompletionDateFrame->SetEditable(true);
    FUi->CompletionDateFrame->SetShowClear(true);
    FUi->CustomerAssistantsFrame->SetAddMissing(true);
    // The kinds have to be set before ShowDocument gives the two frames their list, since they
    // filter and lay out by kind.
    FUi->DevicesFrame->SetKind(DeviceMaterial);
    FUi->MaterialsFrame->SetKind(RawMaterial);
    FUi->RemarksFrame->SetKind(RemarksTexts);
    FUi->ProductionRemarksFrame->SetKind(ProductionRemarksTexts);
    FUi->ManagementRemarksFrame->SetKind(ManagementRemarksTexts);
    // This dialog and the two below are children of the window, which deletes them; they are made
    // once and reused for each order.
    FAdvancedWnd = new TAdvancedOrderWnd(this);
    FDispatchWnd = new TDispatchAndReturnWnd(Store().Connection(), settings, this);
    FProductsGrid->OnDispatchOrReturn = [this](Clientdocuments::TProductsGridFrame&, int mode) {
        Velmocommons::RunGuarded([this, mode] { DispatchOrReturn(mode); });
    };
    FPlannedStocksWnd = new TPlannedStocksWnd(Store().Connection(), settings, this);
    FProductsGrid->OnPlannedStocks = [this](Clientdocuments::TProductsGridFrame&) {
        Velmocommons::RunGuarded([this] { CheckPlannedStocks(); });
    };
    connect(FUi->BAdvanced, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { EditAdvancedOptions(); }); });

    // A new purchaser prices the items by its own price list and discounts.
    FUi->PurchaserFrame->FOnCustomerChanged = [this](Clientdictionaries::TCustomerFrame&) {
        FProductsGrid->RecipientChanged();
    };
    // A change of payment mode can also show or hide the delayed ownership box, so it goes through
    // PaymentTermsChanged rather than only into the terms.
    FUi->PaymentTermsFrame->OnPaymentModeChange = [this](Clientdocuments::TPaymentTermsFrame&) { PaymentTermsChanged(); };
    FUi->PaymentTermsFrame->OnTimingChange = [this](Clientdocuments::TPaymentTermsFrame&) {
        PaymentTermsChanged();
    };
    // The number field made here follows the type in the tab order.
    QWidget::setTabOrder(FUi->OrderTypeFrame, &number);
    // setTabOrder links two widgets at a time, so this call completes the chain of type, number
    // and issue date begun above.
    QWidget::setTabOrder(&number, FUi->IssueDateFrame);
    Velmocommons::GTL_UpdateMe(*this);
    resize(1080, 760);
    // Comes last, so the hook receives a window whose controls and dialogs all exist.
    Velmocommons::EditWindowHooks().WindowCreated(*this);
}

// Binds what lives in the order's own data rather than in the document header. Where there are two
// functions, the first runs on Show and the second on Take, so a property added to one needs its
// counterpart in the other.
void TOrderWnd::BindOrderData()
{
    FOrderData.Bind(
        [this](const Gxdataspace::TOrderData& order) {
            FUi->OrderTypeFrame->SelectValue(static_cast<std::int32_t>(order.Prop<"type">().GetValue()));
            FUi->OrderStatusFrame->SelectValue(static_cast<std::int32_t>(order.Prop<"status">().GetValue()));
        },
        [this](Gxdataspace::TOrderData& order) {
            order.Prop<"type">().SetValue(
                static_cast<std::uint32_t>(FUi->OrderTypeFrame->GetSelectedValue()));
            // The drop-down reads back 0 when nothing is selected, so the status already stored
            // goes along for the rule to weigh against the selection.
            order.Prop<"status">().SetValue(
                OrderStatusToStore(static_cast<std::uint32_t>(FUi->OrderStatusFrame->GetSelectedValue()),
                                   order.Prop<"status">().GetValue()));
        });
    FOrderData.Bind(FUi->CompletionDateFrame, Velmocommons::Prop<"completion_date">);
    FOrderData.Bind(
        [this](const Gxdataspace::TOrderData& order) {
            FUi->CustomerAssistantsFrame->SelectById(order.Prop<"customer_assistant">().GetValue());
        },
        [this](Gxdataspace::TOrderData& order) {
            order.Prop<"customer_assistant">().SetValue(FUi->CustomerAssistantsFrame->GetSelectedId());
        });
    FOrderData.Bind(FUi->CBDelayedOwnership, Velmocommons::Prop<"delayed_ownership_transfer">);
    FOrderData.Bind(
        [this](const Gxdataspace::TOrderData& order) {
            FUi->ProductionRemarksFrame->SetMemoText(order.Prop<"production_remarks">().GetValue());
            FUi->ManagementRemarksFrame->SetMemoText(order.Prop<"management_remarks">().GetValue());
        },
        [this](Gxdataspace::TOrderData& order) {
            order.Prop<"production_remarks">().SetValue(FUi->ProductionRemarksFrame->GetMemoText());
            order.Prop<"management_remarks">().SetValue(FUi->ManagementRemarksFrame->GetMemoText());
        });
}

// Child widgets are deleted in the QWidget destructor, after this class's members are gone. The
// grid therefore lets go of the items here, before that teardown begins.
TOrderWnd::~TOrderWnd()
{
    FProductsGrid->SetObjectList(nullptr);
}

// The name must belong to an existing child of type TChild, as the result is dereferenced
// directly. The names used are those given in BuildOutputButtons.
template <typename TChild> TChild& TOrderWnd::GuiChild(const char* name) const
{
    return *findChild<TChild*>(QString::fromLatin1(name));
}

// The panel owns the button and the button owns its menu. No text is set here; OnShellLoaded
// supplies it by the object name.
QToolButton* TOrderWnd::MenuButton(const char* name)
{
    auto* button = new QToolButton(&ActionPanel());
    button->setObjectName(QString::fromLatin1(name));
    button->setMenu(new QMenu(button));
    // The tool button stands as tall as the push buttons beside it.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    OutputButtons().addWidget(button);
    // The menu opens from the click handler, with the button passed along as its anchor.
    connect(button, &QToolButton::clicked, this, [button] { ShowButtonMenu(button, button->menu()); });
    return button;
}

// Creation order is the order in the button row: preview, print, printer, then PDF and e-mail.
// Entries get names but no texts, which OnShellLoaded fills in later.
void TOrderWnd::BuildOutputButtons()
{
    QMenu* preview = MenuButton("BPreview")->menu();
    QMenu* print = MenuButton("BPrint")->menu();
    QPushButton* printer = Velmocommons::PushButton(&ActionPanel(), "BPrinter", "Drukarka...");
    OutputButtons().addWidget(printer);
    connect(printer, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { PrinterSetup(); }); });
    QMenu* pdfEmail = MenuButton("BPdfEmail")->menu();
    // A submenu needs two names: one for the menu itself and one for its entry in the parent menu,
    // because the visible text belongs to that entry.
    const auto submenu = [pdfEmail](const char* name, const char* entry) {
        QMenu* made = pdfEmail->addMenu(QString());
        made->setObjectName(QString::fromLatin1(name));
        made->menuAction()->setObjectName(QString::fromLatin1(entry));
        return made;
    };
    // Elements of a braced list are evaluated left to right, so the submenus are added in the
    // order written here. Each menu is paired with the step its actions run.
    const std::pair<QMenu*, void (TOrderWnd::*)(bool, bool)> families[] = {
        {preview, &TOrderWnd::PreviewDocument},
        {print, &TOrderWnd::PrintDocument},
        {submenu("PdfMenu", "popPdf"), &TOrderWnd::SavePrintoutPdf},
        {submenu("SignedPdfMenu", "popSignedPdf"), &TOrderWnd::SaveSignedPrintoutPdf},
        {submenu("EmailMenu", "popEmail"), &TOrderWnd::SendPrintoutByEmail}};
    // Runs parallel to the families above and must keep their order. Index 2 is the PDF submenu
    // and the pdf member, so the offer's row gives it the action APdfOffer.
    const char* TPrintoutActions::* const names[] = {&TPrintoutActions::preview, &TPrintoutActions::print,
                                                      &TPrintoutActions::pdf, &TPrintoutActions::signedPdf,
                                                      &TPrintoutActions::email};
    // Five menus times four printed kinds make twenty actions.
    for (std::size_t family = 0; family < std::size(families); ++family) {
        const auto& [menu, step] = families[family];
        for (const TPrintoutActions& actions : PrintoutActions) {
            // Sets the specification apart from the three kinds listed before it.
            if (actions.kind == Docoutput::TOrderPrintoutKind::Specification)
                menu->addSeparator();
            QAction* action = menu->addAction(QString());
            action->setObjectName(QString::fromLatin1(actions.*names[family]));
            // Kind and step are captured by value, because the loop's variables are gone by the
            // time the action is triggered.
            connect(action, &QAction::triggered, this, [this, kind = actions.kind, step] {
                Velmocommons::RunGuarded([this, kind, step] { RunPrintout(kind, step); });
            });
        }
    }
}

void TOrderWnd::RunPrintout(Docoutput::TOrderPrintoutKind kind, void (TOrderWnd::*step)(bool, bool))
{
    // Stored before the step runs, because BuildPrintout has no parameter for the kind and reads
    // it from this member.
    FPrintoutKind = kind;
    (this->*step)(true, false);
}

// Can be null when the window holds no order. The commands test for that, whereas ShowDocument,
// TakeDocument and the checks count on having one.
Gxdataspace::TOrder* TOrderWnd::Order() const
{
    return DocumentAs<Gxdataspace::TOrder>();
}

// Without an order the markup is left as it came.
void TOrderWnd::BuildPrintout(std::vector<std::string>& markup)
{
    const Gxdataspace::TOrder* order = Order();
    if (order == nullptr)
        return;
    // Orders share the invoices' print options: the language, the form of the payment date and the
    // parties' settings come from there, while the template is the order's own.
    const Docoutput::TInvoicePrintOptions shared = Docoutput::InvoicePrintOptions(Settings());
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    Docoutput::TOrderScript script(sheets, {shared.GuiLanguage, shared.PaymentTimingAsDate});
    script.SetPartyPrintSettings(shared.Parties);
    script.SetDocument(*order);
    script.SetKind(FPrintoutKind);
    script.SetTemplate(Settings().OrderTemplate());
    // Make comes after all the setters, since it produces the markup from what they have set.
    script.Make(markup);
}

void TOrderWnd::OnShellLoaded()
{
    TDocumentEditorBase::OnShellLoaded();
    FUi->OrderStatusFrame->Rebuild(true);
    FUi->OrderTypeFrame->Rebuild(true);
    FUi->PaymentTermsFrame->ApplyTexts();
    FUi->DevicesFrame->ApplyTexts();
    FUi->MaterialsFrame->ApplyTexts();
    // Empty until SetInvoicing has been called, which applies the texts itself for that reason.
    if (FInvoicing)
        FInvoicing->ApplyTexts();
    for (const char* name : {"BPreview", "BPrint", "BPrinter", "BPdfEmail"})
        GuiChild<QAbstractButton>(name).setText(ToQString(Text(name)));
    // The text goes on the menu's action, which is what the parent menu displays, and not on the
    // menu.
    for (const auto& [menu, entry] : {std::pair{"PdfMenu", "popPdf"}, std::pair{"SignedPdfMenu", "popSignedPdf"},
                                      std::pair{"EmailMenu", "popEmail"}})
        GuiChild<QMenu>(menu).menuAction()->setText(ToQString(Text(entry)));
    for (const TPrintoutActions& actions : PrintoutActions) {
        for (const char* name : {actions.preview, actions.print, actions.pdf, actions.signedPdf, actions.email})
            GuiChild<QAction>(name).setText(ToQString(Text(name)));
    }
}

// Runs again whenever the order has to be shown anew; firstTime limits loading of lists and the
// server queries to the first showing of a document.
void TOrderWnd::ShowDocument(bool firstTime)
{
    Gxdataspace::TOrder& order = *Order();
    if (firstTime) {
        // The list must be loaded before FOrderData.Show below, which selects the assistant by id.
        FUi->CustomerAssistantsFrame->LoadAssistants();
        // Makes the next planned stocks check start from the default settings again instead of
        // those left from the previous order.
        FPlannedStocksChecked = false;
        for (Velmocommons::TDictionaryMemoFrame* frame :
             {FUi->RemarksFrame, FUi->ProductionRemarksFrame, FUi->ManagementRemarksFrame})
            frame->LoadTexts(Store());
    }
    FOrderData.Show(*order.GetOrderData());
    FAdvancedWnd->SetOrder(&order);
    FUi->PaymentTermsFrame->SetTerms(order.GetPaymentTerms());
    FUi->PaymentTermsFrame->TermsToControls();
    Gxdataspace::TOrderItemsList* items = order.GetItems();
    // The items' stock and availability, and their products linked by name, asked quietly.
    if (firstTime && items != nullptr && items->CountNotDeleted() > 0) {
        items->RefreshStockInfo(Store().Sender(), true);
        items->RefreshFiscalData(Store().Sender(), false);
    }
    // Set at every show, so that the grid does not keep the items of an order shown earlier.
    FProductsGrid->SetObjectList(items);
    FProductsGrid->RefreshItems();
    // Both frames get the same list; each picks out its own kind.
    for (TMaterialsFrame* frame : {FUi->DevicesFrame, FUi->MaterialsFrame}) {
        frame->SetObjectList(order.GetMaterials());
        frame->RefreshItems();
    }
    // A new order has id 0, which empties the list.
    if (FInvoicing)
        FInvoicing->ListInvoices(order.GetId());
}

// Reports success on every path; what is wrong with the order is found by DocumentChecks.
bool TOrderWnd::TakeDocument(bool validate)
{
    Gxdataspace::TOrder& order = *Order();
    FOrderData.Take(*order.GetOrderData());
    FUi->PaymentTermsFrame->ControlsToTerms();
    // The items' own check asks nothing here: the order's missing-data check covers them.
    FProductsGrid->ValidateItems(validate);
    FUi->DevicesFrame->ValidateItems(false);
    FUi->MaterialsFrame->ValidateItems(false);
    // Done after the grids have handed over their input, so the order's groups and procedures
    // reflect what was just typed.
    order.UpdateProductGroupsFromRecords();
    order.UpdateProceduresFromRecords();
    // The ready texts go to the store only on a validating take; other takes leave them unsaved.
    if (validate) {
        for (Velmocommons::TDictionaryMemoFrame* frame :
             {FUi->RemarksFrame, FUi->ProductionRemarksFrame, FUi->ManagementRemarksFrame})
            frame->SaveChanges(Store());
    }
    return true;
}

// Gathers the facts from the order first and leaves the judgement to the rules, which return only
// the checks that fail.
std::vector<Clientcommons::TDocumentCheck> TOrderWnd::DocumentChecks() const
{
    return FailingOrderChecks(OrderCheckFactsOf(*Order(), StrictChecks()));
}

// One warning has its text in another section and a place for the document's VAT rate; other keys
// read this window's own section. The string_view makes the comparison one of characters, not of
// pointers.
std::string TOrderWnd::CheckText(const char* key) const
{
    if (std::string_view(key) != "FixedTaxRateWarning")
        return Text(key);
    return Velmocommons::GTL_LngStr("INVOICEBASEWND", key,
                                    Velmocommons::VatRateToText(Order()->GetDocumentVatRate(), false, true));
}

// Reads the payment mode from the control, not from the order, so the box follows the user's
// choice at once.
void TOrderWnd::UpdateControls()
{
    FUi->CBDelayedOwnership->setVisible(DelayedOwnershipShown(FUi->PaymentTermsFrame->GetPaymentMode()));
}

// True while the focus is inside one of the three grids, where Escape belongs to the cell being
// edited. With no focused widget the answer is false.
bool TOrderWnd::EscapeStaysInWindow() const
{
    const QWidget* focus = QApplication::focusWidget();
    const QWidget* const grids[] = {FProductsGrid, FUi->DevicesFrame, FUi->MaterialsFrame};
    return focus != nullptr &&
           std::ranges::any_of(grids, [focus](const QWidget* grid) { return grid->isAncestorOf(focus); });
}

void TOrderWnd::PaymentTermsChanged()
{
    // While the window is loading, the controls change because the order is being shown; reading
    // them back then could write half-filled terms into it.
    if (Order() == nullptr || Loading())
        return;
    FUi->PaymentTermsFrame->ControlsToTerms();
    UpdateControls();
}

void TOrderWnd::EditAdvancedOptions()
{
    Gxdataspace::TOrder* order = Order();
    if (order == nullptr)
        return;
    // Typed input goes into the order first, because the dialog loads its state from the order and
    // not from this window's controls.
    ApplyControls(false);
    FAdvancedWnd->SetOrder(order);
    FAdvancedWnd->LoadFromOrder();
    if (FAdvancedWnd->exec() != QDialog::Accepted)
        return;
    const TAdvancedOrderChanges changes = FAdvancedWnd->ApplyToOrder();
    // The new rates are fetched before the grid calls below, so rows refreshed there show them.
    // The flags are independent, and several steps may run after one OK.
    if (changes.ratesFromProducts)
        order->GetItems()->RefreshFiscalData(Store().Sender(), true);
    if (changes.baseCurrency)
        FProductsGrid->CurrencyChanged();
    if (changes.rowsShown)
        FProductsGrid->RefreshItems();
    if (changes.transactionRates)
        FProductsGrid->TaxOptionsChanged();
    FUi->IssuerFrame->UpdateIssuerText();
}

void TOrderWnd::DispatchOrReturn(int mode)
{
    Gxdataspace::TOrder* order = Order();
    Gxdataspace::TOrderItemsList* items = order == nullptr ? nullptr : order->GetItems();
    if (items == nullptr || items->CountNotDeleted() == 0)
        return;
    // Id 0 means the order has not been stored yet. Moves need a stored order, so the user is
    // asked first and a refusal ends the command.
    if (order->GetId() == 0 && !Velmocommons::ConfirmMsg(Text("SaveOnDispatchAndReturnPrompt")))
        return;
    // The grid passes a plain number: 1 for a dispatch, 3 for a return.
    const auto moveMode = static_cast<TMoveMode>(mode);
    {
        // The block ends the wait cursor before the dialog opens.
        Velmocommons::TWaitCursor wait;
        if (!CheckedForCommand())
            return;
        // Proposes the largest usual move as a start: what remains to be dispatched, or what has
        // been dispatched and can come back.
        if (moveMode == TMoveMode::Dispatch)
            items->SetOperationQuantitiesToRemaining(false);
        else
            items->SetOperationQuantitiesToDispatched(false);
        items->RefreshStockInfo(Store().Sender(), true);
    }
    FDispatchWnd->PrepareMoves(moveMode, *items, order->Header<"undefined_recipient">().GetValue());
    if (FDispatchWnd->exec() != QDialog::Accepted)
        return;
    // Copies the dialog's quantities to the items, and so has to precede MoveOrderItems, which
    // works from them.
    FDispatchWnd->ApplyMoves();
    std::string_view notice;
    try {
        notice = MoveOrderItems(Connection(), Settings(), *order, moveMode, FDispatchWnd->StockOperation());
    } catch (...) {
        // The items are as before the operation again.
        FProductsGrid->RefreshItems();
        // Passed on after the refresh, for RunGuarded around the caller to deal with.
        throw;
    }
    FProductsGrid->RefreshItems();
    UpdateControls();
    // An empty key means nothing reached the server. The items may still have changed, as with a
    // skipped stock operation, so the order must not be marked as stored.
    if (notice.empty())
        return;
    // The server stored the order as the window shows it.
    StoredByCommand();
    // A string_view need not end in a null character, so it is copied into a string, which lives
    // until the call is over.
    Velmocommons::NotifyMsg(Text(std::string(notice).c_str()));
}

void TOrderWnd::CheckPlannedStocks()
{
    Gxdataspace::TOrderItemsList* items = Order() == nullptr ? nullptr : Order()->GetItems();
    if (items == nullptr)
        return;
    {
        Velmocommons::TWaitCursor wait;
        // Brings typed quantities into the items before their stock is asked for; unlike a
        // dispatch, this works on an order not yet stored.
        ValidateInput(false);
        items->RefreshStockInfo(Store().Sender(), true);
    }
    // Counted only after the refresh above, which brings the items' stock information up to date.
    if (items->CountStockRecords() == 0) {
        Velmocommons::ErrorMsg(Text("ErrorNoPlannedStocksProducts"));
        return;
    }
    FPlannedStocksWnd->SetItems(*items);
    // Defaults apply on the first check of a shown order; later checks keep the settings the
    // dialog already has.
    if (!FPlannedStocksChecked)
        FPlannedStocksWnd->ApplyDefaultSettings();
    // Has to come before exec, which does not return until the dialog is closed.
    FPlannedStocksWnd->Start();
    FPlannedStocksWnd->exec();
    FPlannedStocksChecked = true;
    FProductsGrid->RefreshItems();
}

// Meant to be called once, right after construction, as RegisterOrderWindows does: each call adds
// another list to the invoices tab.
void TOrderWnd::SetInvoicing(TMakeOrderInvoicing make)
{
    FMakeInvoicing = std::move(make);
    FInvoicing = FMakeInvoicing(*this);
    FUi->InvoicesLayout->addWidget(&FInvoicing->InvoiceList(*FUi->TSInvoices, [this] {
        Velmocommons::RunGuarded([this] { AddInvoice(); });
    }));
    // OnShellLoaded skips the invoicing while it is not set, so the texts are applied here too.
    FInvoicing->ApplyTexts();
}

// Goes from the cheap refusals to the costly steps: no items, an empty order, consent to save a
// new order, then the check, and only then the invoice dialog.
void TOrderWnd::AddInvoice()
{
    Gxdataspace::TOrder* order = Order();
    Gxdataspace::TOrderItemsList* items = order == nullptr ? nullptr : order->GetItems();
    if (items == nullptr || !FInvoicing)
        return;
    if (items->CountNotDeleted() == 0) {
        Velmocommons::ErrorMsg(Text("ErrorCantInvoiceEmptyOrder"));
        return;
    }
    if (order->GetId() == 0 && !Velmocommons::ConfirmMsg(Text("SaveOnAddInvoicePrompt")))
        return;
    {
        Velmocommons::TWaitCursor wait;
        // The order has to pass this before an invoice is made in its group; a refusal leaves
        // without opening the dialog.
        if (!CheckedForCommand())
            return;
    }
    // The dialog's choices make an invoice, not typed work on the order: Cancel asks no more than it
    // did before.
    const bool typedBefore = InputTyped();
    // The destructor runs on every way out below: a cancelled invoice, a saved one or an
    // exception. If nothing was typed before, it takes the input now shown as the new reference;
    // if something was, that work still counts as unsaved.
    struct TKeepInput
    {
        TOrderWnd& window;
        bool typed;
        ~TKeepInput()
        {
            if (!typed)
                window.RememberShownInput();
        }
    } keepInput{*this, typedBefore};
    // 0 means no invoice was saved, so the lists need no refresh.
    if (FInvoicing->NewInvoice(Store(), *order) == 0)
        return;
    FInvoicing->ListInvoices(order->GetId());
    // The callback is optional; a window opened without one simply skips this.
    if (RefreshLists)
        RefreshLists();
}

} // namespace Clientwarehouse

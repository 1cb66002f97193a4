/*
 * Adds to the document editor base what an invoice window needs: payment commands, a paper check,
 * printed slips and the invoice's own questions. Showing a document remembers its amount due, and
 * a later save compares against that amount to move the automatic payment. FPaymentsChanged links
 * the payments window to the save: it decides whether a new invoice gets automatic follow-ups and
 * is handed on when a stored one's payment is adjusted. Most overrides do their own step before or
 * after the base's, and the order matters. GetDocument() can return null, so handlers test it
 * before touching the invoice.
 */
#include "client/sales/editor/InvoiceBaseWnd.h"

#include "client/commons/factories/KsefDescriptionDefaults.h"
#include "client/commons/kinds/ClientKindTable.h"
#include "client/commons/paymentdocs/SaveFollowUps.h"
#include "client/commons/requests/RelatedOrderInfo.h"
#include "client/commons/seller/SellerData.h"
#include "client/dictionaries/currencies/CurrencySelectionRules.h"
#include "client/documents/frames/IssuerFrame.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/objectwindows/editwindows/ActionPanel.h"
#include "client/objectwindows/editwindows/EditWindowHooks.h"
#include "client/objectwindows/editwindows/EditWindowRules.h"
#include "client/objectwindows/editwindows/OutputButtons.h"
#include "client/printouts/designed/PaperChecks.h"
#include "client/printouts/invoice/InvoiceScript.h"
#include "client/printouts/paymentdocs/AttachedSlipsPrintout.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "client/sales/dialogs/ExemptionBasisWnd.h"
#include "client/sales/editor/AdvancedInvoiceWnd.h"
#include "client/sales/editor/AdvancedOptionsFollowers.h"
#include "client/sales/rules/AutoPaymentFollowsGross.h"
#include "client/sales/rules/EditedInvoice.h"
#include "client/sales/rules/InvoiceCaption.h"
#include "client/sales/rules/InvoicePaymentsRules.h"
#include "client/sales/rules/PaymentState.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/payments/InvoicePaymentsList.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <memory>

namespace Clientsales {

using Velmocommons::ToQString;

TInvoiceBaseWnd::TInvoiceBaseWnd(std::string section, Protocol::TDocumentKind kind,
                                 Clientcommons::TServerConnection& connection,
                                 Companysettings::TMySettings& settings, QWidget* parent)
    : TDocumentEditorBase({.section = std::move(section),
                           .strictAfterOutput = false,
                           .closingSaveUnlocks = false,
                           .markReadOnlyCaption = false},
                          connection, settings, parent),
      FKindPaper(Clientcommons::KindPaper(kind))
{
    // These helpers add widgets to the row the base has already made, so they can only run once
    // the base constructor is done. CommandButtonsMade() follows when both groups exist.
    BuildPaymentsButtons(ActionPanel(), CommandButtons());
    // Made last, it stands left of the others.
    BuildKsefButton(ActionPanel(), CommandButtons());
    CommandButtonsMade();
    // The options window is a Qt child, deleted with this window. It is used without a null test
    // when a document is shown and when copies are counted, so it has to exist before either
    // happens.
    FAdvancedInvoiceWnd = new TAdvancedInvoiceWnd(this);
}

// Builds both forms of the payments command, a plain button and an item in the settlements menu.
// Both are made for every kind, and UpdateActionStates() later shows the one that suits the
// document. They carry no text until OnShellLoaded().
void TInvoiceBaseWnd::BuildPaymentsButtons(QWidget& panel, QHBoxLayout& buttons)
{
    FExtras = Velmocommons::PushButton(&panel, "BExtras");
    FSettlements = new QToolButton(&panel);
    FSettlements->setObjectName(QStringLiteral("BSettlements"));
    FSettlements->setPopupMode(QToolButton::MenuButtonPopup);
    // QToolButton::setMenu() does not take ownership, so the menu is given the button as its
    // parent to be deleted with it.
    FSettlements->setMenu(new QMenu(FSettlements));
    FSettlements->menu()->setObjectName(QStringLiteral("SettlementsMenu"));
    FSettlements->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    FPaymentsItem = FSettlements->menu()->addAction(QString());
    FPaymentsItem->setObjectName(QStringLiteral("popPayments"));
    FSettlementsItem = FSettlements->menu()->addAction(QString());
    FSettlementsItem->setObjectName(QStringLiteral("popSettlements"));
    // Qt does not support exceptions leaving a slot, so the handlers run through RunGuarded.
    connect(FSettlementsItem, &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { ShowSettlements(); }); });
    FPaymentState = new QLabel(&panel);
    FPaymentState->setObjectName(QStringLiteral("LPaymentState"));
    buttons.addWidget(FExtras);
    buttons.addWidget(FSettlements);
    buttons.addWidget(FPaymentState);
    const auto showPayments = [this] { Velmocommons::RunGuarded([this] { ShowPayments(); }); };
    connect(FExtras, &QPushButton::clicked, this, showPayments);
    connect(FPaymentsItem, &QAction::triggered, this, showPayments);
    // With MenuButtonPopup only the arrow opens the menu by itself. This handler makes a click on
    // the body of the button open it too.
    connect(FSettlements, &QToolButton::clicked, this,
            [this] { ShowButtonMenu(FSettlements, FSettlements->menu()); });
}

void TInvoiceBaseWnd::SetEditMode(int mode)
{
    // The flag belongs to one showing of the window. Left set from the previous document, it would
    // keep a new invoice from getting its automatic payment.
    FPaymentsChanged = false;
    TDocumentEditorBase::SetEditMode(mode);
    // Read after the base has set the mode, so the amount belongs to the document now being
    // edited. ReadyToStore() uses it as the old value.
    RememberStoredAmountDue();
}

void TInvoiceBaseWnd::ObjectToControls(bool firstTime)
{
    // The options window holds on to an invoice, so it is pointed at the current one at every
    // showing. The copy defaults are loaded on the first showing only, and a later refresh, such
    // as after making a duplicate, keeps the copies the user chose.
    if (Gxdataspace::TBasicInvoice* document = GetDocument()) {
        FAdvancedInvoiceWnd->SetInvoice(document);
        if (firstTime)
            FAdvancedInvoiceWnd->LoadCopyHeadersDefaults(Settings().CopyHeaders,
                                                         static_cast<int>(Settings().CopyCount));
    }
    TDocumentEditorBase::ObjectToControls(firstTime);
    UpdateCaption();
}

void TInvoiceBaseWnd::ShowRelatedOrder(QLabel& label)
{
    const Gxdataspace::TBasicInvoice* document = GetDocument();
    if (document == nullptr)
        return;
    label.setText(
        ToQString(Clientcommons::RelatedOrderInfoText(Store(), document->InvoiceData<"order_id">().GetValue(),
                                                      document->InvoiceData<"scope">().GetValue())
                      .caption));
}

// Runs the last steps on the document before it is stored: first the refusal, then the payment
// adjustment. In that order a refused save leaves the payments untouched.
bool TInvoiceBaseWnd::ReadyToStore()
{
    if (const Gxdataspace::TBasicInvoice* document = GetDocument();
        document != nullptr && TEditedInvoice(*document).RepeatsPaymentReceiptNumber()) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr("INVOICESLISTWND", "ErrorSlipDuplication"));
        return false;
    }
    // A stored invoice's automatic payment follows its gross.
    if (Gxdataspace::TBasicInvoice* document = GetDocument(); document != nullptr && document->GetId() != 0)
        MoveAutoPaymentWithGross(*document, FStoredAmountDue, FPaymentsChanged, Settings());
    return true;
}

bool TInvoiceBaseWnd::SaveObject(bool closing)
{
    if (!TDocumentEditorBase::SaveObject(closing))
        return false;
    // Reached only after a successful save, so the next save compares with what is now stored.
    // After a save from 100.00 to 120.00 the remembered amount is 120.00. A refused or throwing
    // save keeps 100.00, and a retry still sees the whole change.
    RememberStoredAmountDue();
    UpdatePaymentState();
    return true;
}

void TInvoiceBaseWnd::RememberStoredAmountDue()
{
    // FObject may be null or another kind of object. The cast then gives null and a default
    // Currency is remembered.
    const auto* invoice = dynamic_cast<const Gxdataspace::TBasicInvoice*>(FObject);
    FStoredAmountDue = invoice != nullptr ? invoice->GetPaymentsAmountDue() : Velmocommons::Currency();
}

// Shows or hides the payment state from the document as it stands in memory, so payments not saved
// yet count too. It runs after a save, after the payments window and whenever the action states
// are refreshed.
void TInvoiceBaseWnd::UpdatePaymentState()
{
    const Gxdataspace::TBasicInvoice* document = GetDocument();
    const Gxdataspace::TInvoicePaymentsList* payments =
        document != nullptr ? document->GetPayments() : nullptr;
    // A new document shows no state until a payment is entered: its first save registers what the
    // settings ask.
    const bool kept = payments != nullptr && (document->GetId() != 0 || payments->CountNotDeleted() > 0) &&
                      document->GetBasicInvoiceData() != nullptr &&
                      document->GetBasicInvoiceData()->Prop<"store_payment_information">().GetValue() &&
                      Gxdataspace::DocumentTypeHasPayments(document->Header<"document_type">().GetValue());
    FPaymentState->setVisible(kept);
    // The text is worked out only for a visible label, because payments may be null otherwise. For
    // an invoice of 100.00 with 40.00 paid, PaymentStateOf receives those two amounts.
    if (kept)
        FPaymentState->setText(ToQString(
            PaymentStateText(PaymentStateOf(document->GetPaymentsAmountDue(), payments->GetPaidAmount()))));
}

// Adds the follow-ups to the document before the base inserts it, so they go in with the same
// insert. The record of what was added allows exactly that to be taken back.
void TInvoiceBaseWnd::InsertDocument()
{
    Gxdataspace::TBasicInvoice* document = GetDocument();
    if (document == nullptr) {
        TDocumentEditorBase::InsertDocument();
        return;
    }
    // Payments the user recorded himself replace the automatic one.
    const Clientcommons::TAddedFollowUps added =
        Clientcommons::RunSaveFollowUps(*document, Settings(), Store().Connection(), !FPaymentsChanged);
    try {
        TDocumentEditorBase::InsertDocument();
    } catch (...) {
        // Without this, a second attempt after a failed insert would add the follow-ups again on
        // top of the first ones. The bare throw passes the same exception on, so the caller still
        // learns why the insert failed.
        Clientcommons::WithdrawFollowUps(*document, added);
        throw;
    }
}

void TInvoiceBaseWnd::OnShellLoaded()
{
    TDocumentEditorBase::OnShellLoaded();
    FExtras->setText(ToQString(Text("BExtras")));
    FSettlements->setText(ToQString(Text("BSettlements")));
    FPaymentsItem->setText(ToQString(Text("popPayments")));
    FSettlementsItem->setText(ToQString(Text("popSettlements")));
}

// Answers true at once when the kind has no paper of its own, that is when FKindPaper is empty.
// Otherwise the current printer's sheet is checked at each call, so a printer changed while the
// window is open is taken into account.
bool TInvoiceBaseWnd::PaperFits() const
{
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    return !FKindPaper || Docoutput::CheckPaperSize(*FKindPaper, sheets, [](const std::string& error) {
        Velmocommons::ErrorMsg(error);
    });
}

// Sets up the layout script completely and calls Make() last, since that call writes the markup.
// The copies come through the virtual PrintCopyHeaders() and PrintCopyCount(), so a kind that
// overrides them changes the printout without replacing this method.
void TInvoiceBaseWnd::BuildPrintout(std::vector<std::string>& markup)
{
    const Gxdataspace::TBasicInvoice* document = GetDocument();
    if (document == nullptr)
        return;
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    Docoutput::TInvoiceScript script(sheets, Docoutput::InvoicePrintOptions(Settings()));
    script.SetDocument(*document);
    script.SetPrintMode(PrintCopyHeaders());
    script.SetCopyCount(PrintCopyCount());
    script.SetTemplate(Settings().InvoiceTemplate());
    script.Make(markup);
}

int TInvoiceBaseWnd::PrintCopyHeaders() const
{
    return FAdvancedInvoiceWnd->GetCopyHeaders();
}

int TInvoiceBaseWnd::PrintCopyCount() const
{
    return FAdvancedInvoiceWnd->GetCopyCount();
}

void TInvoiceBaseWnd::PreviewDocument(bool saveFirst, bool switchToEdit)
{
    // The paper is checked before the base is called, because the base may save the document
    // first. A sheet that is too small therefore stops the command with nothing stored.
    if (PaperFits())
        TDocumentEditorBase::PreviewDocument(saveFirst, switchToEdit);
}

bool TInvoiceBaseWnd::SaveObjectFirst()
{
    // The order of the operands matters: when the paper does not fit, the save on the right is not
    // run.
    return PaperFits() && TDocumentEditorBase::SaveObjectFirst();
}

// Prints the invoice first and the attached slips after it, each as its own print job through the
// base. When the invoice does not print, no slip is tried.
bool TInvoiceBaseWnd::Print(const std::vector<std::string>& markup)
{
    if (!TDocumentEditorBase::Print(markup)) {
        return false;
    }
    if (const Gxdataspace::TBasicInvoice* document = GetDocument()) {
        const Docoutput::TCurrentPrinterSheetSizeSource sheets;
        // A document that fails to print shows its error; the ones after it are not printed either.
        const Docoutput::TRemittancePlacement transfers = Docoutput::RemittancePlacement(Settings());
        for (const std::vector<std::string>& slip : Docoutput::AttachedSlipsPrintouts(
                 *document, sheets, Docoutput::InvoicePrintOptions(Settings()).GuiLanguage,
                 Settings().InvoiceTemplate(), transfers)) {
            if (!TDocumentEditorBase::Print(slip)) {
                break;
            }
        }
    }
    // The result speaks for the invoice alone. It is true even when a slip stopped the loop,
    // because the invoice has been printed by then.
    return true;
}

std::optional<std::string> TInvoiceBaseWnd::WritePdf(const std::vector<std::string>& markup, bool asGraphics)
{
    // The number is the saved one: the save before the printout may have given it.
    if (const Gxdataspace::TBasicInvoice* document = GetDocument())
        FPdfFileName = TEditedInvoice(*document).PdfFileName();
    return TDocumentEditorBase::WritePdf(markup, asGraphics);
}

// Repeats the question until the user answers Yes or No, or until the seller data entered through
// the third button are complete. Complete data count as a Yes and are not asked about again.
bool TInvoiceBaseWnd::ConfirmMissingSeller()
{
    const std::string open = EditCompanySeller ? Text("BSellerData") : std::string();
    for (;;) {
        switch (Velmocommons::AskOrOpen(Text("SellerBlanksPrompt"), open)) {
        case Velmocommons::TAskOrOpenAnswer::Yes:
            return true;
        case Velmocommons::TAskOrOpenAnswer::No:
            return false;
        case Velmocommons::TAskOrOpenAnswer::Open:
            // This leaves only the switch. The code below it then opens the seller data and
            // decides whether to ask again.
            break;
        }
        Gxdataspace::TBasicInvoice* document = GetDocument();
        // A cancelled edit returns to the question, so closing the seller data is taken neither as
        // a Yes nor as a No.
        if (document == nullptr || !EditCompanySeller())
            continue;
        TakeCompanySeller(*document);
        // The flags are read again after the data were copied into the invoice. If the company's
        // data still have gaps, the question comes back.
        if (!LacksSellerData(document->GetMissingDataFlags()))
            return true;
    }
}

void TInvoiceBaseWnd::TakeCompanySeller(Gxdataspace::TBasicInvoice& document)
{
    // Only the invoice in memory changes here; it is stored by the save that follows. The issuer
    // block is refreshed so that it shows the seller now in the document, and a window without one
    // skips that.
    Clientcommons::FillDocumentSeller(document, Settings(), Clientcommons::CompanyCountryRule());
    if (FIssuerFrame != nullptr)
        FIssuerFrame->UpdateIssuerText();
}

// Handles the checks an invoice asks in its own way and passes the rest to the base. A
// missing-seller check also goes to the base when OffersCompanySeller() says the seller is not the
// company's to fill in.
bool TInvoiceBaseWnd::AskCheck(const Clientcommons::TDocumentCheck& check)
{
    using Velmocommons::IDYES;
    using Velmocommons::MB_ICONWARNING;
    using Velmocommons::MB_YESNO;
    if (check == Clientcommons::Resolved(InvoiceCheck::SellerBlanks, false) && OffersCompanySeller())
        return ConfirmMissingSeller();
    if (check == Clientcommons::Resolved(Clientdocuments::MissingExemptionBasis, false))
        return AskExemptionBasis();
    if (check == SplitPaymentOffer) {
        const bool yes = Velmocommons::ConfirmMsg(Text(check.promptKey));
        // A Yes does more than confirm: it switches split payment on in the document, so the
        // invoice is stored with it. A No leaves the document unchanged.
        if (Gxdataspace::TBasicInvoice* document = GetDocument(); yes && document != nullptr)
            document->InvoiceData<"split_payment">().SetValue(true);
        return yes;
    }
    if (check == InvoiceCheck::SimplifiedCurrency || check == InvoiceCheck::SimplifiedValue)
        return Velmocommons::ConfirmMsg(Text(check.promptKey));
    if (check == InvoiceCheck::ParityRate) {
        const Gxdataspace::TBasicInvoice* document = GetDocument();
        const std::uint32_t foreign =
            Clientdictionaries::ForeignCurrencyId(Clientdictionaries::CurrencyChoiceOf(*document));
        // No is the default: Enter stores no document at a rate nobody gave.
        return Velmocommons::AskOrOpen(
                   Velmocommons::GTL_LngStr(ShellSection(), check.promptKey,
                                            CurrencyCodeOf(foreign, Gxdataspace::Currencies())),
                   "") == Velmocommons::TAskOrOpenAnswer::Yes;
    }
    if (check == InvoiceCheck::FixedTaxRate) {
        const Gxdataspace::TBasicInvoice* document = GetDocument();
        const std::string rate = Velmocommons::VatRateToText(document->GetDocumentVatRate(), false, true);
        return Velmocommons::MsgBox(Velmocommons::GTL_LngStr(ShellSection(), check.promptKey, rate),
                                    MB_YESNO | MB_ICONWARNING) == IDYES;
    }
    return TDocumentEditorBase::AskCheck(check);
}

// Asks for the basis with the document's present one given to the dialog. A cancelled dialog gives
// an empty result, and the document then keeps what it had.
bool TInvoiceBaseWnd::AskExemptionBasis()
{
    Gxdataspace::TBasicInvoice* document = GetDocument();
    if (document == nullptr)
        return false;
    TExemptionBasisWnd dialog(this);
    const std::optional<Clientdocuments::TExemptionBasis> basis =
        dialog.Ask(Text(Clientdocuments::MissingExemptionBasis.promptKey), Clientdocuments::ExemptionBasisFactsOf(*document).basis);
    if (basis)
        Clientdocuments::ApplyExemptionBasis(*basis, *document);
    return basis.has_value();
}

Gxdataspace::TBasicInvoice* TInvoiceBaseWnd::GetDocument() const
{
    return DocumentAs<Gxdataspace::TBasicInvoice>();
}

// The base's caption serves while there is no invoice to describe.
std::string TInvoiceBaseWnd::Caption() const
{
    const Gxdataspace::TBasicInvoice* document = GetDocument();
    return document != nullptr ? InvoiceCaption(TEditedInvoice(*document).CaptionFacts())
                               : TDocumentEditorBase::Caption();
}

void TInvoiceBaseWnd::MakeDuplicateOf(std::uint32_t kind, std::uint32_t id)
{
    Gxdataspace::TBasicInvoice* document = GetDocument();
    const unsigned objectType = Gxdataspace::DocumentTypeToObjectType(kind);
    // Compares object types, not document kinds, so two kinds that share an object type can be
    // copied into each other. Testing before the load also spares a server call for a kind that
    // cannot be copied.
    if (document == nullptr || objectType != document->GetTypeId())
        return;
    Velmocommons::TWaitCursor wait;
    const std::unique_ptr<Gxdataspace::TBasicInvoice> source = LoadStoredInvoice(kind, id);
    if (source == nullptr)
        return;
    // The source is a separate object that lives only in this method. The edited document stays
    // the same object, so pointers to it remain valid.
    document->MakeDuplicate(*source);
    // Passing false marks this as a refresh, which keeps the chosen copy headers and count.
    ObjectToControls(false);
}

// Creates an empty object of the kind's type, gives it the id and fills it from the server. The id
// has to be set before the load, which is told which record to read only through the object.
std::unique_ptr<Gxdataspace::TBasicInvoice> TInvoiceBaseWnd::LoadStoredInvoice(std::uint32_t kind,
                                                                               std::uint32_t id)
{
    std::unique_ptr<Datacore::TBasicDataObject> stored =
        Datacore::CreateDataObject(Gxdataspace::DocumentTypeToObjectType(kind), false);
    auto* invoice = dynamic_cast<Gxdataspace::TBasicInvoice*>(stored.get());
    if (invoice == nullptr)
        return nullptr;
    // Ownership moves from the base-typed pointer to the invoice-typed one. It is released only
    // after the cast succeeded, so an object that is no invoice is still deleted by the first
    // pointer.
    stored.release();
    std::unique_ptr<Gxdataspace::TBasicInvoice> loaded(invoice);
    loaded->SetId(id);
    Store().Load(*loaded, Clientcommons::TLoadMode::Read);
    return loaded;
}

void TInvoiceBaseWnd::PickDuplicateSource(std::uint32_t kindFilter)
{
    if (!PickStoredDocument)
        return;
    if (const std::optional<TStoredDocument> picked = PickStoredDocument(kindFilter))
        MakeDuplicateOf(picked->kind, picked->id);
}

void TInvoiceBaseWnd::ForgetMissingStockDocument()
{
    Gxdataspace::TBasicInvoice* document = GetDocument();
    if (document == nullptr)
        return;
    auto& parentId = document->InvoiceData<"inventory_parent_id">();
    auto& parentType = document->InvoiceData<"inventory_parent_type">();
    // A link needs both an id and a type. When either is 0 there is nothing to look up, and the
    // server is not asked.
    if (parentId.GetValue() == 0 || parentType.GetValue() == 0)
        return;
    if (Store().Exists(Gxdataspace::DocumentTypeToObjectType(parentType.GetValue()), parentId.GetValue()))
        return;
    // Both halves are cleared together, so no type is left behind without its id. The change
    // reaches the server with the next save.
    parentId.SetValue(0);
    parentType.SetValue(0);
}

bool TInvoiceBaseWnd::EscapeStaysInWindow() const
{
    const QWidget* focus = QApplication::focusWidget();
    // isAncestorOf() is true for widgets inside the grid, such as a cell's editor, and false for
    // the grid frame itself. Focus in another window does not count either.
    return FItemsGrid != nullptr && focus != nullptr && FItemsGrid->isAncestorOf(focus);
}

// Brings the buttons and the form in line with the document's present state. The payments widgets
// are set apart from the typed flag, so they stay usable on an invoice that can no longer be
// edited.
void TInvoiceBaseWnd::UpdateActionStates()
{
    const Gxdataspace::TBasicInvoice* document = GetDocument();
    // A sealed invoice is shown, printed, paid and worked with KSeF, never typed into.
    const bool sealed = document != nullptr && TEditedInvoice(*document).IsSealedByKsefStatus();
    // A missing object counts as editable, so the window is not locked before it has a document.
    const bool typed = (FObject == nullptr || !FObject->IsReadOnly()) && !sealed;
    SaveButton().setEnabled(typed);
    SetFormEnabled(typed);
    UpdateKsefActions();
    const TPaymentsEntry entry = document != nullptr
                                     ? PaymentsEntryOfKind(document->Header<"document_type">().GetValue())
                                     : TPaymentsEntry::None;
    // At most one of the two commands is visible: ExtrasButton shows the plain button,
    // SettlementsMenu shows the menu button, and None or a missing document hides both.
    FExtras->setVisible(entry == TPaymentsEntry::ExtrasButton);
    FSettlements->setVisible(entry == TPaymentsEntry::SettlementsMenu);
    UpdatePaymentState();
}

void TInvoiceBaseWnd::ShowPayments()
{
    Gxdataspace::TBasicInvoice* document = GetDocument();
    if (document == nullptr || !ShowPaymentsWindow ||
        !Gxdataspace::DocumentTypeHasPayments(document->Header<"document_type">().GetValue()))
        return;
    // The flag is only ever raised here. Opening the window a second time and changing nothing
    // does not undo an earlier change.
    if (ShowPaymentsWindow(*document, *this))
        FPaymentsChanged = true;
    UpdatePaymentState();
}

void TInvoiceBaseWnd::ShowSettlements()
{
    Gxdataspace::TBasicInvoice* document = GetDocument();
    if (document == nullptr || document->GetSettlements() == nullptr || !ShowSettlementsWindow ||
        !Gxdataspace::DocumentTypeHasKsefFooter(document->Header<"document_type">().GetValue()))
        return;
    // The answer is not used: the list is edited in place, and a cancelled window leaves it as it
    // was.
    ShowSettlementsWindow(*document->GetSettlements(), *this);
}

void TInvoiceBaseWnd::ShowOrderMetrics()
{
    Gxdataspace::TBasicInvoice* document = GetDocument();
    if (document != nullptr && document->GetBasicInvoiceData() != nullptr && ShowOrderMetricsWindow)
        ShowOrderMetricsWindow(*document, *this);
}

// Turns both kinds of failed save into false. A thrown error is shown here, while a plain false
// from SaveObject() is passed on with no further message.
bool TInvoiceBaseWnd::SaveQuietly()
{
    try {
        if (!SaveObject(false))
            return false;
    } catch (const std::exception& error) {
        Velmocommons::ErrorMsg(error.what());
        return false;
    }
    return true;
}

bool TInvoiceBaseWnd::SaveForNewPaymentDocument(bool paymentsChanged)
{
    // Set before the save, because InsertDocument() reads it to decide on the automatic payment.
    // The OR keeps a change recorded earlier: true stays true even when false is passed in.
    FPaymentsChanged = FPaymentsChanged || paymentsChanged;
    return SaveQuietly();
}

bool TInvoiceBaseWnd::SaveForPaymentDocumentEdit()
{
    return SaveQuietly();
}

bool TInvoiceBaseWnd::ValidateForPaymentDocument()
{
    return ValidateInput(false);
}

bool TInvoiceBaseWnd::ShowAdvancedOptions()
{
    Gxdataspace::TBasicInvoice* document = GetDocument();
    if (document == nullptr)
        return false;
    // What the user has typed goes into the document first, so the options window and the snapshot
    // below start from the current values. These values stay in the document even when the options
    // are cancelled.
    ApplyControls(false);
    FAdvancedInvoiceWnd->SetInvoice(document);
    FAdvancedInvoiceWnd->LoadFromInvoice();
    // Both old values must be taken before ApplyToInvoice(), which writes over them in the same
    // document.
    const Clientdocuments::TAdvancedOptions before = Clientdocuments::AdvancedOptionsOf(*document);
    const int ksefType = document->GetKsefInvoiceType(3);
    if (FAdvancedInvoiceWnd->exec() != QDialog::Accepted)
        return false;
    FAdvancedInvoiceWnd->ApplyToInvoice();
    // The description defaults are applied only when the options moved the invoice to another
    // type. Otherwise the descriptions already in the document are left alone.
    if (document->GetKsefInvoiceType(3) != ksefType)
        Clientcommons::ApplyKsefDescriptionDefaults(*document, Settings());
    // The rows follow last among the document's changes, comparing the snapshot with the options
    // as they now stand. A window without an items grid skips this.
    if (FItemsGrid != nullptr)
        FollowAdvancedOptions(*FItemsGrid, before, Clientdocuments::AdvancedOptionsOf(*document));
    if (FIssuerFrame != nullptr)
        FIssuerFrame->UpdateIssuerText();
    return true;
}

} // namespace Clientsales

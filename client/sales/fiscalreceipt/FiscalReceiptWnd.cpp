/*
 * Edits one fiscal receipt in a window: shows it, takes the typed input back, prints it on the
 * chosen device, stores it and draws an invoice from it. DocumentOpened keeps a typed pointer to
 * the open document, ShowDocument fills the widgets from it and TakeDocument writes them back
 * before a save or a print. Facts gathers the receipt's state and the rule functions answer from
 * it what is enabled, refused or asked. State changes therefore end in UpdateControls, which reads
 * those answers again. A print sets FPrintedUnsaved once the device has succeeded, and a
 * successful save clears it, so a refused save in between is remembered until the receipt is
 * stored or dropped.
 */
#include "client/sales/fiscalreceipt/FiscalReceiptWnd.h"

#include "client/fiscal/core/FiscalHandler.h"
#include "client/fiscal/core/ReceiptPrinting.h"
#include "client/fiscal/windows/FiscalDeviceSelectWindow.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Mnemonics.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/sales/frames/FiscalPaymentModeFrame.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>

#include <exception>

#include "ui_FiscalReceiptWnd.h" // made by uic from FiscalReceiptWnd.ui

namespace Clientsales {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

// The receipt's link to the invoice drawn from it, stored alone.
constexpr std::uint32_t InvoiceLinkColumns[] = {
    Fieldnames::ColumnId<Gxdataspace::TFiscalReceiptData, "invoice_id">(),
    Fieldnames::ColumnId<Gxdataspace::TFiscalReceiptData, "invoice_object_type">()};

// The kinds an invoice is drawn in: VAT, VAT MP, pro forma.
constexpr std::uint32_t VatKind = Protocol::Code(Protocol::TDocumentKind::Vat);
constexpr std::uint32_t VatMpKind = Protocol::Code(Protocol::TDocumentKind::VatMp);
constexpr std::uint32_t ProformaKind = Protocol::Code(Protocol::TDocumentKind::ProForma);

// Fills the first "%s" alone: "Numer: %s" with "000001" gives "Numer: 000001". A text without the
// marker comes back unchanged and the value is left out.
std::string WithArgument(std::string text, const std::string& value)
{
    // The 2 is the length of "%s". The inserted value is not searched again, so a "%s" inside it
    // stays as it is.
    if (const std::size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

// Goes through QString because its toUpper follows Unicode; working on the UTF-8 bytes one by one
// would miss letters such as "ł".
std::string UpperCased(const std::string& text)
{
    return ToStdString(ToQString(text).toUpper());
}

} // namespace

// BuildControls must come before ConnectControls, which dereferences the widgets that setupUi
// creates.
TFiscalReceiptWnd::TFiscalReceiptWnd(Clientcommons::TServerConnection& connection,
                                     Companysettings::TMySettings& settings,
                                     Clientdictionaries::TProductsPickWnd& productsPick,
                                     Companysettings::TFiscalDevice& devices, QWidget* parent)
    : TInvoiceBaseWnd("FiscalReceiptWnd", Protocol::TDocumentKind::FiscalReceipt, connection, settings,
                      parent),
      FDevices(devices), FUi(std::make_unique<Ui::TFiscalReceiptWnd>())
{
    FObjectType = Gxdataspace::TFiscalReceipt::TypeId;
    BuildControls(connection, productsPick);
    ConnectControls();
    Velmocommons::GTL_UpdateMe(*this);
    resize(900, 680);
}

// Defined here, where ui_FiscalReceiptWnd.h is included: the header only declares
// Ui::TFiscalReceiptWnd, and the unique_ptr needs the complete type to delete it.
TFiscalReceiptWnd::~TFiscalReceiptWnd() = default;

void TFiscalReceiptWnd::BuildControls(Clientcommons::TServerConnection& connection,
                                      Clientdictionaries::TProductsPickWnd& pick)
{
    // Must run first, as the pointers inside FUi mean nothing until setupUi has made the widgets.
    FUi->setupUi(&AddFormBody());
    // GBItems is the grid's Qt parent and deletes it, so FProductsGrid is a plain pointer that
    // must not be deleted here.
    FProductsGrid = new Clientdocuments::TProductsGridFrame(connection, pick, Settings(), FUi->GBItems);
    FProductsGrid->setObjectName(QStringLiteral("ProductsGridFrame"));
    FUi->ItemsLayout->addWidget(FProductsGrid);
    // A widget made after setupUi joins the end of the tab order, so the grid is moved to its
    // place behind the invoice button.
    setTabOrder(FUi->BInvoice, FProductsGrid);
    FItemsGrid = FProductsGrid;
    BindStockCommands(*FProductsGrid);
    FInvoiceMenu = new QMenu(FUi->BInvoice);
    FInvoiceMenu->setObjectName(QStringLiteral("InvoiceMenu"));
    // The object name of an action is also the key of its text. The actions start with an empty
    // caption, and OnShellLoaded looks the caption up by that name, so renaming one here means
    // renaming its text key too.
    for (const auto& [name, kind] : {std::pair{"popDrawVAT", VatKind}, std::pair{"popDrawMP", VatMpKind},
                                     std::pair{"popDrawProforma", ProformaKind}}) {
        QAction* item = FInvoiceMenu->addAction(QString());
        item->setObjectName(QString::fromLatin1(name));
        // The kind is captured by value because the handler outlives the loop and its variables.
        connect(item, &QAction::triggered, this,
                [this, kind] { Velmocommons::RunGuarded([this, kind] { DrawInvoice(kind); }); });
    }
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    FUi->WarnImage->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(iconSize));
    const int smallIcon = style()->pixelMetric(QStyle::PM_SmallIconSize);
    FUi->Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(smallIcon));
    // A fiscal receipt is printed on the device only: the printout's commands stay hidden.
    for (const char* name : {"BPreview", "BPrinter", "BPDF"})
        findChild<QWidget*>(QString::fromLatin1(name))->hide();
}

void TFiscalReceiptWnd::ConnectControls()
{
    // ShowDocument ticks this box too, which also emits toggled. A toggle that comes while
    // Loading() holds is ignored, so the state is not recomputed from a half filled window.
    connect(FUi->CBNIP, &QCheckBox::toggled, this, [this] {
        if (!Loading())
            UpdateControls();
    });
    connect(FUi->BInvoice, &QPushButton::clicked, this, [this] { ShowButtonMenu(FUi->BInvoice, FInvoiceMenu); });
    connect(FUi->BFiscalDevice, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { SelectDevice(); }); });
    connect(FUi->BShowImportantNote, &QPushButton::clicked, this, [this] { ShowImportantNote(true); });
    connect(FUi->BHideImportantNote, &QPushButton::clicked, this, [this] { ShowImportantNote(false); });
}

// The menu's captions can be set here because BuildControls has already made its actions.
// UpdateControls copes with there being no document yet.
void TFiscalReceiptWnd::OnShellLoaded()
{
    TInvoiceBaseWnd::OnShellLoaded();
    FUi->PaymentModeFrame->ApplyTexts();
    for (QAction* item : FInvoiceMenu->actions())
        item->setText(ToQString(Text(ToStdString(item->objectName()).c_str())));
    UpdateControls();
}

void TFiscalReceiptWnd::DocumentOpened()
{
    // The window is reused for one receipt after another. Without this reset, a printed receipt
    // dropped unsaved would make the next one ask about printing when it is closed.
    FPrintedUnsaved = false;
    FDocument = DocumentAs<Gxdataspace::TFiscalReceipt>();
}

// Copies the receipt into the widgets; TakeDocument is its counterpart, so a field added to one
// belongs in the other. The first showing also loads the invoice number, while later ones keep
// what is in FInvoiceNumber.
void TFiscalReceiptWnd::ShowDocument(bool firstTime)
{
    if (FDocument == nullptr)
        return;
    Gxdataspace::TFiscalReceipt& receipt = *FDocument;
    if (firstTime)
        ForgetMissingStockDocument();
    const Gxdataspace::TFiscalReceiptData& receiptData = *receipt.GetFiscalReceiptData();
    FUi->PaymentModeFrame->SetPaymentMode(receiptData.Prop<"payment_mode">().GetValue());
    // The box holds the opposite of the stored flag: undefined_recipient false shows it ticked,
    // and TakeDocument negates it back.
    FUi->CBNIP->setChecked(!receipt.Header<"undefined_recipient">().GetValue());
    const Gxdataspace::TCustomer* purchaser = receipt.GetPurchaser();
    FUi->ENIP->setText(ToQString(purchaser != nullptr ? purchaser->Prop<"nip">().GetValue() : std::string()));
    ShowRelatedOrder(*FUi->LOrder);
    FProductsGrid->SetObjectList(receipt.GetRecords());
    FProductsGrid->RefreshItems();
    if (firstTime)
        LoadInvoiceNumber();
}

void TFiscalReceiptWnd::LoadInvoiceNumber()
{
    // Cleared before the checks, so an early return or a failed load leaves it empty instead of
    // keeping the previous receipt's number.
    FInvoiceNumber.clear();
    const Gxdataspace::TFiscalReceiptData& receiptData = *FDocument->GetFiscalReceiptData();
    const std::uint32_t id = receiptData.Prop<"invoice_id">().GetValue();
    // The id has a meaning only together with its object type. A link to another type is not
    // loaded as a regular invoice, and the label then shows "no", although Facts still passes the
    // id on.
    if (id == 0 || receiptData.Prop<"invoice_object_type">().GetValue() != Gxdataspace::TRegularInvoice::TypeId)
        return;
    try {
        Gxdataspace::TRegularInvoice invoice;
        invoice.SetId(id);
        Store().Load(invoice, Clientcommons::TLoadMode::Read);
        FInvoiceNumber = invoice.Header<"serial_no">().GetValue();
    } catch (const std::exception&) {
        // The label then says there is none, as for a receipt without an invoice.
    }
}

// Collects the input of the rule functions. The NIP box is read from the widget and not from the
// document, so a fresh tick counts before it is taken over.
TFiscalReceiptFacts TFiscalReceiptWnd::Facts() const
{
    if (FDocument == nullptr)
        return {};
    const Gxdataspace::TFiscalReceiptData& receiptData = *FDocument->GetFiscalReceiptData();
    // The values are matched by position. The leading ones are flags, so swapping two of them
    // would still compile and quietly change what the rules answer.
    return {receiptData.Prop<"printed">().GetValue(),
            FPrintedUnsaved,
            FObject->IsReadOnly(),
            FUi->CBNIP->isChecked(),
            receiptData.Prop<"invoice_id">().GetValue(),
            receiptData.Prop<"invoice_object_type">().GetValue()};
}

// The key serves twice, as the label's object name and as the key of its text. It must name an
// existing QLabel, because the result of findChild is dereferenced unchecked.
void TFiscalReceiptWnd::SetLabel(const char* key, const std::string& value)
{
    findChild<QLabel*>(QString::fromLatin1(key))->setText(ToQString(WithArgument(Text(key), value)));
}

// Recomputes the window's state from the settings, the document and Facts, without relying on what
// was shown before, so it can be called again at any point.
void TFiscalReceiptWnd::UpdateControls()
{
    const bool noteShown = Settings().FiscalReceiptsNote;
    FUi->ImportantNoteVisible->setVisible(noteShown);
    FUi->ImportantNoteHidden->setVisible(!noteShown);
    UpdateCaption();
    UpdateActionStates();
    for (const char* name : {"BExtras", "BSettlements"})
        findChild<QWidget*>(QString::fromLatin1(name))->hide();
    // The part above works without a document; from here on the receipt is read.
    if (FDocument == nullptr)
        return;
    const Gxdataspace::TFiscalReceiptData& receiptData = *FDocument->GetFiscalReceiptData();
    const Velmocommons::TDateTime issued = FDocument->Header<"date_of_issue">().GetValue();
    // A time of 0.0 counts as not set, and the label then shows the date alone.
    SetLabel("LDateOfIssue", receiptData.Prop<"time">().GetValue() != 0.0
                                 ? Velmocommons::DateTimeToLongText(FDocument->GetIssueDateTime())
                                 : Velmocommons::DateToLongText(issued));
    SetLabel("LSeqNo", ReceiptNumberText(receiptData.Prop<"ordinal_number">().GetValue()));
    const std::string no = UpperCased(Velmocommons::GTL_LngStr("NUMBERS", "No"));
    SetLabel("LPrinted",
             receiptData.Prop<"printed">().GetValue() ? UpperCased(Velmocommons::GTL_LngStr("NUMBERS", "Yes")) : no);
    SetLabel("LInvoice", FInvoiceNumber.empty() ? no : FInvoiceNumber);

    const TFiscalReceiptControls controls = FiscalReceiptControlsOf(Facts());
    FUi->PaymentModeFrame->setEnabled(controls.paymentMode);
    FUi->CBNIP->setEnabled(controls.nipBox);
    FUi->ENIP->setEnabled(controls.nipEdit);
    FUi->BFiscalDevice->setEnabled(controls.device);
    // The rule alone is not enough: without the owner's EditDrawnInvoice there is no window to
    // edit the invoice in, and DrawInvoice would return at once.
    FUi->BInvoice->setEnabled(controls.invoice && EditDrawnInvoice != nullptr);
    findChild<QPushButton*>(QStringLiteral("BPrint"))->setEnabled(controls.print);
    findChild<QPushButton*>(QStringLiteral("BSave"))->setEnabled(controls.save);
    // One button plays both roles: it reads as BCancel or BClose depending on closeCaption, while
    // its object name stays BCancel for lookups.
    auto* close = findChild<QPushButton*>(QStringLiteral("BCancel"));
    // A new caption takes a letter of its own (Zamknij once the receipt is printed).
    if (const QString caption = ToQString(Text(controls.closeCaption ? "BClose" : "BCancel"));
        Velmocommons::WithoutMnemonicMarker(close->text()) != caption) {
        // The comparison leaves out the mnemonic marker. Otherwise a button that has its letter
        // would look changed on each refresh, and the letters would be dealt out again.
        close->setText(caption);
        Velmocommons::GiveMnemonics(*this);
    }
    // "Zamknij" answers Return when it has the focus.
    close->setAutoDefault(controls.closeCaption);
}

// Once the button reads as closing, the base is not asked and Esc is free to close the window;
// before that the base decides.
bool TFiscalReceiptWnd::EscapeStaysInWindow() const
{
    return !FiscalReceiptControlsOf(Facts()).closeCaption && TInvoiceBaseWnd::EscapeStaysInWindow();
}

// The choice is kept in the settings, and UpdateControls reads it back from there to swap the two
// panels.
void TFiscalReceiptWnd::ShowImportantNote(bool shown)
{
    Settings().FiscalReceiptsNote = shown;
    UpdateControls();
}

// PrintDocument looks up the active handler in the same FDevices when it prints, so nothing has to
// be handed over from here.
void TFiscalReceiptWnd::SelectDevice()
{
    Clientfiscal::TFiscalDeviceSelectWindow window(FDevices, this);
    window.Execute();
}

bool TFiscalReceiptWnd::TakeDocument(bool validate)
{
    if (FDocument == nullptr)
        return false;
    // Tells a plain save from the validation PrintDocument runs first. A receipt about to be
    // printed is still unprinted at that moment, and FPrinting lets the rule know it.
    if (validate && RefusesUnprintedLinkedSave(Facts(), FPrinting)) {
        Velmocommons::ErrorMsg(Text("ErrorInvoiceAssociatedButNotPrinted"));
        return false;
    }
    Gxdataspace::TFiscalReceipt& receipt = *FDocument;
    receipt.GetFiscalReceiptData()->Prop<"payment_mode">().SetValue(FUi->PaymentModeFrame->GetPaymentMode());
    receipt.Header<"undefined_recipient">().SetValue(!FUi->CBNIP->isChecked());
    // A receipt without a purchaser has nowhere to keep the NIP, so the typed text is not taken
    // over.
    if (Gxdataspace::TCustomer* purchaser = receipt.GetPurchaser())
        purchaser->Prop<"nip">().SetValue(ToStdString(FUi->ENIP->text().trimmed()));
    // Comes last, so the fields above are already in the document even when the rows are refused.
    return FProductsGrid->ValidateItems(validate);
}

// Answers false when the input is refused, but lets an exception from the store through.
// PrintDocument relies on that to show the error itself.
bool TFiscalReceiptWnd::SaveObject(bool closing)
{
    Velmocommons::TWaitCursor wait;
    if (!ValidateInput(true))
        return false;
    // An id of 0 means the receipt was never stored: it is inserted, and later saves update it.
    if (FObject->GetId() != 0) {
        Store().Update(*FObject);
    } else {
        FObjectId = Store().Insert(*FObject);
    }
    // Reached only when the store call did not throw, so after a refused save the flag stays set
    // and closing still asks.
    FPrintedUnsaved = false;
    if (!closing)
        StoredByCommand();
    else if (RefreshLists)
        RefreshLists();
    UpdateControls();
    return true;
}

bool TFiscalReceiptWnd::CanCloseOnCancel()
{
    // Stands before the base's question: a "no" keeps the window open without a second box.
    if (AsksBeforeDroppingPrinted(Facts())) {
        if (!Velmocommons::ConfirmMsg(Text("PrintedNotSavedPrompt")))
            return false;
        // The question answered covers what was typed too.
        RememberShownInput();
    }
    return TInvoiceBaseWnd::CanCloseOnCancel();
}

// Confirms, validates, prints and then saves, in that order. Both parameters are ignored, since
// this print saves the receipt itself.
void TFiscalReceiptWnd::PrintDocument(bool /*saveFirst*/, bool /*switchToEdit*/)
{
    // Guards against a second print whatever the state of the button, going by the flag in the
    // document.
    if (FDocument == nullptr || FDocument->GetFiscalReceiptData()->Prop<"printed">().GetValue())
        return;
    if (!Velmocommons::ConfirmMsg(Text("PrintPrompt")))
        return;
    {
        // The rollback puts FPrinting back on each way out of this block, so the save after the
        // print is judged as an ordinary one.
        const QScopedValueRollback printing(FPrinting, true);
        if (!ValidatedForCommand())
            return;
    }
    Clientfiscal::TReceiptPrintResult result;
    {
        // The state is shown again on every way out, a device's exception included.
        struct TRefresh
        {
            TFiscalReceiptWnd& window;
            ~TRefresh() { window.UpdateControls(); }
        } const refresh{*this};
        // Declared after refresh and so destroyed before it: the wait cursor is gone by the time
        // the controls are shown again.
        const Velmocommons::TWaitCursor wait;
        result = Clientfiscal::PrintFiscalReceipt(Clientfiscal::ActiveFiscalHandler(FDevices), *FDocument,
                                                  Store().Sender());
    }
    if (result.outcome != Clientfiscal::TReceiptPrintOutcome::Printed) {
        // Nothing has been saved and FPrintedUnsaved is untouched; the input stays in the window
        // for another attempt.
        Velmocommons::ErrorMsg(result.message);
        return;
    }
    // Set before the save is tried, so an exception from it finds the receipt already marked as
    // printed but not stored.
    FPrintedUnsaved = true;
    // The grid takes the printed state: its rows are no longer edited.
    FProductsGrid->RefreshItems();
    try {
        SaveObject(false);
    } catch (const std::exception& error) {
        // An exception leaves SaveObject before its own UpdateControls, so the new state has to be
        // shown here.
        UpdateControls();
        Velmocommons::ErrorMsg(error.what());
    }
    // What is left to do with a printed receipt is to close it.
    findChild<QPushButton*>(QStringLiteral("BCancel"))->setFocus(Qt::OtherFocusReason);
}

// The invoice is a local object: the owner's window edits it during the call, and afterwards just
// its id and number are taken into the receipt.
void TFiscalReceiptWnd::DrawInvoice(std::uint32_t kind)
{
    if (FDocument == nullptr || !EditDrawnInvoice)
        return;
    switch (DrawInvoiceRefusal(Facts())) {
    case TDrawInvoiceRefusal::AlreadyInvoiced:
        // The command is disabled then.
        return;
    case TDrawInvoiceRefusal::NotPrinted:
        Velmocommons::ErrorMsg(Text("ErrorDrawInvoiceNotPrinted"));
        return;
    case TDrawInvoiceRefusal::None:
        break;
    }
    Gxdataspace::TRegularInvoice invoice;
    invoice.FillFromFiscalReceipts(*FDocument);
    invoice.Header<"document_type">().SetValue(kind);
    invoice.InvoiceData<"store_payment_information">().SetValue(Settings().StorePaymentInformation);
    // With 0 the invoice was not saved: the receipt gets no link and another can be drawn.
    if (EditDrawnInvoice(invoice, *this) == 0)
        return;
    StoreInvoiceLink(invoice);
    if (RefreshInvoiceLists)
        RefreshInvoiceLists();
}

// The link goes into the document first, because UpdateColumns takes the document and the list of
// the two columns to store. The rest of the printed receipt is not part of that list.
void TFiscalReceiptWnd::StoreInvoiceLink(const Gxdataspace::TRegularInvoice& invoice)
{
    Gxdataspace::TFiscalReceiptData& receiptData = *FDocument->GetFiscalReceiptData();
    receiptData.Prop<"invoice_id">().SetValue(invoice.GetId());
    receiptData.Prop<"invoice_object_type">().SetValue(Gxdataspace::TRegularInvoice::TypeId);
    const std::string number = invoice.Header<"serial_no">().GetValue();
    try {
        Store().UpdateColumns(*FDocument, InvoiceLinkColumns);
    } catch (const std::exception& error) {
        // The link stays shown, so that no second invoice is drawn while the first names no receipt.
        FInvoiceNumber = number;
        UpdateControls();
        Velmocommons::ErrorMsg(WithArgument(Text("ErrorInvoiceLinkNotSaved"), number) + "\n" + error.what());
        return;
    }
    FInvoiceNumber = number;
    // Skipped when storing fails, since the catch returns earlier.
    StoredByCommand();
    UpdateControls();
}

void TFiscalReceiptWnd::showEvent(QShowEvent* event)
{
    TInvoiceBaseWnd::showEvent(event);
    FUi->PaymentModeFrame->setFocus();
}

} // namespace Clientsales

/*
 * Ties the dispatched note's form, its goods grid and the commands that draw sale documents to the
 * note held by the base window. ShowDocument hands the note's rows to the grid, and commands copy
 * the controls back into the note before they judge it. Whether a command is allowed is decided by
 * rule functions fed with plain facts; this class gathers the facts, shows the refusals and
 * questions, and then acts. FInvoiced caches the server's answer, so it is refreshed whenever the
 * note, its kind or its sale documents may have changed.
 */
#include "client/warehouse/documents/GoodsDispatchedNoteWnd.h"

#include "client/commons/factories/InvoiceFactory.h"
#include "client/commons/requests/ServerChecks.h"
#include "client/dictionaries/currencies/CurrencySelectWnd.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/objectwindows/editwindows/WindowDocumentEditor.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/documents/options/CalculationModeChange.h"
#include "client/warehouse/rules/NoteChecks.h"
#include "client/numbering/SerialNoFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/products/Product.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include "ui_GoodsDispatchedNoteWnd.h" // made by uic from GoodsDispatchedNoteWnd.ui

#include <QApplication>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace Clientwarehouse {

TGoodsDispatchedNoteWnd::TGoodsDispatchedNoteWnd(Clientcommons::TServerConnection& connection,
                                                 Companysettings::TMySettings& settings,
                                                 Clientdictionaries::TProductsPickWnd& productsPick,
                                                 Clientdictionaries::TCustomersPickWnd* recipientsPick, QWidget* parent)
    : TInventoryDocumentBaseWnd("GoodsDispatchedNoteWnd", DispatchedNoteKinds, connection, settings, parent),
      FUi(std::make_unique<Ui::TGoodsDispatchedNoteWnd>())
{
    FObjectType = Gxdataspace::TGoodsDispatchedNote::TypeId;
    FUi->setupUi(&AddFormBody());
    BindNoteHeader(*FUi, *FUi->GBNote, *FUi->RecipientFrame, recipientsPick,
                   new Clientdictionaries::TCurrencySelectWnd(this));
    BindAccept(*FUi->BAccept, false);
    FProductsGrid = new Clientdocuments::TProductsGridFrame(connection, productsPick, Settings(), FUi->GBGoods);
    FProductsGrid->setObjectName(QStringLiteral("ProductsGridFrame"));
    FUi->GoodsLayout->addWidget(FProductsGrid);
    // A new purchaser prices the rows by its own price list.
    FUi->RecipientFrame->FOnCustomerChanged = [this](Clientdictionaries::TCustomerFrame&) {
        FProductsGrid->RecipientChanged();
    };
    connect(FUi->BVerifyAvailability, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { VerifyAvailability(); }); });
    // The menu has to exist before OnShellLoaded or ShowControls runs, as both use it without a
    // null check.
    BuildDrawMenu();
    Velmocommons::GTL_UpdateMe(*this);
    resize(1080, 760);
}

void TGoodsDispatchedNoteWnd::BuildDrawMenu()
{
    FDrawInvoiceMenu = new QMenu(FUi->BDrawInvoice);
    FDrawInvoiceMenu->setObjectName(QStringLiteral("DrawInvoiceMenu"));
    // The name given here is also the key under which OnShellLoaded finds the item's text. Each
    // handler keeps its own copy of draw, since this helper is gone by the time of a click.
    const auto item = [this](const char* name, auto draw) {
        QAction* action = FDrawInvoiceMenu->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [draw] { Velmocommons::RunGuarded(draw); });
    };
    using Protocol::TDocumentKind;
    for (const auto& [name, kind] :
         {std::pair{"popDrawVAT", TDocumentKind::Vat}, std::pair{"popDrawMP", TDocumentKind::VatMp},
          std::pair{"popDrawMargin", TDocumentKind::Margin}, std::pair{"popDrawReceipt", TDocumentKind::Receipt}})
        item(name, [this, kind] { DrawInvoice(Protocol::Code(kind)); });
    FDrawInvoiceMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
    item("popDrawFiscalReceipt", [this] { DrawFiscalReceipt(); });
    connect(FUi->BDrawInvoice, &QPushButton::clicked, this,
            [this] { ShowButtonMenu(FUi->BDrawInvoice, FDrawInvoiceMenu); });
}

TGoodsDispatchedNoteWnd::~TGoodsDispatchedNoteWnd()
{
    // The grid is a child widget, deleted only by the QWidget destructor, after the base window's
    // own members are gone. Taking the list away now keeps it from holding rows that no longer
    // exist.
    FProductsGrid->SetObjectList(nullptr);
}

void TGoodsDispatchedNoteWnd::OnShellLoaded()
{
    TInventoryDocumentBaseWnd::OnShellLoaded();
    // Texts are set here by object name; the separator has a name too, but no text to show.
    for (QAction* item : FDrawInvoiceMenu->actions())
        if (!item->isSeparator())
            item->setText(Velmocommons::ToQString(Text(item->objectName().toLatin1().constData())));
}

void TGoodsDispatchedNoteWnd::InitializeDynamicPopup(QWidget* parent)
{
    TInventoryDocumentBaseWnd::InitializeDynamicPopup(parent);
    // The window is reused, so the flag of the previous opening is cleared first. The loop then
    // climbs the whole parent chain, and one sale window anywhere in it is enough, even if the
    // direct opener is another dialog.
    FOpenedFromSaleWindow = false;
    for (const QWidget* opener = parent; opener != nullptr; opener = opener->parentWidget())
        FOpenedFromSaleWindow = FOpenedFromSaleWindow || IsSaleDocumentOpener(opener->objectName().toStdString());
}

void TGoodsDispatchedNoteWnd::UninitializeDynamicPopup()
{
    TInventoryDocumentBaseWnd::UninitializeDynamicPopup();
    FOpenedFromSaleWindow = false;
}

Gxdataspace::TGoodsDispatchedNote* TGoodsDispatchedNoteWnd::Note() const
{
    return DocumentAs<Gxdataspace::TGoodsDispatchedNote>();
}

bool TGoodsDispatchedNoteWnd::FillCorrection(std::uint32_t id)
{
    return FillCorrectionOf(*Note(), id);
}

void TGoodsDispatchedNoteWnd::ShowDocument(bool firstTime)
{
    TInventoryDocumentBaseWnd::ShowDocument(firstTime);
    RefreshInvoiced();
    if (firstTime) {
        const std::optional<Clientcommons::TSessionUser> user = Connection().User();
        // Read only on the first showing of a document and kept until the next one. Without a
        // signed-in user the right is false.
        FInvoicingRight = user.has_value() && user->HasDepartmentAccess(Clientcommons::TDepartment::Invoicing, true);
    }
    FProductsGrid->SetObjectList(Note()->GetNoteRecords());
    FProductsGrid->RefreshItems();
}

bool TGoodsDispatchedNoteWnd::TakeDocument(bool validate)
{
    TInventoryDocumentBaseWnd::TakeDocument(validate);
    FProductsGrid->ValidateItems(false);
    return true;
}

std::vector<Clientcommons::TDocumentCheck> TGoodsDispatchedNoteWnd::DocumentChecks() const
{
    return FailingNoteChecks(NoteCheckFactsOf(*Note()));
}

// Adds the cached flags to the base window's facts without asking the server, so it is cheap
// enough for EscapeStaysInWindow to call too.
TNoteControlFacts TGoodsDispatchedNoteWnd::ControlFacts() const
{
    TNoteControlFacts facts = TInventoryDocumentBaseWnd::ControlFacts();
    facts.invoiced = FInvoiced;
    facts.openedFromSaleWindow = FOpenedFromSaleWindow;
    facts.invoicingRight = FInvoicingRight;
    return facts;
}

void TGoodsDispatchedNoteWnd::ShowControls(const TNoteControls& controls)
{
    FUi->BVerifyAvailability->setEnabled(controls.stockCommandsEnabled);
    FUi->BDrawInvoice->setEnabled(controls.drawInvoiceEnabled);
    // Found by the name set in BuildDrawMenu, and used without a null check, so the two names must
    // change together. The item stays off as long as no DrawSaleDocument handler is set.
    FDrawInvoiceMenu->findChild<QAction*>(QStringLiteral("popDrawFiscalReceipt"))->setEnabled(DrawSaleDocument != nullptr);
}

void TGoodsDispatchedNoteWnd::KindChanged()
{
    // The document type is part of the question put to the server, so an answer for the old kind
    // says nothing about the new one.
    RefreshInvoiced();
}

void TGoodsDispatchedNoteWnd::RefreshInvoiced()
{
    FInvoiced = Clientcommons::CheckDocumentOnServer(Connection(), Note()->Header<"document_type">().GetValue(),
                                                     Note()->GetId());
}

TNoteDrawFacts TGoodsDispatchedNoteWnd::DrawFacts()
{
    // The controls are copied first, because the facts below are read from the note and not from
    // the form.
    ValidateInput(false);
    RefreshInvoiced();
    UpdateControls();
    TNoteDrawFacts facts;
    facts.orderRelated = OrderRelated();
    facts.invoiced = FInvoiced;
    facts.autoNumbering = Settings().SeqNoMode == 2;
    facts.undefinedRecipient = Note()->Header<"undefined_recipient">().GetValue();
    facts.homeCurrency = Note()->Header<"base_currency">().GetValue() == Gxdataspace::TBasicDocument::HomeCurrency;
    const std::vector<const Gxdataspace::TProduct*> products = DictionaryProducts();
    // True for an empty list as well: a note without dictionary products is not held back by this
    // fact. A single product that is not marked fiscal, or has a blank fiscal name, makes it
    // false.
    facts.fiscalProducts = std::ranges::all_of(products, [](const Gxdataspace::TProduct* product) {
        return product->Prop<"fiscal">().GetValue() && !product->Prop<"fiscal_name">().IsBlank();
    });
    // Taken before the command saves the note, so a note that gets its id during the same command
    // still counts as new in the rules and questions.
    facts.newNote = Note()->GetId() == 0;
    facts.grossCalculation = Note()->GetNoteData()->Prop<"calculation_mode">().GetValue() == 2;
    return facts;
}

bool TGoodsDispatchedNoteWnd::Refused(const TNoteDrawRefusal& refusal)
{
    if (!refusal.Refused())
        return false;
    // A refusal may name its own text section; otherwise the window's section is used. The pointer
    // is read at once, so it must not be null.
    const std::string section = *refusal.section != '\0' ? refusal.section : ShellSection();
    Velmocommons::ErrorMsg(refusal.namesNumber
                               ? Velmocommons::GTL_LngStr(section, refusal.key, Note()->Header<"serial_no">().GetValue())
                               : Velmocommons::GTL_LngStr(section, refusal.key));
    return true;
}

// Stops at the first answer other than Yes, so later questions are not asked. With no questions
// the answer is true.
bool TGoodsDispatchedNoteWnd::Confirmed(const std::vector<std::string_view>& questions)
{
    return std::ranges::all_of(questions, [this](std::string_view key) {
        // The key is copied into a string because a string_view need not end with the zero that a
        // C string needs.
        return Velmocommons::MsgBox(Text(std::string(key).c_str()), Velmocommons::MB_YESNO | Velmocommons::MB_ICONQUESTION) ==
               Velmocommons::IDYES;
    });
}

// The steps run from cheap to binding: refusal by the rules, validation, questions, saving, and
// only then the invoice. The || chain stops at the first failure, so the user gets no further
// messages or questions after it. The note is already saved when the invoice is issued and stays
// saved if that is refused.
void TGoodsDispatchedNoteWnd::DrawInvoice(std::uint32_t kind)
{
    if (Note() == nullptr)
        return;
    const TNoteDrawFacts facts = DrawFacts();
    if (Refused(NoteDrawStart(TNoteDraw::Invoice, facts)) || !ValidatedForCommand() ||
        !Confirmed(NoteDrawQuestions(TNoteDraw::Invoice, facts)))
        return;
    // Declared after the questions, so the wait cursor does not show while the user is still
    // answering them.
    Velmocommons::TWaitCursor wait;
    if (!SavedForCommand())
        return;
    // The invoice is stored without a window: the editor is never asked.
    Velmocommons::TWindowDocumentEditor editor(*this, this);
    const Clientcommons::TIssuedInvoice issued =
        Clientcommons::IssueInvoiceFromNote(kind, *Note(), FactoryContext(editor), Connection());
    // A date refusal brings its own message. An id of 0 without one means that no invoice was
    // stored, and neither the success message nor the callback follows.
    if (issued.dateRefusal) {
        Velmocommons::ErrorMsg(*issued.dateRefusal);
    } else if (issued.id != 0) {
        SaleDocumentDrawn(kind, issued.id);
        Velmocommons::NotifyMsg(Text("InvoiceIssuedSuccessfully"));
    }
    UpdateControls();
}

// Differs from DrawInvoice in two ways: a second set of rules runs between validation and the
// questions, and the document is shown in a window, where the user can still give it up.
void TGoodsDispatchedNoteWnd::DrawFiscalReceipt()
{
    if (Note() == nullptr || DrawSaleDocument == nullptr)
        return;
    const TNoteDrawFacts facts = DrawFacts();
    if (Refused(NoteDrawStart(TNoteDraw::FiscalReceipt, facts)) || !ValidatedForCommand() ||
        Refused(NoteDrawAfterChecks(TNoteDraw::FiscalReceipt, facts)) ||
        !Confirmed(NoteDrawQuestions(TNoteDraw::FiscalReceipt, facts)))
        return;
    {
        // The inner block ends the wait cursor before the receipt's window opens.
        Velmocommons::TWaitCursor wait;
        if (!SavedForCommand())
            return;
    }
    const std::uint32_t id = DrawSaleDocument(Gxdataspace::TFiscalReceipt::Kind, {Note()}, *this);
    // 0 means that the receipt was not saved, so nothing is reported.
    if (id != 0)
        SaleDocumentDrawn(Gxdataspace::TFiscalReceipt::Kind, id);
    UpdateControls();
}

void TGoodsDispatchedNoteWnd::SaleDocumentDrawn(std::uint32_t kind, std::uint32_t id)
{
    // The flag is refreshed before the callback, so whoever is told of the document finds this
    // window already up to date. The controls follow in the callers.
    RefreshInvoiced();
    if (SaleDocumentStored)
        SaleDocumentStored(kind, id);
}

// Needs a note with a list of rows. Quantities still in the form are copied first, then the stock
// is fetched, and only then are the rows compared with it; in another order old quantities or old
// stock would be judged.
TAvailability TGoodsDispatchedNoteWnd::CheckAvailability()
{
    Velmocommons::TWaitCursor wait;
    ValidateInput(false);
    Gxdataspace::TGoodsDispatchedNoteRecordsList& rows = *Note()->GetNoteRecords();
    rows.RefreshStockInfo(Store().Sender(), true);
    const int stockRows = rows.CountStockRecords();
    // Without stock rows the comparison is skipped and counts as fitting; AvailabilityOf still
    // gets the count and can tell the two cases apart.
    const bool allFit = stockRows == 0 || rows.CheckStockQuantities(true, false);
    // The check can change quantities in the rows, so the grid is told whatever the result was.
    FProductsGrid->StocksChanged();
    return AvailabilityOf(stockRows, allFit);
}

void TGoodsDispatchedNoteWnd::VerifyAvailability()
{
    if (Note() == nullptr)
        return;
    // The second argument separates this command from acceptance: here a message is shown in any
    // case, as a warning or as plain information.
    const TAvailabilityMessage message = AvailabilityMessageOf(CheckAvailability(), false);
    if (message.notice == TAvailabilityNotice::Warn)
        Velmocommons::WarnMsg(Text(message.key));
    else
        Velmocommons::NotifyMsg(Text(message.key));
}

bool TGoodsDispatchedNoteWnd::CanAccept()
{
    const TAvailabilityMessage message = AvailabilityMessageOf(CheckAvailability(), true);
    // Acceptance goes on silently only when there is nothing to report; any notice is shown as a
    // warning and stops it.
    if (message.notice == TAvailabilityNotice::None)
        return true;
    Velmocommons::WarnMsg(Text(message.key));
    return false;
}

void TGoodsDispatchedNoteWnd::AfterAccepted()
{
    FProductsGrid->StocksChanged();
}

// Gives one entry for each live row, so a product used in two rows appears twice. Deleted rows and
// rows without a product are left out. The pointers come from the rows and are not owned by the
// caller.
std::vector<const Gxdataspace::TProduct*> TGoodsDispatchedNoteWnd::DictionaryProducts() const
{
    std::vector<const Gxdataspace::TProduct*> products;
    if (Note() == nullptr || Note()->GetNoteRecords() == nullptr)
        return products;
    const Gxdataspace::TGoodsDispatchedNoteRecordsList& rows = *Note()->GetNoteRecords();
    for (int index = 0; index < rows.GetItemCount(); ++index) {
        const Gxdataspace::TStockManagingRecordBase* row = rows.GetRecordAt(index);
        if (row != nullptr && !row->IsDeleted() && row->GetProduct() != nullptr)
            products.push_back(row->GetProduct());
    }
    return products;
}

bool TGoodsDispatchedNoteWnd::EscapeStaysInWindow() const
{
    // An accepted note holds nothing to lose: Escape closes it as Anuluj does.
    const QWidget* focus = QApplication::focusWidget();
    // isAncestorOf is false for the grid frame itself, so the focus must be on a widget inside it.
    return focus != nullptr && FProductsGrid->isAncestorOf(focus) && !ControlFacts().accepted;
}

int TGoodsDispatchedNoteWnd::DefaultPrintHeaders() const
{
    return Settings().GDNHeader;
}

bool TGoodsDispatchedNoteWnd::ShowAdvanced()
{
    if (Note() == nullptr)
        return false;
    // Both values are read before the base dialog runs, as it works on the same note and the old
    // ones could not be had afterwards.
    const std::uint32_t currency = Note()->Header<"base_currency">().GetValue();
    const std::uint32_t mode = Note()->GetNoteData()->Prop<"calculation_mode">().GetValue();
    if (!TInventoryDocumentBaseWnd::ShowAdvanced())
        return false;
    const std::uint32_t newMode = Note()->GetNoteData()->Prop<"calculation_mode">().GetValue();
    switch (Clientdocuments::RowsModeChangeOf(mode, newMode)) {
    case Clientdocuments::TRowsModeChange::ApplyToRows:
        Note()->GetNoteRecords()->SetCalcByForAll(newMode);
        FProductsGrid->RefreshItems();
        break;
    case Clientdocuments::TRowsModeChange::RefreshOnly:
        FProductsGrid->RefreshItems();
        break;
    case Clientdocuments::TRowsModeChange::None:
        // The currency is compared only when the rows need nothing for the mode; the other two
        // cases refresh the grid's items anyway.
        if (Note()->Header<"base_currency">().GetValue() != currency)
            FProductsGrid->CurrencyChanged();
        break;
    }
    return true;
}

} // namespace Clientwarehouse

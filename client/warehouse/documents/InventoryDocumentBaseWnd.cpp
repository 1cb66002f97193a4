#include "client/warehouse/documents/InventoryDocumentBaseWnd.h"

#include "client/warehouse/documents/InventoryDocumentAdvancedWnd.h"
#include "client/warehouse/frames/InventoryCorrectedDocumentFrame.h"
#include "client/warehouse/frames/InventoryDocumentsPickWnd.h"

#include "client/commons/datainteraction/DictionaryCopy.h"
#include "client/commons/requests/InventoryRequests.h"
#include "client/commons/requests/RelatedOrderInfo.h"
#include "client/commons/seller/PartyCountryRule.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/editwindows/ActionPanel.h"
#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/sales/frames/documents/IssuerFrame.h"
#include "client/numbering/DocumentDateQuestion.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/printouts/designed/PaperChecks.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "client/warehouse/documents/NotePrintout.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/InventoryDocument.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace Clientwarehouse {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

namespace {

bool Blank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

TInventoryDocumentBaseWnd::TInventoryDocumentBaseWnd(std::string section, TNoteKinds kinds,
                                                     Clientcommons::TServerConnection& connection,
                                                     Clientsettings::TMySettings& settings, QWidget* parent)
    : TObjectBaseWnd(std::move(section), connection, parent), FSettings(settings), FKinds(kinds)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    FBody = new QVBoxLayout;
    layout->addLayout(FBody, 1);
    Velmocommons::TActionPanel actions = Velmocommons::AddActionPanel(*this, *layout);
    BuildOutputButtons(*actions.Buttons, *actions.Panel);
    actions.Buttons->addStretch(1);
    Velmocommons::AddSaveAndCancel(*this, actions, "Zapisz", "Anuluj");
    FSave = actions.Save;
    FCancel = actions.Cancel;
}

void TInventoryDocumentBaseWnd::BuildOutputButtons(QHBoxLayout& buttons, QWidget& panel)
{
    QPushButton* print = Velmocommons::PushButton(&panel, "BPrint", "Drukuj");
    QPushButton* preview = Velmocommons::PushButton(&panel, "BPreview", "Podgląd...");
    QPushButton* printer = Velmocommons::PushButton(&panel, "BPrinter", "Drukarka...");
    auto* pdf = new QToolButton(&panel);
    pdf->setObjectName(QStringLiteral("BPDF"));
    pdf->setText(QStringLiteral("PDF"));
    pdf->setPopupMode(QToolButton::MenuButtonPopup);
    pdf->setMenu(new QMenu(pdf));
    pdf->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    FPdfEntries = std::make_unique<Velmocommons::TPdfMenuEntries>(*pdf->menu(), *this);
    for (QWidget* button : {static_cast<QWidget*>(print), static_cast<QWidget*>(preview),
                            static_cast<QWidget*>(printer), static_cast<QWidget*>(pdf)})
        buttons.addWidget(button);
    FOutputButtons = {print, preview, printer, pdf};
    connect(print, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { PrintDocument(true, false); }); });
    connect(preview, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { PreviewDocument(true, false); }); });
    connect(printer, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { PrinterSetup(); }); });
    connect(pdf, &QToolButton::clicked, this, [pdf] { ShowButtonMenu(pdf, pdf->menu()); });
}

void TInventoryDocumentBaseWnd::RunOutputStep(const std::function<void()>& step)
{
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    if (!Docoutput::CheckInventoryDocumentPaperSize(sheets, [](const std::string& error) { Velmocommons::ErrorMsg(error); }))
        return;
    const QScopedValueRollback strict(FStrictChecks, true);
    step();
}

Gxdataspace::TBasicDocument* TInventoryDocumentBaseWnd::OutputDocument() const
{
    return Document();
}

void TInventoryDocumentBaseWnd::BuildPrintout(std::vector<std::string>& markup)
{
    if (const Gxdataspace::TInventoryDocument* note = Document())
        WriteNotePrintout(*note, FAdvanced->Headers(), FSettings, markup);
}

Clientcommons::TFactoryContext TInventoryDocumentBaseWnd::FactoryContext(Clientcommons::TDocumentEditor& editor) const
{
    return {FSettings, editor, Clientcommons::CompanyCountryRule(), &Gxdataspace::Currencies(), 0};
}

std::string TInventoryDocumentBaseWnd::Text(const char* key) const
{
    return Velmocommons::GTL_LngStr(ShellSection(), key);
}

void TInventoryDocumentBaseWnd::OnShellLoaded()
{
    TObjectBaseWnd::OnShellLoaded();
    FSave->setText(ToQString(Text("BSave")));
    for (QAbstractButton* button : FOutputButtons)
        button->setText(ToQString(Text(button->objectName().toLatin1().constData())));
    FPdfEntries->ShowTexts([this](const char* key) { return Text(key); });
    FCancel->setText(ToQString(Text("BCancel")));
    if (FHeader.type != nullptr) {
        const int index = FHeader.type->currentIndex();
        FHeader.type->clear();
        FHeader.type->addItems(ToQString(Text("CBType")).split(QLatin1Char(';'), Qt::SkipEmptyParts));
        FHeader.type->setCurrentIndex(index);
        FHeader.issuer->ApplyTexts();
    }
}

void TInventoryDocumentBaseWnd::BindHeader(const TNoteHeader& header,
                                           Clientdictionaries::TCurrencySelectWnd* currencies)
{
    FHeader = header;
    FAdvanced = new TInventoryDocumentAdvancedWnd(currencies, this);
    connect(FHeader.advanced, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { ShowAdvanced(); }); });
    FHeader.issueDate->SetEditable(true);
    FHeader.issuer->BEdit->setVisible(false);
    FHeader.issuer->BDefault->setVisible(false);
    FHeader.recipient->SetKind(Clientdictionaries::DocumentPartyKind);
    // The number field made by the window follows the kind in the tab order.
    QWidget::setTabOrder(FHeader.type, FHeader.serialNo);
    QWidget::setTabOrder(FHeader.serialNo, FHeader.issueDate);
    connect(FHeader.type, &QComboBox::activated, this,
            [this](int index) { Velmocommons::RunGuarded([this, index] { KindSelected(index); }); });
    FHeader.issueDate->OnChange = [this](Velmocommons::TTDateFrame&) {
        Velmocommons::RunGuarded([this] { IssueDateChanged(); });
    };
    connect(FHeader.undefinedRecipient, &QCheckBox::toggled, this, &TInventoryDocumentBaseWnd::UndefinedRecipientToggled);
    FHeader.corrected->OnPicked = [this](std::uint32_t id) {
        if (Document() != nullptr)
            CorrectedNotePicked(id);
    };
}

bool TInventoryDocumentBaseWnd::ShowAdvanced()
{
    Gxdataspace::TInventoryDocument* note = Document();
    if (note == nullptr)
        return false;
    FAdvanced->LoadFromNote(*note);
    if (FAdvanced->exec() != QDialog::Accepted)
        return false;
    FAdvanced->ApplyToNote(*note);
    return true;
}

void TInventoryDocumentBaseWnd::ShowHeader(bool firstTime)
{
    Gxdataspace::TInventoryDocument& note = *Document();
    FShowing = true;
    const std::uint32_t kind = note.Header<"document_type">().GetValue();
    if (firstTime) {
        FInitialKind = kind;
        FAdvanced->ResetHeaders(DefaultPrintHeaders());
    }
    FHeader.type->setCurrentIndex(NoteKindIndex(FKinds, kind));
    FHeader.serialNo->SetDocument(&note, 0);
    FHeader.issueDate->SetDate(note.Header<"date_of_issue">().GetValue());
    const Clientcommons::TRelatedOrderInfo order =
        Clientcommons::RelatedOrderInfoText(note.GetInventoryDocumentData()->Prop<"order_id">().GetValue(), 0);
    FOrderRelated = order.orderExists;
    FHeader.order->setText(ToQString(order.caption));
    FHeader.corrected->SetText(ToQString(note.GetInventoryDocumentData()->Prop<"referential_document">().GetValue()));
    FHeader.corrected->SetPick(CorrectedNotesPick, FKinds.note);
    FHeader.issuer->SetDocument(&note);
    FHeader.issuer->ReloadIssuer();
    FHeader.undefinedRecipient->setChecked(note.Header<"undefined_recipient">().GetValue());
    FHeader.recipient->FCustomer = note.GetRecipient();
    FHeader.recipient->FDocument = &note;
    FHeader.recipient->ObjectToControls();
    FShowing = false;
}

void TInventoryDocumentBaseWnd::ApplyHeader()
{
    Gxdataspace::TInventoryDocument& note = *Document();
    note.Header<"document_type">().SetValue(NoteKindAt(FKinds, FHeader.type->currentIndex()));
    note.Header<"serial_no">().SetValue(FHeader.serialNo->GetSerialNo());
    note.Header<"date_of_issue">().SetValue(FHeader.issueDate->GetDate());
    note.GetInventoryDocumentData()->Prop<"referential_document">().SetValue(
        ToStdString(FHeader.corrected->GetText()));
    FHeader.issuer->CommitIssuer();
    FHeader.recipient->ControlsToObject();
    note.Header<"undefined_recipient">().SetValue(FHeader.undefinedRecipient->isChecked());
    // An undefined recipient keeps nothing of the one typed before.
    if (FHeader.undefinedRecipient->isChecked() && note.GetRecipient() != nullptr)
        note.GetRecipient()->ClearValues();
}

TNoteControlFacts TInventoryDocumentBaseWnd::ControlFacts() const
{
    const Gxdataspace::TInventoryDocument& note = *Document();
    TNoteControlFacts facts;
    facts.kinds = FKinds;
    facts.kind = note.Header<"document_type">().GetValue();
    facts.accepted = note.GetInventoryDocumentData()->Prop<"accepted">().GetValue();
    facts.readOnly = note.IsReadOnly();
    facts.undefinedRecipient = FHeader.undefinedRecipient->isChecked();
    return facts;
}

void TInventoryDocumentBaseWnd::UpdateControls()
{
    if (Document() == nullptr)
        return;
    const TNoteControls controls = NoteControlsOf(ControlFacts());
    ShowCaption(controls.captionKey, controls.readOnlyCaption);
    FHeader.recipient->setEnabled(controls.recipientEnabled);
    FHeader.accept->setEnabled(controls.stockCommandsEnabled);
    FHeader.type->setEnabled(controls.stockCommandsEnabled);
    FHeader.correctedLabel->setVisible(controls.correctedDocumentShown);
    FHeader.corrected->setVisible(controls.correctedDocumentShown);
    FHeader.corrected->SetSearchEnabled(controls.stockCommandsEnabled);
    ShowControls(controls);
}

void TInventoryDocumentBaseWnd::KindSelected(int index)
{
    Gxdataspace::TInventoryDocument* note = Document();
    if (note == nullptr)
        return;
    const TNoteKindChange change = NoteKindChange(FKinds, note->Header<"document_type">().GetValue(), index, FInitialKind);
    note->Header<"document_type">().SetValue(change.kind);
    FHeader.serialNo->SetDocument(note, change.numberPreviousKind);
    if (!change.keepCorrectedDocument)
        FHeader.corrected->SetText(QString());
    KindChanged();
    UpdateControls();
}

void TInventoryDocumentBaseWnd::IssueDateChanged()
{
    Gxdataspace::TInventoryDocument* note = Document();
    if (note == nullptr || FShowing)
        return;
    note->Header<"date_of_issue">().SetValue(FHeader.issueDate->GetDate());
    FHeader.serialNo->SetDocument(note, 0);
    FHeader.issueDate->SetDate(note->Header<"date_of_issue">().GetValue());
}

void TInventoryDocumentBaseWnd::UndefinedRecipientToggled(bool checked)
{
    Gxdataspace::TInventoryDocument* note = Document();
    if (note == nullptr || FShowing)
        return;
    note->Header<"undefined_recipient">().SetValue(checked);
    UpdateControls();
}

void TInventoryDocumentBaseWnd::ShowCaption(const char* captionKey, bool readOnly)
{
    std::string caption = Text(captionKey);
    if (readOnly)
        caption = Velmocommons::GTL_LngStr("OBJECTBASEWNDEX", "ReadOnlyCaption", caption);
    setWindowTitle(ToQString(caption));
}

void TInventoryDocumentBaseWnd::SetEditMode(int mode)
{
    TObjectBaseWnd::SetEditMode(mode);
    FStoredOnServer = false;
    FStrictChecks = false;
    // The note loads with its rows, which the store's single-object load leaves out.
    if (FObject != nullptr && mode == 1 && FObjectId != 0)
        FObject->LoadFromServer(FLoadReadOnly ? 0 : 2);
    FSave->setEnabled(FObject != nullptr && !FObject->IsReadOnly());
}

bool TInventoryDocumentBaseWnd::SaveObject(bool closing)
{
    Velmocommons::TWaitCursor wait;
    if (!ValidateInput(true))
        return false;
    if (FObject->GetId() != 0) {
        Store().Update(*FObject);
    } else {
        FObjectId = Store().Insert(*FObject);
        // The controls show what the server stored, such as the number.
        ObjectToControls(false);
        SaveDictionaryCopies();
    }
    if (RefreshLists)
        RefreshLists();
    if (!closing)
        RememberShownInput();
    return true;
}

void TInventoryDocumentBaseWnd::SaveDictionaryCopies()
{
    const Gxdataspace::TInventoryDocument& note = *Document();
    const Gxdataspace::TCustomer* recipient = note.GetRecipient();
    if (FSettings.CustomersAutoSave && !note.Header<"undefined_recipient">().GetValue() && recipient != nullptr &&
        !Blank(recipient->Prop<"name">().GetValue())) {
        using Gxdataspace::TCustomer;
        constexpr unsigned partyColumns[] = {TCustomer::ColumnId<"name">(), TCustomer::ColumnId<"address">(),
                                             TCustomer::ColumnId<"nip">(), TCustomer::ColumnId<"email">()};
        Clientcommons::SaveDictionaryCopy(Store(), *recipient, partyColumns);
    }
    if (!FSettings.ProductsAutoSave)
        return;
    for (const Gxdataspace::TProduct* product : DictionaryProducts())
        if (!Blank(product->Prop<"name">().GetValue()))
            Clientcommons::SaveDictionaryCopy(Store(), *product);
}

bool TInventoryDocumentBaseWnd::ValidateStrictly()
{
    const QScopedValueRollback strict(FStrictChecks, true);
    return ValidateInput(true);
}

bool TInventoryDocumentBaseWnd::SaveForCommand()
{
    {
        const QScopedValueRollback strict(FStrictChecks, true);
        if (!SaveObject(false))
            return false;
    }
    FStoredOnServer = true;
    return true;
}

bool TInventoryDocumentBaseWnd::CanCloseOnOk()
{
    FStrictChecks = false;
    return TObjectBaseWnd::CanCloseOnOk();
}

void TInventoryDocumentBaseWnd::done(int result)
{
    if (result == QDialog::Accepted) {
        TObjectBaseWnd::done(result);
        return;
    }
    try {
        if (!CanCloseOnCancel())
            return;
    } catch (const std::exception& error) {
        Velmocommons::ErrorMsg(error.what());
        return;
    }
    FStrictChecks = false;
    // What reached the server during the showing stays there: the caller refreshes its lists.
    TBaseForm::done(FStoredOnServer || Printed() ? QDialog::Accepted : result);
}

bool TInventoryDocumentBaseWnd::ConfirmMissingData(bool condition, const char* promptKey, const char* warningKey)
{
    if (!condition)
        return true;
    if (FStrictChecks) {
        Velmocommons::ErrorMsg(Text(warningKey));
        return false;
    }
    return Velmocommons::MsgBox(Text(promptKey), Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) ==
           Velmocommons::IDYES;
}

bool TInventoryDocumentBaseWnd::AskNoteChecks(const TNoteCheckFacts& facts)
{
    if (!Companysettingspages::ConfirmDocumentDate(Store().Connection(), *Document()))
        return false;
    for (const TNoteCheck& check : FailingNoteChecks(facts)) {
        switch (check.answer) {
        case TNoteCheckAnswer::Error:
            Velmocommons::ErrorMsg(Text(check.promptKey));
            return false;
        case TNoteCheckAnswer::MissingData:
            if (!ConfirmMissingData(true, check.promptKey, check.warningKey))
                return false;
            break;
        case TNoteCheckAnswer::InvalidVatNumber:
            if (Velmocommons::MsgBox(Text(check.promptKey), Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) !=
                Velmocommons::IDYES)
                return false;
            break;
        }
    }
    return true;
}

void TInventoryDocumentBaseWnd::AcceptDocument(bool stockIn)
{
    Gxdataspace::TInventoryDocument* document = Document();
    if (document == nullptr)
        return;
    if (!ValidateStrictly())
        return;
    if (!CanAccept())
        return;
    const auto yes = [this](const char* key) {
        return Velmocommons::MsgBox(Text(key), Velmocommons::MB_YESNO | Velmocommons::MB_ICONQUESTION) ==
               Velmocommons::IDYES;
    };
    if (document->GetId() == 0 && !yes("SaveOnAcceptPrompt"))
        return;
    if (!yes("AcceptPrompt"))
        return;
    Velmocommons::TWaitCursor wait;
    // A stored note is saved too: the stock moves by the goods the database holds, never by rows
    // edited in the window only.
    if (!SaveForCommand())
        return;
    Clientcommons::SendInventoryOperation(Store().Connection(), *document, {.stockIn = stockIn});
    AfterAccepted();
}

void TInventoryDocumentBaseWnd::keyPressEvent(QKeyEvent* event)
{
    // Esc ends an edit in the goods list, never the window.
    if (event->key() == Qt::Key_Escape && GoodsListFocused()) {
        event->accept();
        return;
    }
    TObjectBaseWnd::keyPressEvent(event);
}

} // namespace Clientwarehouse

/*
 * Edits one reminder or demand: ShowDocument fills the widgets from the document and TakeDocument
 * writes them back. The kind stored in the document's header drives the record columns, the
 * summary, the debt controls and the template, so handlers store a change there first and refresh
 * afterwards. The base window owns the document's course, and this class supplies the reminder's
 * own widgets through its overrides. Several methods use Reminder() unchecked and so need an open
 * document, while those that can run without one test for null.
 */
#include "client/accountingdocs/reminders/ReminderWnd.h"

#include "client/accountingdocs/reminders/AppointedDateFrame.h"
#include "client/accountingdocs/reminders/ReminderRecordsFrame.h"
#include "client/accountingdocs/reminders/ReminderTypeFrame.h"
#include "client/accountingdocs/rules/ReminderRules.h"
#include "client/accountingdocs/vindication/OverdueInvoicesPickWnd.h"
#include "client/accountingdocs/vindication/VindicationPrintouts.h"
#include "client/commons/kinds/ClientKindTable.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/documents/frames/FrameTexts.h"
#include "client/documents/frames/IssuerFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/printouts/templates/DocumentTemplate.h"

#include "ui_ReminderWnd.h" // made by uic from ReminderWnd.ui

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Clientaccountingdocs {

namespace {

using Velmocommons::ToQString;

constexpr const char* Section = "REMINDERWND";
constexpr std::string_view DateModeSection = "REQUESTEDPAYMENTDATEMODEFRAME";
// The date mode combo lists the modes 1 (from issue) and 2 (from reception).
constexpr std::uint32_t FirstDateMode = 1;

std::string Amount(Velmocommons::Currency amount, std::uint32_t currency)
{
    return Gxdataspace::FormatCurrencyAmount(amount, currency, false, 2);
}

} // namespace

TReminderWnd::TReminderWnd(Clientcommons::TServerConnection& connection,
                           Companysettings::TMySettings& settings, TOverdueInvoicesPickWnd& overduePick,
                           Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent)
    : TVindicationDocumentBaseWnd("ReminderWnd", Protocol::TDocumentKind::Reminder, connection, settings,
                                  parent),
      FUi(std::make_unique<Ui::TReminderWnd>())
{
    FObjectType = Gxdataspace::TReminder::TypeId;
    // The generated form comes first, since the frames bound below are its children or are placed
    // into its layouts.
    FUi->setupUi(&AddFormBody());
    Clientnumbering::TSerialNoFrame& number = AddNumberFrame(*FUi->SerialNoLayout, *FUi->GBReminder);
    number.SetShowSearch(false);
    FUi->LSerialNo->setBuddy(&number.Field());
    BindIssueDate(*FUi->IssueDateFrame);
    BindIssuer(*FUi->IssuerFrame);
    BindParty(*FUi->RecipientFrame, customersPick);
    FRecordsFrame = new TReminderRecordsFrame(overduePick, FUi->GBDocuments);
    FUi->RecordsLayout->addWidget(FRecordsFrame);
    BindRecordsFrame(*FRecordsFrame, *FUi->RecipientFrame, overduePick);
    // Must precede the first LoadFromObject, which asks the frame whether a counter of zero may be
    // shown.
    FUi->RequestedPaymentDateFrame->SetZeroAllowed(true);
    // The handlers run guarded because an exception must not escape from a slot into Qt's event
    // loop.
    connect(FUi->BTexts, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { EditTexts("ReminderTextEditorWnd"); }); });
    connect(FUi->BAdvanced, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { ShowAdvancedOptions(); }); });
    // The number frame is added in code, so the form's own tab order cannot contain it. The two
    // calls chain kind, number and date of issue, each one starting where the previous ended.
    setTabOrder(FUi->ReminderTypeFrame, &number.Field());
    setTabOrder(&number.Field(), FUi->IssueDateFrame);
    FUi->ReminderTypeFrame->OnChange = [this](TReminderTypeFrame&) {
        Velmocommons::RunGuarded([this] { KindChosen(); });
    };
    FUi->RequestedPaymentDateFrame->OnChange = [this](TAppointedDateFrame& frame) {
        // Saving comes first because UpdateDebtControls reads the timing from the document and not
        // from the frame. Without it the controls would follow the previous timing.
        frame.SaveToObject();
        UpdateDebtControls();
    };
    Velmocommons::GTL_UpdateMe(*this);
    resize(1000, 760);
}

TReminderWnd::~TReminderWnd() = default;

Gxdataspace::TReminder* TReminderWnd::Reminder() const
{
    return DocumentAs<Gxdataspace::TReminder>();
}

void TReminderWnd::OnShellLoaded()
{
    TVindicationDocumentBaseWnd::OnShellLoaded();
    FUi->ReminderTypeFrame->ApplyTexts();
    FUi->RequestedPaymentDateFrame->ApplyTexts();
    Clientdocuments::FillComboFromList(*FUi->RequestedPaymentDateModeFrame, DateModeSection,
                                   "RequestedPaymentDateModeFrame");
    FRecordsFrame->ApplyTexts();
    // The summary is built from translated text, so it has to be composed again once the texts are
    // loaded.
    UpdateSummary();
}

void TReminderWnd::ShowDocument(bool firstTime)
{
    Gxdataspace::TReminder& reminder = *Reminder();
    const std::uint32_t kind = reminder.Header<"document_type">().GetValue();
    FUi->ReminderTypeFrame->SetType(kind);
    // Remembers the kind the document came with. KindChosen leaves it alone, so switching back and
    // forth is still judged against the starting kind.
    if (firstTime)
        FLoadedKind = kind;
    // The frame keeps a bare pointer, so it must be given the new document's term before it loads.
    FUi->RequestedPaymentDateFrame->SetObject(reminder.GetAppointedDate());
    FUi->RequestedPaymentDateFrame->LoadFromObject();
    const std::uint32_t dateMode =
        reminder.GetReminderData()->Prop<"requested_payment_date_mode">().GetValue();
    // Modes count from 1 and combo entries from 0: mode 2 selects index 1. A stored 0 gives -1,
    // which clears the selection.
    FUi->RequestedPaymentDateModeFrame->setCurrentIndex(static_cast<int>(dateMode) - static_cast<int>(FirstDateMode));
    FRecordsFrame->SetObjectList(reminder.GetRecords());
    FRecordsFrame->RefreshItems();
}

bool TReminderWnd::TakeDocument(bool validate)
{
    Gxdataspace::TReminder& reminder = *Reminder();
    reminder.Header<"document_type">().SetValue(FUi->ReminderTypeFrame->GetType());
    FUi->RequestedPaymentDateFrame->SaveToObject();
    const int dateMode = FUi->RequestedPaymentDateModeFrame->currentIndex();
    // With nothing selected the stored mode stays as it is. Otherwise the offset is added back, so
    // index 1 is saved as mode 2.
    if (dateMode >= 0)
        reminder.GetReminderData()->Prop<"requested_payment_date_mode">().SetValue(
            FirstDateMode + static_cast<std::uint32_t>(dateMode));
    const bool taken = FRecordsFrame->ValidateItems(validate);
    // Empty rows go only on a validating pass; a plain take leaves them for the user to fill in.
    // The result was taken before the removal and is not affected by it.
    if (validate)
        FRecordsFrame->RemoveEmptyRows();
    return taken;
}

void TReminderWnd::UpdateControls()
{
    UpdateSummary();
    UpdateDebtControls();
}

void TReminderWnd::KindChosen()
{
    Gxdataspace::TReminder* reminder = Reminder();
    if (reminder == nullptr)
        return;
    FRecordsFrame->ValidateItems(false);
    // The header still holds the previous kind here, and the rule needs it next to the chosen one.
    // Going from reminder to demand passes 14 and 15, plus the kind first loaded. Writing the
    // header any earlier would make both equal and hide the switch.
    const TReminderKindSwitch change = SwitchReminderKind(reminder->Header<"document_type">().GetValue(),
                                                          FUi->ReminderTypeFrame->GetType(), FLoadedKind);
    reminder->Header<"document_type">().SetValue(change.kind);
    // The number frame gets the document after its new kind is stored, along with the kind the
    // rule names as the previous one for numbering.
    NumberFrame().SetDocument(reminder, change.numberPreviousKind);
    // The number of columns depends on the stored kind, so the grid is refreshed after the header
    // is written.
    FRecordsFrame->RefreshItems();
    if (change.replaceTexts)
        ReplaceTextsWithTemplate(change.kind);
    UpdateControls();
}

// Overwrites both texts of the open document, including anything typed there, so KindChosen calls
// it only when the rule asks for it.
void TReminderWnd::ReplaceTextsWithTemplate(std::uint32_t kind)
{
    const Docoutput::TDocumentTemplate& layout = Clientcommons::KindTemplate(Settings(), static_cast<Protocol::TDocumentKind>(kind));
    Gxdataspace::TVindicationDocumentData& vindication = *Reminder()->GetVindicationData();
    vindication.Prop<"fore_text">().SetValue(TemplateText(layout, Docoutput::diForeText));
    vindication.Prop<"after_text">().SetValue(TemplateText(layout, Docoutput::diAfterText));
}

void TReminderWnd::UpdateSummary()
{
    const Gxdataspace::TReminder* reminder = Reminder();
    // Texts can be applied before any document is open, in which case the summary is just emptied.
    if (reminder == nullptr || reminder->GetRecords() == nullptr) {
        FUi->LSummary->clear();
        return;
    }
    const Gxdataspace::TReminderRecordsList& records = *reminder->GetRecords();
    const std::uint32_t currency = reminder->Header<"base_currency">().GetValue();
    const TReminderSummary summary = ReminderSummary(
        reminder->Header<"document_type">().GetValue(), Amount(records.GetOverdueTotal(), currency),
        Amount(records.GetInterestTotal(), currency), Amount(records.GetClaimTotal(), currency));
    // The number of amounts picks the arguments, not the kind: one amount is passed alone, and
    // otherwise three are read. ReminderSummary must therefore return exactly one or three.
    const Velmocommons::TGTLArgs& args =
        summary.amounts.size() == 1
            ? Velmocommons::GTL_StrArgsA(summary.amounts[0])
            : Velmocommons::GTL_StrArgsA(summary.amounts[0], summary.amounts[1], summary.amounts[2]);
    QString text = ToQString(
        Velmocommons::GTL_LngStr(Section, summary.key, args, static_cast<int>(summary.amounts.size())));
    // A double bar in the translated text marks a line break in the label.
    FUi->LSummary->setText(text.replace(QStringLiteral("||"), QStringLiteral("\n")));
}

void TReminderWnd::UpdateDebtControls()
{
    const Gxdataspace::TReminder* reminder = Reminder();
    if (reminder == nullptr)
        return;
    const Gxdataspace::TAppointedDate* appointed = reminder->GetAppointedDate();
    // A document without a term is treated as having timing 0.
    const TDebtControls controls =
        DebtControls(reminder->Header<"document_type">().GetValue(),
                     appointed != nullptr ? appointed->Prop<"timing">().GetValue() : 0);
    FUi->GBDebt->setVisible(controls.debtShown);
    FUi->RequestedPaymentDateModeFrame->setVisible(controls.dateModeShown);
}

void TReminderWnd::BuildPrintout(std::vector<std::string>& markup)
{
    if (const Gxdataspace::TReminder* reminder = Reminder())
        WriteReminderPrintout(*reminder, Settings(), markup);
}

// Follows the kind now in the document, so after a switch it gives the new kind's template. The
// document must be open.
const Docoutput::TDocumentTemplate& TReminderWnd::TextsTemplate() const
{
    return Clientcommons::KindTemplate(
        Settings(), static_cast<Protocol::TDocumentKind>(Reminder()->Header<"document_type">().GetValue()));
}

void TReminderWnd::SetRecordsRate(double rate)
{
    // Stops at the first index without a visible record. The rate goes into the records alone; the
    // grid is not refreshed here.
    for (int index = 0;
         Gxdataspace::TReminderRecord* record = Reminder()->GetRecords()->GetVisibleItem(index); ++index)
        record->Prop<"interest_rate">().SetValue(rate);
}

void TReminderWnd::showEvent(QShowEvent* event)
{
    TVindicationDocumentBaseWnd::showEvent(event);
    // The window is kept and shown again for other documents, so each showing puts the focus back
    // on the kind, the first step of the tab order.
    FUi->ReminderTypeFrame->setFocus();
}

} // namespace Clientaccountingdocs

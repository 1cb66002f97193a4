#include "client/accountingdocs/vindication/ReminderWnd.h"

#include "client/accountingdocs/rules/ReminderRules.h"
#include "client/accountingdocs/vindicationframes/AppointedDateFrame.h"
#include "client/accountingdocs/vindicationframes/OverdueInvoicesPickWnd.h"
#include "client/accountingdocs/vindicationframes/ReminderRecordsFrame.h"
#include "client/accountingdocs/vindicationframes/ReminderTypeFrame.h"
#include "client/accountingdocs/vindicationlists/VindicationPrintouts.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/sales/frames/SalesTexts.h"
#include "client/sales/frames/documents/IssuerFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/parties/Customer.h"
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
using Velmocommons::ToStdString;

constexpr const char* Section = "REMINDERWND";
constexpr std::string_view DateModeSection = "REQUESTEDPAYMENTDATEMODEFRAME";
// The date mode combo lists the modes 1 (from issue) and 2 (from reception).
constexpr std::uint32_t FirstDateMode = 1;

const Docoutput::TDocumentTemplate& KindTemplate(Clientsettings::TMySettings& settings, std::uint32_t kind)
{
    if (kind == Gxdataspace::KindDemandForPayment)
        return settings.DemandTemplate();
    return settings.ReminderTemplate();
}

std::string Amount(Velmocommons::Currency amount, std::uint32_t currency)
{
    return Gxdataspace::FormatCurrencyAmount(amount, currency, false, 2);
}

} // namespace

TReminderWnd::TReminderWnd(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
                           TOverdueInvoicesPickWnd& overduePick, Clientdictionaries::TCustomersPickWnd* customersPick,
                           QWidget* parent)
    : TVindicationDocumentBaseWnd("ReminderWnd", connection, parent), FUi(std::make_unique<Ui::TReminderWnd>()),
      FSettings(settings)
{
    setObjectName(QStringLiteral("ReminderWnd"));
    FObjectType = Gxdataspace::TReminder::TypeId;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    Body().addWidget(body, 1);
    FSerialNoFrame = new Companysettingspages::TSerialNoFrame(connection, settings, FUi->GBReminder);
    FSerialNoFrame->setObjectName(QStringLiteral("SerialNoFrame"));
    FSerialNoFrame->SetShowSearch(false);
    FUi->SerialNoLayout->addWidget(FSerialNoFrame);
    FUi->LSerialNo->setBuddy(FSerialNoFrame->ESerialNo);
    FRecordsFrame = new TReminderRecordsFrame(overduePick, FUi->GBDocuments);
    FUi->RecordsLayout->addWidget(FRecordsFrame);
    BindRecordsFrame(*FRecordsFrame, *FUi->RecipientFrame, overduePick);
    FUi->IssueDateFrame->SetEditable(true);
    FUi->IssuerFrame->BEdit->setVisible(false);
    FUi->IssuerFrame->BDefault->setVisible(false);
    FUi->RecipientFrame->SetKind(Clientdictionaries::DocumentPartyKind);
    FUi->RecipientFrame->FPickWnd = customersPick;
    FUi->RecipientFrame->SetShowPickButtons(customersPick != nullptr);
    FUi->RequestedPaymentDateFrame->SetZeroAllowed(true);
    connect(FUi->BTexts, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { EditTexts("ReminderTextEditorWnd"); }); });
    connect(FUi->BAdvanced, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { ShowAdvancedOptions(); }); });
    setTabOrder(FUi->ReminderTypeFrame, FSerialNoFrame->ESerialNo);
    setTabOrder(FSerialNoFrame->ESerialNo, FUi->IssueDateFrame);
    FUi->ReminderTypeFrame->OnChange = [this](TReminderTypeFrame&) {
        Velmocommons::RunGuarded([this] { KindChosen(); });
    };
    FUi->IssueDateFrame->OnChange = [this](Velmocommons::TTDateFrame&) {
        Velmocommons::RunGuarded([this] { IssueDateChanged(); });
    };
    FUi->RequestedPaymentDateFrame->OnChange = [this](TAppointedDateFrame& frame) {
        frame.SaveToObject();
        UpdateDebtControls();
    };
    Velmocommons::GTL_UpdateMe(*this);
    resize(1000, 760);
}

TReminderWnd::~TReminderWnd() = default;

void TReminderWnd::OnShellLoaded()
{
    TVindicationDocumentBaseWnd::OnShellLoaded();
    FCaption = ToQString(Text("ReminderWnd"));
    setWindowTitle(FCaption);
    FUi->ReminderTypeFrame->ApplyTexts();
    FUi->IssuerFrame->ApplyTexts();
    FUi->RequestedPaymentDateFrame->ApplyTexts();
    Clientsales::FillComboFromList(*FUi->RequestedPaymentDateModeFrame, DateModeSection,
                                   "RequestedPaymentDateModeFrame");
    FRecordsFrame->ApplyTexts();
    UpdateSummary();
}

void TReminderWnd::ObjectToControls(bool firstTime)
{
    FReminder = dynamic_cast<Gxdataspace::TReminder*>(FObject);
    SetDocument(FReminder);
    if (FReminder == nullptr)
        return;
    FShowing = true;
    const std::uint32_t kind = FReminder->Header<"document_type">().GetValue();
    FUi->ReminderTypeFrame->SetType(kind);
    if (firstTime)
        FLoadedKind = kind;
    FSerialNoFrame->SetDocument(FReminder, 0);
    FUi->IssueDateFrame->SetDate(FReminder->Header<"date_of_issue">().GetValue());
    FUi->IssuerFrame->SetDocument(FReminder);
    FUi->IssuerFrame->ReloadIssuer();
    FUi->RecipientFrame->FCustomer = FReminder->GetRecipient();
    FUi->RecipientFrame->FDocument = FReminder;
    FUi->RecipientFrame->ObjectToControls();
    FUi->RequestedPaymentDateFrame->SetObject(FReminder->GetAppointedDate());
    FUi->RequestedPaymentDateFrame->LoadFromObject();
    const std::uint32_t dateMode = FReminder->GetReminderData()->Prop<"requested_payment_date_mode">().GetValue();
    FUi->RequestedPaymentDateModeFrame->setCurrentIndex(static_cast<int>(dateMode) - static_cast<int>(FirstDateMode));
    FRecordsFrame->SetObjectList(FReminder->GetRecords());
    FRecordsFrame->RefreshItems();
    FShowing = false;
    UpdateSummary();
    UpdateDebtControls();
}

bool TReminderWnd::ApplyControls(bool validate)
{
    if (FReminder == nullptr)
        return false;
    FReminder->Header<"document_type">().SetValue(FUi->ReminderTypeFrame->GetType());
    FReminder->Header<"date_of_issue">().SetValue(FUi->IssueDateFrame->GetDate());
    FReminder->Header<"serial_no">().SetValue(FSerialNoFrame->GetSerialNo());
    FUi->IssuerFrame->CommitIssuer();
    FUi->RecipientFrame->ControlsToObject();
    FUi->RequestedPaymentDateFrame->SaveToObject();
    const int dateMode = FUi->RequestedPaymentDateModeFrame->currentIndex();
    if (dateMode >= 0)
        FReminder->GetReminderData()->Prop<"requested_payment_date_mode">().SetValue(
            FirstDateMode + static_cast<std::uint32_t>(dateMode));
    if (!FRecordsFrame->ValidateItems(validate))
        return false;
    return !validate || ConfirmSaveChecks();
}

void TReminderWnd::KindChosen()
{
    if (FReminder == nullptr)
        return;
    FRecordsFrame->ValidateItems(false);
    const TReminderKindSwitch change = SwitchReminderKind(FReminder->Header<"document_type">().GetValue(),
                                                          FUi->ReminderTypeFrame->GetType(), FLoadedKind);
    FReminder->Header<"document_type">().SetValue(change.kind);
    FSerialNoFrame->SetDocument(FReminder, change.numberPreviousKind);
    FRecordsFrame->RefreshItems();
    if (change.replaceTexts)
        ReplaceTextsWithTemplate(change.kind);
    UpdateSummary();
    UpdateDebtControls();
}

void TReminderWnd::ReplaceTextsWithTemplate(std::uint32_t kind)
{
    const Docoutput::TDocumentTemplate& layout = KindTemplate(FSettings, kind);
    Gxdataspace::TVindicationDocumentData& data = *FReminder->GetVindicationData();
    data.Prop<"fore_text">().SetValue(TemplateText(layout, Docoutput::diForeText));
    data.Prop<"after_text">().SetValue(TemplateText(layout, Docoutput::diAfterText));
}

void TReminderWnd::IssueDateChanged()
{
    if (FReminder == nullptr || FShowing)
        return;
    FReminder->Header<"date_of_issue">().SetValue(FUi->IssueDateFrame->GetDate());
    FSerialNoFrame->SetDocument(FReminder, 0);
    // The delays and the interest run to the date of issue.
    FRecordsFrame->ValidateItems(false);
    FRecordsFrame->UpdateAllItems();
    UpdateSummary();
}

void TReminderWnd::UpdateSummary()
{
    if (FReminder == nullptr || FReminder->GetRecords() == nullptr) {
        FUi->LSummary->clear();
        return;
    }
    const Gxdataspace::TReminderRecordsList& records = *FReminder->GetRecords();
    const std::uint32_t currency = FReminder->Header<"base_currency">().GetValue();
    const TReminderSummary summary = ReminderSummary(
        FReminder->Header<"document_type">().GetValue(), Amount(records.GetOverdueTotal(), currency),
        Amount(records.GetInterestTotal(), currency), Amount(records.GetClaimTotal(), currency));
    const Velmocommons::TGTLArgs& args =
        summary.amounts.size() == 1
            ? Velmocommons::GTL_StrArgsA(summary.amounts[0])
            : Velmocommons::GTL_StrArgsA(summary.amounts[0], summary.amounts[1], summary.amounts[2]);
    QString text = ToQString(
        Velmocommons::GTL_LngStr(Section, summary.key, args, static_cast<int>(summary.amounts.size())));
    FUi->LSummary->setText(text.replace(QStringLiteral("||"), QStringLiteral("\n")));
}

void TReminderWnd::UpdateDebtControls()
{
    if (FReminder == nullptr)
        return;
    const Gxdataspace::TAppointedDate* appointed = FReminder->GetAppointedDate();
    const TDebtControls controls = DebtControls(FReminder->Header<"document_type">().GetValue(),
                                                appointed != nullptr ? appointed->Prop<"timing">().GetValue() : 0);
    FUi->GBDebt->setVisible(controls.debtShown);
    FUi->RequestedPaymentDateModeFrame->setVisible(controls.dateModeShown);
}

void TReminderWnd::BuildPrintout(std::vector<std::string>& markup)
{
    if (FReminder != nullptr)
        WriteReminderPrintout(*FReminder, FSettings, markup);
}

const Docoutput::TDocumentTemplate& TReminderWnd::TextsTemplate() const
{
    return KindTemplate(FSettings, FReminder->Header<"document_type">().GetValue());
}

void TReminderWnd::SetRecordsRate(double rate)
{
    for (int index = 0; Gxdataspace::TReminderRecord* record = FReminder->GetRecords()->GetVisibleItem(index); ++index)
        record->Prop<"interest_rate">().SetValue(rate);
}

void TReminderWnd::showEvent(QShowEvent* event)
{
    TVindicationDocumentBaseWnd::showEvent(event);
    FUi->ReminderTypeFrame->setFocus();
}

} // namespace Clientaccountingdocs

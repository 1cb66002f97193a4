#include "client/sales/corrections/CrtFrame.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/frames/DateFrame.h"
#include "client/sales/frames/documents/DateOfSaleFrame.h"
#include "client/sales/rules/CrtFrameRules.h"
#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/corrections/CrtInvoice.h"

#include "ui_CrtFrame.h" // made by uic from CrtFrame.ui

namespace Clientsales {

namespace {

TCrtFrameFacts CrtFrameFactsOf(const Gxdataspace::TCrtDocument* document, bool searchEnabled,
                               bool showKsefNumber)
{
    TCrtFrameFacts facts;
    facts.searchEnabled = searchEnabled;
    facts.showKsefNumber = showKsefNumber;
    if (document == nullptr || document->GetBasicInvoiceData() == nullptr)
        return facts;
    const auto* correction = dynamic_cast<const Gxdataspace::TCrtInvoice*>(document);
    facts.correctionInvoice = correction != nullptr;
    facts.legacyLayout = correction != nullptr && correction->GetCrtInvoiceData() != nullptr &&
                         correction->CrtData<"legacy_layout">().GetValue();
    facts.exempted = document->InvoiceData<"exempted">().GetValue();
    facts.legacyExemptedDates = document->InvoiceData<"legacy_exempted_dates">().GetValue();
    return facts;
}

} // namespace

TCrtFrame::TCrtFrame(QWidget* parent) : QWidget(parent), FUi(std::make_unique<Ui::TCrtFrame>())
{
    FUi->setupUi(this);
    FUi->IssueDateFrame->SetEditable(true);
    FUi->IssueDateFrame->OnChange = [this](Velmocommons::TTDateFrame&) { IssueDateChanged(); };
    connect(FUi->SBSearch, &QToolButton::clicked, this, &TCrtFrame::SearchClicked);
    UpdateControls();
}

TCrtFrame::~TCrtFrame() = default;

void TCrtFrame::SetShowKsefNumber(bool show)
{
    FShowKsefNumber = show;
    UpdateControls();
}

void TCrtFrame::SetSearchEnabled(bool enabled)
{
    if (enabled == FSearchEnabled)
        return;
    FSearchEnabled = enabled;
    UpdateControls();
}

void TCrtFrame::ApplyTexts()
{
    FUi->DateOfSaleFrame->ApplyTexts();
}

void TCrtFrame::DocumentToControls()
{
    if (FDocument == nullptr || FDocument->GetCrtDocumentData() == nullptr)
        return;
    FUi->ESerialNo->setText(Velmocommons::ToQString(FDocument->Corrected<"ci_serial_no">().GetValue()));
    FUi->IssueDateFrame->SetDate(FDocument->Corrected<"ci_date_of_issue">().GetValue());
    FUi->DateOfSaleFrame->SetDocument(FDocument);
    FUi->DateOfSaleFrame->LoadFromDocument();
    if (FShowKsefNumber)
        FUi->EKsefNo->setText(Velmocommons::ToQString(FDocument->Corrected<"ci_ksef_no">().GetValue()));
    UpdateControls();
}

void TCrtFrame::ControlsToDocument()
{
    if (FDocument == nullptr || FDocument->GetCrtDocumentData() == nullptr)
        return;
    FDocument->Corrected<"ci_serial_no">().SetValue(
        Velmocommons::ToStdString(FUi->ESerialNo->text().trimmed()));
    FDocument->Corrected<"ci_date_of_issue">().SetValue(FUi->IssueDateFrame->GetDate());
    FUi->DateOfSaleFrame->SetDocument(FDocument);
    FUi->DateOfSaleFrame->SaveToDocument();
    if (FShowKsefNumber)
        FDocument->Corrected<"ci_ksef_no">().SetValue(
            Velmocommons::ToStdString(FUi->EKsefNo->text().trimmed()));
}

void TCrtFrame::UpdateControls()
{
    const TCrtFrameControls controls =
        CrtFrameControlsOf(CrtFrameFactsOf(FDocument, FSearchEnabled, FShowKsefNumber));
    FUi->SBSearch->setVisible(controls.searchShown);
    FUi->DateOfSaleFrame->setVisible(controls.dateOfSaleShown);
    FUi->DateOfSaleFrame->setEnabled(controls.dateOfSaleEnabled);
    FUi->LCIKsefNo->setVisible(controls.ksefNoShown);
    FUi->EKsefNo->setVisible(controls.ksefNoShown);
    FUi->EKsefNo->setEnabled(controls.ksefNoEnabled);
}

void TCrtFrame::IssueDateChanged()
{
    if (FDocument == nullptr || FDocument->GetCrtDocumentData() == nullptr ||
        !CrtSaleDateFollowsIssueDate(CrtFrameFactsOf(FDocument, FSearchEnabled, FShowKsefNumber)))
        return;
    const Velmocommons::TDateTime date = FUi->IssueDateFrame->GetDate();
    FUi->DateOfSaleFrame->SetStartDate(date);
    FUi->DateOfSaleFrame->SetEndDate(date);
    FDocument->Corrected<"ci_date_of_sale">().SetValue(date);
    FDocument->Corrected<"ci_date_of_sale_end">().SetValue(date);
}

void TCrtFrame::SearchClicked()
{
    if (!OnCorrectedInvoicePicked || !PickInvoice || FDocument == nullptr ||
        FDocument->GetCrtDocumentData() == nullptr)
        return;
    const std::optional<Clientsales::TStoredDocument> picked =
        PickInvoice(CrtPickKindFilter(FDocument->Corrected<"ci_type">().GetValue()));
    if (picked)
        OnCorrectedInvoicePicked(*picked);
    UpdateControls();
}

} // namespace Clientsales

/*
 * Builds the invoices page and carries its values to and from the company settings. Most plain
 * controls are bound in the constructor, while the languages, the VAT RR rate and fund and the
 * KSeF data go through LoadPage and SavePage, which the base class runs after the bindings. The
 * KSeF descriptions and footer wait in members between load and save: the two edit windows change
 * those members when accepted, and the settings change on save.
 */
#include "client/settings/pages/SettingsPageInvoices.h"

#include "client/commons/seller/TemplateFills.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/languages/DocLanguageFrame.h"
#include "client/sales/frames/documents/CopyHeadersFrame.h"
#include "client/documents/dialogs/KsefAdditionalDescriptionsWnd.h"
#include "client/sales/dialogs/KsefFooterWnd.h"
#include "client/documents/invoicemode/InvoiceModeFrame.h"
#include "client/documents/invoicemode/InvoiceModeInfoWnd.h"
#include "client/settings/rules/SettingsCodes.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace Clientsettings {

// Controls are created before the bindings, which copy many of the control pointers and would
// otherwise keep unset ones. The groups stand on the page in the order of the Group calls.
TSettingsPageInvoices::TSettingsPageInvoices(QWidget* parent) : TSettingsPage("SettingsPageInvoices", parent)
{
    QGroupBox* invoices = Group("GBInvoices");
    auto* form = new QFormLayout(invoices);
    // VAT, VAT MP, VAT RR, margin invoice, receipt, daily sales summary.
    QComboBox* kind = Codes(invoices, "DocumentTypeFrame", {1, 2, 3, 9, 7, 10});
    Row(form, "LDocumentType", kind);
    CopyHeadersFrame = new Clientsales::TCopyHeadersFrame(invoices);
    form->addRow(CopyHeadersFrame);
    QLineEdit* place = Edit(invoices, "EPlace");
    Row(form, "LPlace", place);
    QCheckBox* skipDate = Check(invoices, "CBSkipUnspecificDateOfSale");
    form->addRow(skipDate);
    QCheckBox* mimic = Check(invoices, "CBKsefNumbersMimicRender");
    form->addRow(mimic);
    InvoiceModeFrame = new Clientdocuments::TInvoiceModeFrame(invoices);
    InvoiceModeFrame->SetInfoWindow(new Clientdocuments::TInvoiceModeInfoWnd(this));
    Row(form, "LInvoiceMode", InvoiceModeFrame);
    DocLanguage1Frame = new Velmocommons::TDocLanguageFrame(invoices);
    Row(form, "LDocLanguage1", DocLanguage1Frame);
    CBUseLanguage2 = Check(invoices, "CBUseLanguage2");
    DocLanguage2Frame = new Velmocommons::TDocLanguageFrame(invoices);
    form->addRow(CBUseLanguage2, DocLanguage2Frame);
    BKsefAdditionalDescriptions = Button(invoices, "BKsefAdditionalDescriptions");
    BKsefFooter = Button(invoices, "BKsefFooter");
    auto* ksef = new QHBoxLayout;
    ksef->addWidget(BKsefAdditionalDescriptions);
    ksef->addWidget(BKsefFooter);
    ksef->addStretch(1);
    form->addRow(ksef);
    connect(BKsefAdditionalDescriptions, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { EditKsefDescriptions(); }); });
    connect(BKsefFooter, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { EditKsefFooter(); }); });

    QGroupBox* rr = Group("GBRRInvoices");
    auto* rrForm = new QFormLayout(rr);
    QComboBox* printedBy = Codes(rr, "RRPrintedByFrame", {0, 1});
    Row(rrForm, "LRRPrintedBy", printedBy);
    CBTaxRateRR = Codes(rr, "CBTaxRateRR", {0});
    // Editable so that a rate missing from the list can be typed; LoadPage and SavePage therefore
    // work with the text, not the item code.
    CBTaxRateRR->setEditable(true);
    Row(rrForm, "LTaxRateRR", CBTaxRateRR);
    // One choice stands for two settings, the fund and whether it is compensated, so it is not
    // bound with BindCodes but split in SavePage.
    VatRRFundFrame = Codes(rr, "VatRRFundFrame", {NoFundDeduction, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    Row(rrForm, "LVatRRFund", VatRRFundFrame);
    QCheckBox* approximate = Check(rr, "CBApproximateVatRRFund");
    rrForm->addRow(approximate);

    QGroupBox* margin = Group("GBMarginInvoices");
    auto* marginForm = new QFormLayout(margin);
    QComboBox* procedure = Codes(margin, "MarginProcedureFrame", {0, 1, 2, 3, 4});
    Row(marginForm, "LMarginProcedure", procedure);
    Body().addStretch(1);

    BindCodes(kind, &S::InvoiceType);
    BindText(place, &S::PlaceOfIssue);
    BindCheck(skipDate, &S::SkipUnspecificDateOfSale);
    BindCheck(mimic, &S::KsefNumbersMimicRender);
    // A mode of 0 from the frame leaves the stored mode, so saving cannot overwrite it with 0.
    Bind([this](S& s) { InvoiceModeFrame->SetInvoiceMode(static_cast<std::uint32_t>(s.InvoiceMode)); },
         [this](S& s) {
             if (const std::uint32_t mode = InvoiceModeFrame->GetInvoiceMode(); mode != 0) {
                 s.InvoiceMode = static_cast<std::int32_t>(mode);
             }
         });
    Bind(
        [this](S& s) {
            CopyHeadersFrame->SetCopyHeaders(s.CopyHeaders);
            CopyHeadersFrame->SetCopyCount(static_cast<int>(s.CopyCount));
        },
        [this](S& s) {
            s.CopyHeaders = CopyHeadersFrame->GetCopyHeaders();
            s.CopyCount = static_cast<std::uint32_t>(CopyHeadersFrame->GetCopyCount());
        });
    BindCheck(CBUseLanguage2, &S::UseDocsLanguage2);
    BindCodes(printedBy, &S::RRInvPrintedBy);
    BindCheck(approximate, &S::ApproximateVatRRFund);
    BindCodes(procedure, &S::MarginProcedure);
    // clicked reports the user's clicks and not setChecked; after a load the base class calls
    // UpdateControls itself.
    connect(CBUseLanguage2, &QCheckBox::clicked, this, [this] { UpdateControls(); });
}

void TSettingsPageInvoices::OnShellLoaded()
{
    CopyHeadersFrame->ApplyTexts();
    InvoiceModeFrame->ApplyTexts();
}

void TSettingsPageInvoices::LoadPage(S& settings)
{
    DocLanguage1Frame->Load();
    DocLanguage1Frame->SetSelection(static_cast<int>(settings.DocsLanguage));
    DocLanguage2Frame->Load();
    DocLanguage2Frame->SetSelection(static_cast<int>(settings.DocsLanguage2));
    CBTaxRateRR->setCurrentText(Velmocommons::ToQString(Velmocommons::VatRateToText(settings.TaxRateRR, true, false)));
    SelectCode(VatRRFundFrame, VatRRFundChoice(settings.VatRRFund, settings.CompensateVatRRFund));
    Clientcommons::FillKsefDescriptions(settings.KsefAdditionalDescriptionTemplates(), FKsefDescriptions);
    // A new load replaces the working list, so an edit accepted earlier but not saved is dropped
    // along with its flag.
    FKsefDescriptionsChanged = false;
    FKsefFooter = settings.KsefFooter;
}

void TSettingsPageInvoices::EditKsefDescriptions()
{
    if (FKsefDescriptionsWnd == nullptr)
        FKsefDescriptionsWnd = new Clientdocuments::TKsefAdditionalDescriptionsWnd(this);
    // The window works on a local copy, so cancelling leaves FKsefDescriptions as it was.
    Gxdataspace::TKsefAdditionalDescriptionsList copy;
    copy.AssignAsNew(FKsefDescriptions, false);
    FKsefDescriptionsWnd->SetList(&copy);
    FKsefDescriptionsWnd->SetTemplatesMode(true);
    FKsefDescriptionsWnd->LoadToControls();
    if (FKsefDescriptionsWnd->exec() == QDialog::Accepted) {
        FKsefDescriptions.AssignAsNew(copy, false);
        // Stays set until the next LoadPage; a save does not clear it, so a second save writes the
        // list again.
        FKsefDescriptionsChanged = true;
    }
    // The window is kept for the next call, but copy ends with this function, so the window must
    // not go on pointing at it.
    FKsefDescriptionsWnd->SetList(nullptr);
}

void TSettingsPageInvoices::EditKsefFooter()
{
    if (FKsefFooterWnd == nullptr)
        FKsefFooterWnd = new Clientsales::TKsefFooterWnd(this);
    FKsefFooterWnd->SetFooterText(FKsefFooter);
    FKsefFooterWnd->SetShowDefault(false);
    // Trimming goes through QString, so white space beyond ASCII is removed as well. The result
    // waits in FKsefFooter until SavePage.
    if (FKsefFooterWnd->exec() == QDialog::Accepted)
        FKsefFooter = Velmocommons::ToStdString(Velmocommons::ToQString(FKsefFooterWnd->GetFooterText()).trimmed());
}

void TSettingsPageInvoices::SavePage(S& settings)
{
    // A negative selection is skipped, since the cast to unsigned would turn -1 into 4294967295.
    if (DocLanguage1Frame->Selection() >= 0) {
        settings.DocsLanguage = static_cast<std::uint32_t>(DocLanguage1Frame->Selection());
    }
    if (DocLanguage2Frame->Selection() >= 0) {
        settings.DocsLanguage2 = static_cast<std::uint32_t>(DocLanguage2Frame->Selection());
    }
    // Caught here rather than by the caller so that the fund, descriptions and footer below are
    // still saved. The throw comes before the assignment, which leaves TaxRateRR untouched;
    // exceptions not derived from this type pass through.
    try {
        settings.TaxRateRR =
            Velmocommons::VatRateFromText(Velmocommons::ToStdString(CBTaxRateRR->currentText().trimmed()));
    } catch (const Velmocommons::Exception&) {
        // A rate that is no rate keeps the stored one.
    }
    // VatRRFundOfChoice must stay the inverse of the VatRRFundChoice used in LoadPage, or saving
    // an unchanged page would alter the two settings.
    if (const std::optional<int> choice = ChosenCode(VatRRFundFrame)) {
        const TVatRRFund fund = VatRRFundOfChoice(*choice);
        settings.VatRRFund = fund.Fund;
        settings.CompensateVatRRFund = fund.Compensate;
    }
    if (FKsefDescriptionsChanged)
        Clientcommons::KsefDescriptionsToTemplates(FKsefDescriptions, settings.KsefAdditionalDescriptionTemplates());
    settings.KsefFooter = FKsefFooter;
}

// While disabled, the second frame still has its selection, and SavePage stores it whether or not
// the box is ticked.
void TSettingsPageInvoices::UpdateControls()
{
    DocLanguage2Frame->setEnabled(CBUseLanguage2->isChecked());
}

} // namespace Clientsettings

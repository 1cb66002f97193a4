/*
 * Builds a modal dialog that edits an invoice's advanced options and holds the edits in its
 * controls until the owner applies them. The owner sets the invoice, calls LoadFromInvoice, runs
 * the dialog and calls ApplyToInvoice after OK; accept itself only checks. A user's change passes
 * through Change, which reads the state from the controls, lets the shared option functions
 * compute the next one, shows it and then updates what is enabled. FUpdating marks the time when
 * the code itself sets the controls, so their signals are not taken for user changes.
 */
#include "client/sales/editor/AdvancedInvoiceWnd.h"

#include "client/documents/editor/AdvancedOptionsControls.h"

#include "client/dictionaries/currencies/CurrencyRecalcModeFrame.h"
#include "client/dictionaries/currencies/CurrencyRecalcVisibilityFrame.h"
#include "client/dictionaries/currencies/CurrencySelectWnd.h"
#include "client/dictionaries/currencies/CurrencySelectionFrame.h"
#include "client/dictionaries/products/ProductGroupsAndProceduresWnd.h"
#include "client/dictionaries/seller/TerritorialityFrame.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/languages/DocLanguageFrame.h"
#include "client/documents/invoicemode/InvoiceModeInfoWnd.h"
#include "client/sales/dialogs/KsefFooterWnd.h"
#include "client/documents/frames/ExemptionTitleFrame.h"
#include "client/documents/frames/NamedWidgets.h"
#include "client/sales/frames/documents/CopyHeadersFrame.h"
#include "client/documents/invoicemode/InvoiceModeFrame.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace Clientsales {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

} // namespace

TAdvancedInvoiceWnd::TAdvancedInvoiceWnd(QWidget* parent) : TBaseForm("AdvancedInvoiceWnd", parent)
{
    setObjectName(QStringLiteral("AdvancedInvoiceWnd"));
    // Takes the question mark button off the title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;

    auto* currencies = Clientdocuments::NamedWidget<QGroupBox>(this, "GBCurrencies");
    BuildCurrencies(*currencies);

    auto* document = Clientdocuments::NamedWidget<QGroupBox>(this, "GBDocument");
    LLanguage = Clientdocuments::NamedWidget<QLabel>(document, "LLanguage");
    DocLanguage1Frame = Clientdocuments::NamedWidget<Velmocommons::TDocLanguageFrame>(document, "DocLanguage1Frame");
    CBUseLanguage2 = Clientdocuments::NamedWidget<QCheckBox>(document, "CBUseLanguage2");
    DocLanguage2Frame = Clientdocuments::NamedWidget<Velmocommons::TDocLanguageFrame>(document, "DocLanguage2Frame");
    LPlaceOfIssue = Clientdocuments::NamedWidget<QLabel>(document, "LPlaceOfIssue");
    EPlaceOfIssue = Clientdocuments::NamedWidget<QLineEdit>(document, "EPlaceOfIssue");
    BKsefFooter = Clientdocuments::NamedWidget<QPushButton>(document, "BKsefFooter");
    CopyHeadersFrame = Clientdocuments::NamedWidget<TCopyHeadersFrame>(document, "CopyHeadersFrame");
    CopyHeadersFrame->SetShowCopyCount(true);
    auto* documentGrid = new QGridLayout(document);
    documentGrid->addWidget(LLanguage, 0, 0);
    documentGrid->addWidget(DocLanguage1Frame, 0, 1);
    documentGrid->addWidget(CBUseLanguage2, 1, 0);
    documentGrid->addWidget(DocLanguage2Frame, 1, 1);
    documentGrid->addWidget(CopyHeadersFrame, 2, 0, 1, 2);
    documentGrid->addWidget(LPlaceOfIssue, 3, 0);
    documentGrid->addWidget(EPlaceOfIssue, 3, 1);
    documentGrid->addWidget(BKsefFooter, 4, 0, 1, 2, Qt::AlignLeft);
    documentGrid->setColumnStretch(1, 1);

    auto* vat = Clientdocuments::NamedWidget<QGroupBox>(this, "GBAccountance");
    LVatDate = Clientdocuments::NamedWidget<QLabel>(vat, "LVatDate");
    VatDateFrame = Clientdocuments::NamedWidget<Velmocommons::TTDateFrame>(vat, "VatDateFrame");
    VatDateFrame->SetEditable(true);
    VatDateFrame->SetShowClear(true);
    LInvoiceMode = Clientdocuments::NamedWidget<QLabel>(vat, "LInvoiceMode");
    InvoiceModeFrame = Clientdocuments::NamedWidget<Clientdocuments::TInvoiceModeFrame>(vat, "InvoiceModeFrame");
    // The dialog is the parent of the information window, so Qt deletes them together.
    InvoiceModeFrame->SetInfoWindow(new Clientdocuments::TInvoiceModeInfoWnd(this));
    LTeritoriality = Clientdocuments::NamedWidget<QLabel>(vat, "LTeritoriality");
    TerritorialityFrame = Clientdocuments::NamedWidget<Clientdictionaries::TTerritorialityFrame>(vat, "TerritorialityFrame");
    CBEuTransactionRate = Clientdocuments::NamedWidget<QComboBox>(vat, "CBEuTransactionRate");
    CBExportTransactionRate = Clientdocuments::NamedWidget<QComboBox>(vat, "CBExportTransactionRate");
    const auto box = [vat](const char* name) { return Clientdocuments::NamedWidget<QCheckBox>(vat, name); };
    CBReverseCharge = box("CBReverseCharge");
    CBTaxatedByCustomer = box("CBTaxatedByCustomer");
    CBOss = box("CBOss");
    CBIsg = box("CBIsg");
    CBSplitPayment = box("CBSplitPayment");
    CBSimplified = box("CBSimplified");
    CBExempted = box("CBExempted");
    LExemptionTitle = Clientdocuments::NamedWidget<QLabel>(vat, "LExemptionTitle");
    ExemptionTitleFrame = Clientdocuments::NamedWidget<Clientdocuments::TExemptionTitleFrame>(vat, "ExemptionTitleFrame");
    LExemptionTitleDescription = Clientdocuments::NamedWidget<QLabel>(vat, "LExemptionTitleDescription");
    EExemptionTitleDescription = Clientdocuments::NamedWidget<QLineEdit>(vat, "EExemptionTitleDescription");
    // The limit holds for text set by code as well as for typing and pasting.
    EExemptionTitleDescription->setMaxLength(255);
    CBTp = box("CBTp");
    CBFp = box("CBFp");
    CBExciseRefund = box("CBExciseRefund");
    auto* vatGrid = new QGridLayout(vat);
    // The counter grows only with the last widget of a row, so a label and its field land in the
    // same row. Keep the increment on the last one when adding a field.
    int row = 0;
    vatGrid->addWidget(LVatDate, row, 0);
    vatGrid->addWidget(VatDateFrame, row++, 1, 1, 2);
    vatGrid->addWidget(LInvoiceMode, row, 0);
    vatGrid->addWidget(InvoiceModeFrame, row++, 1, 1, 2);
    vatGrid->addWidget(LTeritoriality, row, 0);
    vatGrid->addWidget(TerritorialityFrame, row, 1);
    // Both rate lists go into the same cell, row and column 2, because they take turns there.
    // Shown together they would cover each other.
    vatGrid->addWidget(CBEuTransactionRate, row, 2);
    vatGrid->addWidget(CBExportTransactionRate, row++, 2);
    for (QCheckBox* option : {CBReverseCharge, CBTaxatedByCustomer, CBOss, CBIsg, CBSplitPayment, CBSimplified,
                              CBExempted})
        vatGrid->addWidget(option, row++, 0, 1, 3);
    vatGrid->addWidget(LExemptionTitle, row, 0);
    vatGrid->addWidget(ExemptionTitleFrame, row++, 1, 1, 2);
    vatGrid->addWidget(LExemptionTitleDescription, row, 0);
    vatGrid->addWidget(EExemptionTitleDescription, row++, 1, 1, 2);
    for (QCheckBox* option : {CBTp, CBFp, CBExciseRefund})
        vatGrid->addWidget(option, row++, 0, 1, 3);
    BProductGroupsAndProcedures = Clientdocuments::NamedWidget<QPushButton>(vat, "BProductGroupsAndProcedures");
    // Push buttons in a dialog are auto-default, so Enter could press this one; switched off,
    // Enter stays with the dialog's default button.
    BProductGroupsAndProcedures->setAutoDefault(false);
    // Created in the VAT group but placed later in the dialog's main layout, which makes the
    // dialog its parent. The note therefore runs below both columns at full width.
    LProductGroupsAndProcedures = Clientdocuments::NamedWidget<QLabel>(vat, "LProductGroupsAndProcedures");
    LProductGroupsAndProcedures->setWordWrap(true);
    vatGrid->addWidget(BProductGroupsAndProcedures, row++, 0, 1, 3, Qt::AlignLeft);
    vatGrid->setColumnStretch(1, 1);
    // Each label's letter reaches its field.
    for (const auto& [label, field] : {std::pair<QLabel*, QWidget*>{LLanguage, DocLanguage1Frame},
                                       {LPlaceOfIssue, EPlaceOfIssue}, {LVatDate, VatDateFrame},
                                       {LInvoiceMode, InvoiceModeFrame}, {LTeritoriality, TerritorialityFrame},
                                       {LExemptionTitle, ExemptionTitleFrame},
                                       {LExemptionTitleDescription, EExemptionTitleDescription}})
        label->setBuddy(field);

    const Clientdocuments::TOkCancelButtons buttons = Clientdocuments::AddOkCancelButtons(*this);
    BOK = buttons.ok;
    BCancel = buttons.cancel;
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(document);
    // Takes up the spare height, so the document group keeps to the top beside the taller VAT
    // column.
    left->addStretch(1);
    columns->addLayout(left, 1);
    columns->addWidget(vat, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(currencies);
    layout->addLayout(columns, 1);
    layout->addWidget(LProductGroupsAndProcedures);
    layout->addWidget(buttons.box);

    // The values are matched by position, not by name, and the order differs from the one on
    // screen. Two check boxes swapped here would still compile and then drive each other's option.
    // The pointers are copied, so every widget has to exist by now.
    FControls = {CurrencySelectionFrame, LCurrencyRecalcMode, CurrencyRecalcModeFrame, CBRenderCurrencyRecalc,
                 CurrencyRecalcVisibilityFrame, LLanguage, DocLanguage1Frame, CBUseLanguage2, DocLanguage2Frame,
                 LInvoiceMode, InvoiceModeFrame, LTeritoriality, TerritorialityFrame, CBEuTransactionRate,
                 CBExportTransactionRate, CBReverseCharge, CBTaxatedByCustomer, CBOss, CBIsg, CBSplitPayment,
                 CBExempted, LExemptionTitle, ExemptionTitleFrame, LExemptionTitleDescription,
                 EExemptionTitleDescription, CBTp, BProductGroupsAndProcedures, LProductGroupsAndProcedures,
                 CBSimplified, CBFp, CBExciseRefund};
    // The callbacks are, in order: the one that runs a user's change, the one that works out the
    // state after a calculation mode is picked, and the one that may stop an option from being
    // switched.
    Clientdocuments::ConnectAdvancedOptions(
        FControls, *this, [this](const auto& event) { Change(event); },
        [this](Clientdocuments::TAdvancedOptions s, std::uint32_t mode) {
            // The window is built before it has an invoice, so the kind is looked up at the time
            // of the pick, with 0 when there is none.
            const std::uint32_t kind = FInvoice != nullptr ? FInvoice->Header<"document_type">().GetValue() : 0;
            return Clientdocuments::InvoiceModePicked(s, kind, mode);
        },
        [this](Clientdocuments::TAdvancedOption option, bool checked) {
            // Options other than Exempted pass at once; only that one goes on to AllowExempting.
            return option != Clientdocuments::TAdvancedOption::Exempted || AllowExempting(checked);
        });
    connect(BKsefFooter, &QPushButton::clicked, this, &TAdvancedInvoiceWnd::EditKsefFooter);
    connect(BProductGroupsAndProcedures, &QPushButton::clicked, this,
            &TAdvancedInvoiceWnd::EditProductGroups);
    // Runs last, when all the widgets to be given texts exist.
    Velmocommons::GTL_UpdateMe(*this);
}

void TAdvancedInvoiceWnd::BuildCurrencies(QWidget& group)
{
    // This frame needs its selection window at construction, so it is created directly and named
    // by hand, unlike its neighbours. The selection window is a child of the dialog, which keeps
    // it alive for the frame's reference.
    CurrencySelectionFrame = new Clientdictionaries::TCurrencySelectionFrame(
        *new Clientdictionaries::TCurrencySelectWnd(this), &group);
    CurrencySelectionFrame->setObjectName(QStringLiteral("CurrencySelectionFrame"));
    LCurrencyRecalcMode = Clientdocuments::NamedWidget<QLabel>(&group, "LCurrencyRecalcMode");
    CurrencyRecalcModeFrame =
        Clientdocuments::NamedWidget<Clientdictionaries::TCurrencyRecalcModeFrame>(&group, "CurrencyRecalcModeFrame");
    CBRenderCurrencyRecalc = Clientdocuments::NamedWidget<QCheckBox>(&group, "CBRenderCurrencyRecalc");
    CurrencyRecalcVisibilityFrame = Clientdocuments::NamedWidget<Clientdictionaries::TCurrencyRecalcVisibilityFrame>(
        &group, "CurrencyRecalcVisibilityFrame");
    auto* grid = new QGridLayout(&group);
    grid->addWidget(CurrencySelectionFrame, 0, 0, 1, 2);
    grid->addWidget(LCurrencyRecalcMode, 1, 0);
    grid->addWidget(CurrencyRecalcModeFrame, 1, 1);
    grid->addWidget(CBRenderCurrencyRecalc, 2, 0);
    grid->addWidget(CurrencyRecalcVisibilityFrame, 2, 1);
    grid->setColumnStretch(1, 1);
}

void TAdvancedInvoiceWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    CurrencySelectionFrame->OnShellLoaded("ADVANCEDINVOICEWND");
    // A wrapped label's height is not part of the dialog's size hint: the note keeps room for its
    // lines at the narrowest width the dialog gives it.
    const QFontMetrics metrics = LProductGroupsAndProcedures->fontMetrics();
    // With an average character of 7 pixels this gives 420 pixels.
    const int noteWidth = 60 * metrics.averageCharWidth();
    LProductGroupsAndProcedures->setMinimumWidth(noteWidth);
    // The height is measured by wrapping the label's present text at that width: three lines of 15
    // pixels ask for about 45. The text has to be set before this point.
    LProductGroupsAndProcedures->setMinimumHeight(
        metrics.boundingRect(QRect(0, 0, noteWidth, 0), Qt::TextWordWrap, LProductGroupsAndProcedures->text())
            .height());
    CurrencyRecalcVisibilityFrame->Rebuild(true);
    Clientdocuments::FillRateLists(FControls, "ADVANCEDINVOICEWND");
    TerritorialityFrame->OnShellLoaded("ADVANCEDINVOICEWND");
    ExemptionTitleFrame->Rebuild(true);
    InvoiceModeFrame->ApplyTexts();
}

// True lets the change go ahead. While the code sets the controls, or without an invoice, nothing
// is asked; the null check must stay before the last operand, which dereferences the invoice.
// FLoaded goes along so that the question can take the state at loading into account.
bool TAdvancedInvoiceWnd::AllowExempting(bool checked) const
{
    return FUpdating || FInvoice == nullptr ||
           Clientdocuments::ExemptingConfirmed(checked, FLoaded, Clientdocuments::AdvancedOptionsFactsOf(*FInvoice));
}

// The event is a function that takes the present state and returns the next. ShowState sets
// widgets whose signals lead back here, and without the guard one change would start another.
// UpdateControls comes after it because it reads the controls again.
template <typename TEvent> void TAdvancedInvoiceWnd::Change(TEvent event)
{
    if (FUpdating)
        return;
    ShowState(event(StateOfControls()));
    UpdateControls();
}

// The controls are the only place that holds the edited state, so each call reads them afresh.
// FLoaded stays as it was at loading and is passed in as the starting point.
Clientdocuments::TAdvancedOptions TAdvancedInvoiceWnd::StateOfControls() const
{
    return Clientdocuments::ReadAdvancedOptions(FControls, FLoaded);
}

// The flag ends as false whatever it was before, so calls must not be nested: an inner one would
// lift the guard while the outer one is still setting controls.
void TAdvancedInvoiceWnd::ShowState(const Clientdocuments::TAdvancedOptions& state)
{
    FUpdating = true;
    Clientdocuments::ShowAdvancedOptions(FControls, state);
    FUpdating = false;
}

// What is enabled depends both on the edited state and on facts of the invoice, so this has to run
// after the controls show their new values. Without an invoice it changes nothing.
void TAdvancedInvoiceWnd::UpdateControls()
{
    if (FInvoice == nullptr)
        return;
    const Clientdocuments::TAdvancedOptionsEnabling e = Clientdocuments::AdvancedOptionsEnablingOf(StateOfControls(), Clientdocuments::AdvancedOptionsFactsOf(*FInvoice));
    CopyHeadersFrame->setEnabled(e.copyHeaders);
    LVatDate->setEnabled(e.vatDate);
    VatDateFrame->setEnabled(e.vatDate);
    Clientdocuments::EnableAdvancedOptions(FControls, e);
    BKsefFooter->setEnabled(e.ksefFooter);
}

// SetInvoice has to come first; with a null invoice the dialog keeps what it shows. Copy headers
// are left alone, as they do not come from the invoice.
void TAdvancedInvoiceWnd::LoadFromInvoice()
{
    if (FInvoice == nullptr)
        return;
    // The language frames are loaded before ShowState, because they are among the controls it
    // sets.
    DocLanguage1Frame->Load();
    DocLanguage2Frame->Load();
    Velmocommons::GTL_UpdateMe(*this);
    CurrencySelectionFrame->SetDocument(FInvoice);
    CurrencySelectionFrame->LoadFromDocument();
    // Stored before anything is shown, since StateOfControls and AllowExempting both work from it
    // and would otherwise use the previous invoice's options.
    FLoaded = Clientdocuments::AdvancedOptionsOf(*FInvoice);
    ShowState(FLoaded);
    VatDateFrame->SetDate(FInvoice->InvoiceData<"vat_date">().GetValue());
    EPlaceOfIssue->setText(ToQString(FInvoice->Header<"place_of_issue">().GetValue()));
    // The footer has no field in this dialog; the text waits in this member until EditKsefFooter
    // changes it or ApplyToInvoice writes it.
    FKsefFooter = FInvoice->InvoiceData<"ksef_footer">().GetValue();
    // Last, because enabling is worked out from the controls filled above.
    UpdateControls();
}

// Values are taken from the controls at the time of the call, so it has to run before the next
// LoadFromInvoice replaces them. The VAT date, place of issue and footer are written separately
// from the shared options.
void TAdvancedInvoiceWnd::ApplyToInvoice()
{
    if (FInvoice == nullptr)
        return;
    // OK checked the rate, so the currency block stores it.
    CurrencySelectionFrame->SaveToDocument();
    FInvoice->InvoiceData<"vat_date">().SetValue(VatDateFrame->GetDate());
    Clientdocuments::ApplyAdvancedOptions(StateOfControls(), *FInvoice);
    // Spaces around the place are dropped: " Kraków " is stored as "Kraków".
    FInvoice->Header<"place_of_issue">().SetValue(ToStdString(EPlaceOfIssue->text().trimmed()));
    FInvoice->InvoiceData<"ksef_footer">().SetValue(FKsefFooter);
}

// These two values go only to the frame, never to the invoice; the owner reads them back through
// GetCopyHeaders and GetCopyCount.
void TAdvancedInvoiceWnd::LoadCopyHeadersDefaults(int mode, int count)
{
    CopyHeadersFrame->SetCopyHeaders(mode);
    CopyHeadersFrame->SetCopyCount(count);
}

int TAdvancedInvoiceWnd::GetCopyHeaders() const
{
    return CopyHeadersFrame->GetCopyHeaders();
}

int TAdvancedInvoiceWnd::GetCopyCount() const
{
    return CopyHeadersFrame->GetCopyCount();
}

// Each early return leaves the dialog open with the entered values, so the user can correct them.
// Nothing is written to the invoice here.
void TAdvancedInvoiceWnd::accept()
{
    // A new refusal needs its own case with a return: a value not listed would drop out of the
    // switch and go on towards closing the dialog.
    switch (
        Clientdocuments::AdvancedOptionsRefusalOf(StateOfControls(), CurrencySelectionFrame->IsRecalcWithoutHomeCurrency())) {
    case Clientdocuments::TAdvancedOptionsRefusal::None:
        break;
    case Clientdocuments::TAdvancedOptionsRefusal::CurrenciesTheSame:
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ShellSection(), "ErrorCurrenciesTheSame"));
        return;
    case Clientdocuments::TAdvancedOptionsRefusal::NoExemptionDescription:
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ShellSection(), "ErrorNoExemptionDescription"));
        return;
    }
    // Asked only after the refusals, so a rate is not confirmed for a state that cannot be
    // accepted anyway. False keeps the dialog open.
    if (!CurrencySelectionFrame->ConfirmTypedRate())
        return;
    TBaseForm::accept();
}

// The window is created at first use and kept as a child of the dialog. It works on the invoice
// itself, so options edited here but not yet applied are not in what it reads, and what it writes
// stays even if this dialog is cancelled later.
void TAdvancedInvoiceWnd::EditProductGroups()
{
    if (FInvoice == nullptr)
        return;
    if (FProductGroupsWnd == nullptr)
        FProductGroupsWnd = new Clientdictionaries::TProductGroupsAndProceduresWnd(this);
    // The window writes the document on its own OK; it pops up over this one only meanwhile.
    struct TPopupScope
    {
        // The destructor runs on every way out of the method, after ControlsToObject too, so the
        // window never stays tied to this dialog as a popup.
        Velmocommons::TBaseForm& window;
        ~TPopupScope() { window.UninitializeDynamicPopup(); }
    } scope{*FProductGroupsWnd};
    // Called after the scope object exists, so the popup state is undone even if a later step
    // throws.
    FProductGroupsWnd->InitializeDynamicPopup(this);
    // Set on every opening, as the kept window may still point at an earlier invoice.
    FProductGroupsWnd->SetInvoice(FInvoice);
    FProductGroupsWnd->ObjectToControls();
    if (FProductGroupsWnd->exec() == QDialog::Accepted)
        FProductGroupsWnd->ControlsToObject();
}

// Changes only the text held by this dialog; the invoice gets it in ApplyToInvoice, so cancelling
// the dialog drops the edit.
void TAdvancedInvoiceWnd::EditKsefFooter()
{
    if (FFooterWnd == nullptr)
        FFooterWnd = new TKsefFooterWnd(this);
    // The window is reused, so its text is set again each time; otherwise it could show one typed
    // earlier and cancelled.
    FFooterWnd->SetFooterText(FKsefFooter);
    FFooterWnd->SetShowDefault(true);
    // The text passes through QString to be trimmed as Unicode, so a footer made of spaces and
    // line breaks alone ends up empty.
    if (FFooterWnd->exec() == QDialog::Accepted)
        FKsefFooter = ToStdString(ToQString(FFooterWnd->GetFooterText()).trimmed());
}

} // namespace Clientsales

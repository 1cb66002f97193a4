/*
 * Edits the promotion fund settings of one invoice: Edit borrows the invoice, copies its fields
 * into the widgets and runs the dialog, and accept writes them back. FInvoice is set only while
 * Edit runs. Both rate texts are read before anything is stored, so a refused text leaves the
 * invoice as it was. The invoice holds the fund as a number and the combo as a list position;
 * FundItem and FundOfItem translate between the two.
 */
#include "client/sales/dialogs/FundsWnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/documents/frames/FrameTexts.h"
#include "client/sales/options/FundChoices.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/rrinvoices/RRInvoiceData.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_FundsWnd.h" // made by uic from FundsWnd.ui

#include <cmath>

namespace Clientsales {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

// Writes a rate with the user's decimal separator, so 0.001 reads "0,001" with a comma. An empty
// setting falls back to a point, because front() must not be called on an empty string.
QString RateText(double rate)
{
    const std::string& separator = Velmocommons::UserFormatSettings().decimalSeparator;
    return ToQString(FundRateText(rate, separator.empty() ? '.' : separator.front()));
}

} // namespace

TFundsWnd::TFundsWnd(QWidget* parent) : TBaseForm("FundsWnd", parent), FUi(std::make_unique<Ui::TFundsWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    connect(FUi->CBCompensate, &QCheckBox::toggled, this, &TFundsWnd::UpdateControls);
    // activated comes only from a choice of the user, not from setCurrentIndex, so loading an
    // invoice does not replace its stored rate by the fund's default.
    connect(FUi->FundFrame, &QComboBox::activated, this, &TFundsWnd::FundChanged);
    connect(FUi->BOK, &QPushButton::clicked, this, &TFundsWnd::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TFundsWnd::~TFundsWnd() = default;

void TFundsWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    // The position is taken before the list is filled and set again afterwards; -1, when nothing
    // was selected, becomes the first entry.
    const int item = FUi->FundFrame->currentIndex();
    Clientdocuments::FillComboFromList(*FUi->FundFrame, "VATRRFUNDFRAME2", "CBVatRRFund");
    FUi->FundFrame->setCurrentIndex(item < 0 ? 0 : item);
}

bool TFundsWnd::Edit(QWidget* parent, Gxdataspace::TRRInvoice& invoice)
{
    // The destructor runs on every way out of Edit, an exception included, so the window, which
    // outlives the call, keeps no pointer to the invoice.
    struct TShowingScope
    {
        TFundsWnd& Window;
        ~TShowingScope()
        {
            Window.FInvoice = nullptr;
            Window.UninitializeDynamicPopup();
        }
    } scope{*this};
    InitializeDynamicPopup(parent);
    FInvoice = &invoice;
    LoadFromDocument(invoice);
    // toggled is not emitted when the box already has the invoice's state, so the controls are
    // brought into line here explicitly.
    UpdateControls();
    FUi->CBCompensate->setFocus();
    return exec() == Accepted;
}

void TFundsWnd::LoadFromDocument(const Gxdataspace::TRRInvoice& invoice)
{
    const Gxdataspace::TRRInvoiceData& rrData = *invoice.GetRRInvoiceData();
    FUi->CBCompensate->setChecked(rrData.Prop<"compensate_fund">().GetValue());
    if (const std::optional<int> item = FundItem(rrData.Prop<"fund">().GetValue(), false))
        FUi->FundFrame->setCurrentIndex(*item);
    (rrData.Prop<"fund_compensation_method">().GetValue() == FundOfNetValue ? FUi->RBNetValue : FUi->RBMeasUnit)
        ->setChecked(true);
    // The invoice holds a fraction and the dialog shows a percentage: 0.001 is shown as 0.1.
    FUi->ENetPercent->setText(RateText(rrData.Prop<"fund_net_percent">().GetValue() * 100.0));
    FUi->EPerUnitRate->setText(RateText(rrData.Prop<"fund_per_unit_rate">().GetValue().ToDouble()));
    FUi->CBApproximate->setChecked(rrData.Prop<"approximate_fund_amount">().GetValue());
}

// Disabled widgets keep their contents, so StoreToDocument still reads the fund, method and rates
// from them when the box is unticked.
void TFundsWnd::UpdateControls()
{
    const bool compensate = FUi->CBCompensate->isChecked();
    for (QWidget* part : std::initializer_list<QWidget*>{FUi->FundFrame, FUi->LMethod, FUi->RBNetValue, FUi->ENetPercent,
                                                         FUi->LNetPercent, FUi->RBMeasUnit, FUi->EPerUnitRate,
                                                         FUi->LPerUnitRate, FUi->CBApproximate})
        part->setEnabled(compensate);
}

// Only the edit of the fund's own method is overwritten; the other rate keeps its text. The
// default rate is already in the unit the edit shows, so unlike in LoadFromDocument there is no
// factor of 100.
void TFundsWnd::FundChanged()
{
    const TFundDefault fund = FundDefaultOf(FundOfItem(FUi->FundFrame->currentIndex(), false));
    if (fund.method == FundPerUnit) {
        FUi->RBMeasUnit->setChecked(true);
        FUi->EPerUnitRate->setText(RateText(fund.rate));
    } else {
        FUi->RBNetValue->setChecked(true);
        FUi->ENetPercent->setText(RateText(fund.rate));
    }
}

// Both texts must be readable, whichever method is chosen and even with the box unticked, because
// both rates are stored. The percentage comes back as a fraction, so "0,15" gives 0.0015.
void TFundsWnd::accept()
{
    const std::optional<double> percent = ReadFundPercent(ToStdString(FUi->ENetPercent->text()));
    const std::optional<double> perUnit = ReadFundRate(ToStdString(FUi->EPerUnitRate->text()));
    const auto refuse = [this](const char* key, QLineEdit* edit) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ShellSection(), key));
        edit->setFocus();
        // With the refused text selected, the next typing replaces it.
        edit->selectAll();
    };
    if (!percent) {
        refuse("ErrorNetPercent", FUi->ENetPercent);
        return;
    }
    if (!perUnit) {
        refuse("ErrorPerUnitRate", FUi->EPerUnitRate);
        return;
    }
    if (FInvoice != nullptr)
        StoreToDocument(*FInvoice, *percent, *perUnit);
    TBaseForm::accept();
}

void TFundsWnd::StoreToDocument(Gxdataspace::TRRInvoice& invoice, double percent, double perUnit) const
{
    Gxdataspace::TRRInvoiceData& rrData = *invoice.GetRRInvoiceData();
    rrData.Prop<"compensate_fund">().SetValue(FUi->CBCompensate->isChecked());
    rrData.Prop<"fund">().SetValue(FundOfItem(FUi->FundFrame->currentIndex(), false));
    // Mirrors LoadFromDocument, where a method other than FundOfNetValue checks the per unit
    // button.
    rrData.Prop<"fund_compensation_method">().SetValue(FUi->RBNetValue->isChecked() ? FundOfNetValue : FundPerUnit);
    rrData.Prop<"fund_net_percent">().SetValue(percent);
    rrData.Prop<"fund_per_unit_rate">().SetValue(Velmocommons::Currency::FromDouble(perUnit));
    rrData.Prop<"approximate_fund_amount">().SetValue(FUi->CBApproximate->isChecked());
}

} // namespace Clientsales

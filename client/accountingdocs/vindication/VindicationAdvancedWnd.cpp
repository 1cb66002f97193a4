#include "client/accountingdocs/vindication/VindicationAdvancedWnd.h"

#include "client/accountingdocs/rules/VindicationDocumentRules.h"
#include "client/dictionaries/currencies/CurrencyFrame.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/datamodel/vindication/VindicationDocument.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_VindicationAdvancedWnd.h" // made by uic from VindicationAdvancedWnd.ui

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Clientaccountingdocs {

TVindicationAdvancedWnd::TVindicationAdvancedWnd(Clientdictionaries::TCurrencySelectWnd& currencies, QWidget* parent)
    : TBaseForm("VindicationAdvancedWnd", parent), FUi(std::make_unique<Ui::TVindicationAdvancedWnd>())
{
    setObjectName(QStringLiteral("VindicationAdvancedWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    (new QVBoxLayout(this))->addWidget(body);
    FCurrencyFrame = new Clientdictionaries::TCurrencyFrame(currencies, FUi->GBCurrency);
    FCurrencyFrame->setObjectName(QStringLiteral("CurrencyFrame"));
    FUi->CurrencyLayout->addWidget(FCurrencyFrame);
    setTabOrder(FCurrencyFrame, FUi->RBSingleInterestRate);
    for (QRadioButton* mode : {FUi->RBSingleInterestRate, FUi->RBIndividualInterestRates, FUi->RBAutoInterestRate})
        connect(mode, &QRadioButton::toggled, this, [this] { UpdateEnabling(); });
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TVindicationAdvancedWnd::~TVindicationAdvancedWnd() = default;

void TVindicationAdvancedWnd::LoadFromDocument(const Gxdataspace::TVindicationDocument& document)
{
    FLinked = document.HasDocumentRecords();
    FKind = document.Header<"document_type">().GetValue();
    FCurrencyFrame->SetCurrencyId(document.Header<"base_currency">().GetValue());
    const Gxdataspace::TVindicationDocumentData& vindication = *document.GetVindicationData();
    const std::uint32_t mode = vindication.Prop<"interest_mode">().GetValue();
    FUi->RBSingleInterestRate->setChecked(mode == Gxdataspace::InterestModeDocumentRate);
    FUi->RBIndividualInterestRates->setChecked(mode == Gxdataspace::InterestModeRowRate);
    FUi->RBAutoInterestRate->setChecked(mode == Gxdataspace::InterestModeStatutory);
    FUi->ESingleInterestRate->setText(Velmocommons::ToQString(InterestRateText(vindication.Prop<"interest_rate">().GetValue())));
    FUi->CBHideSerialNo->setChecked(document.Header<"hide_serial_no">().GetValue());
    UpdateEnabling();
}

void TVindicationAdvancedWnd::UpdateEnabling()
{
    const TAdvancedEnabling enabling = AdvancedEnabling(FLinked, FUi->RBSingleInterestRate->isChecked(), FKind);
    FCurrencyFrame->setEnabled(enabling.currency);
    FUi->ESingleInterestRate->setEnabled(enabling.singleRate);
    FUi->LSingleInterestRate->setEnabled(enabling.singleRate);
    FUi->CBHideSerialNo->setEnabled(enabling.hideSerialNo);
}

void TVindicationAdvancedWnd::SaveToDocument(Gxdataspace::TVindicationDocument& document) const
{
    document.Header<"base_currency">().SetValue(FCurrencyFrame->CurrencyId());
    Gxdataspace::TVindicationDocumentData& vindication = *document.GetVindicationData();
    if (FUi->RBSingleInterestRate->isChecked())
        vindication.Prop<"interest_mode">().SetValue(Gxdataspace::InterestModeDocumentRate);
    else if (FUi->RBIndividualInterestRates->isChecked())
        vindication.Prop<"interest_mode">().SetValue(Gxdataspace::InterestModeRowRate);
    else if (FUi->RBAutoInterestRate->isChecked())
        vindication.Prop<"interest_mode">().SetValue(Gxdataspace::InterestModeStatutory);
    // A text that is no number keeps the rate as it was.
    if (const std::optional<double> rate = ReadInterestRate(Velmocommons::ToStdString(FUi->ESingleInterestRate->text())))
        vindication.Prop<"interest_rate">().SetValue(*rate);
    if (AdvancedEnabling(FLinked, false, FKind).hideSerialNo)
        document.Header<"hide_serial_no">().SetValue(FUi->CBHideSerialNo->isChecked());
}

} // namespace Clientaccountingdocs

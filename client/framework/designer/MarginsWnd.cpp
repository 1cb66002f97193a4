#include "client/framework/designer/MarginsWnd.h"

#include "client/commons/designer/TemplateDialogRules.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/printouts/templates/DocumentSpacing.h"
#include "ui_MarginsWnd.h" // made by uic from MarginsWnd.ui

namespace Velmocommons {

TMarginsWnd::TMarginsWnd(QWidget* parent)
    : TBaseForm("MarginsWnd", parent)
    , FUi(std::make_unique<Ui::TMarginsWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FUi->BDefault, &QPushButton::clicked, this, [this] { LoadData(Docoutput::TDocumentSpacing{}); });
    GTL_UpdateMe(*this);
}

TMarginsWnd::~TMarginsWnd() = default;

void TMarginsWnd::LoadData(const Docoutput::TDocumentSpacing& data)
{
    FUi->EMarginTop->setValue(data.TopMargin);
    FUi->EMarginBottom->setValue(data.BottomMargin);
    FUi->EMarginLeft->setValue(data.LeftMargin);
    FUi->EMarginRight->setValue(data.RightMargin);
    FUi->EVertSpacing->setValue(Clientcommons::SpacingPercent(data.VertSpacing));
    FUi->EInterline->setValue(Clientcommons::SpacingPercent(data.Interline));
}

void TMarginsWnd::SaveData(Docoutput::TDocumentSpacing& data) const
{
    data.TopMargin = FUi->EMarginTop->value();
    data.BottomMargin = FUi->EMarginBottom->value();
    data.LeftMargin = FUi->EMarginLeft->value();
    data.RightMargin = FUi->EMarginRight->value();
    data.VertSpacing = Clientcommons::SpacingFraction(FUi->EVertSpacing->value());
    data.Interline = Clientcommons::SpacingFraction(FUi->EInterline->value());
}

} // namespace Velmocommons

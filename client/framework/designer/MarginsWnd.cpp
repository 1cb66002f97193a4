/*
 * Moves a layout's spacing between a TDocumentSpacing and six number fields. Margins pass
 * unchanged, while the two spacings are fractions in the layout and percents on screen, turned by
 * SpacingPercent on the way in and SpacingFraction on the way out. The buttons close the dialog or
 * refill the fields, so a caller's object changes in SaveData alone.
 */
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
    // Refills the fields from a default-constructed spacing; nothing is stored until SaveData.
    connect(FUi->BDefault, &QPushButton::clicked, this, [this] { LoadData(Docoutput::TDocumentSpacing{}); });
    GTL_UpdateMe(*this);
}

TMarginsWnd::~TMarginsWnd() = default;

void TMarginsWnd::LoadData(const Docoutput::TDocumentSpacing& spacing)
{
    FUi->EMarginTop->setValue(spacing.TopMargin);
    FUi->EMarginBottom->setValue(spacing.BottomMargin);
    FUi->EMarginLeft->setValue(spacing.LeftMargin);
    FUi->EMarginRight->setValue(spacing.RightMargin);
    // In binary floating point 0.29 times 100 comes out just under 29, so cutting off the decimals
    // would show 28.
    FUi->EVertSpacing->setValue(Clientcommons::SpacingPercent(spacing.VertSpacing));
    FUi->EInterline->setValue(Clientcommons::SpacingPercent(spacing.Interline));
}

void TMarginsWnd::SaveData(Docoutput::TDocumentSpacing& spacing) const
{
    spacing.TopMargin = FUi->EMarginTop->value();
    spacing.BottomMargin = FUi->EMarginBottom->value();
    spacing.LeftMargin = FUi->EMarginLeft->value();
    spacing.RightMargin = FUi->EMarginRight->value();
    spacing.VertSpacing = Clientcommons::SpacingFraction(FUi->EVertSpacing->value());
    spacing.Interline = Clientcommons::SpacingFraction(FUi->EInterline->value());
}

} // namespace Velmocommons

/*
 * Carries a footer block between a template item and the dialog's controls. LoadData fills the
 * controls and keeps a copy of the block; ticks and text then live in the controls, the picture in
 * the copy, and SaveData puts the two together again. LoadData has to come first, or SaveData
 * stores an empty picture state.
 */
#include "client/framework/designer/AdFooterWnd.h"

#include "client/framework/designer/ImageParamsWnd.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/companysettings/layouts/DefaultTexts.h"
#include "ui_AdFooterWnd.h" // made by uic from AdFooterWnd.ui

namespace Velmocommons {

TAdFooterWnd::TAdFooterWnd(QWidget* parent)
    : TBaseForm("AdFooterWnd", parent)
    , FUi(std::make_unique<Ui::TAdFooterWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(FUi->CBPrintFooter, &QCheckBox::toggled, this, &TAdFooterWnd::UpdateControls);
    connect(FUi->BGraphics, &QPushButton::clicked, this, Guarded(this, &TAdFooterWnd::BGraphicsClick));
    connect(FUi->BDefault, &QPushButton::clicked, this, &TAdFooterWnd::BDefaultClick);
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    GTL_UpdateMe(*this);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
TAdFooterWnd::~TAdFooterWnd() = default;

void TAdFooterWnd::LoadData(const Docoutput::TDocumentTemplateItem& item)
{
    FItem.Copy(item);
    FUi->CBPrintFooter->setChecked(item.Print);
    FUi->CBPrintGraphics->setChecked(item.PrintAsImage);
    FUi->EFooter->setText(ToQString(item.Text));
    // Called directly because toggled is not emitted when the box already had the loaded state.
    UpdateControls();
}

void TAdFooterWnd::SaveData(Docoutput::TDocumentTemplateItem& item) const
{
    item.Print = FUi->CBPrintFooter->isChecked();
    item.PrintAsImage = FUi->CBPrintGraphics->isChecked();
    item.Text = ToStdString(FUi->EFooter->text().trimmed());
    // Only these four members are written; the rest of the caller's item stays as it was.
    item.Image = FItem.Image;
}

void TAdFooterWnd::UpdateControls()
{
    // The picture replaces the footer's text; with no footer it has nowhere to print.
    const bool footer = FUi->CBPrintFooter->isChecked();
    FUi->CBPrintGraphics->setEnabled(footer);
    FUi->BGraphics->setEnabled(footer);
}

void TAdFooterWnd::BDefaultClick()
{
    FUi->EFooter->setText(ToQString(Companysettings::DefaultAdFooter()));
    // If this changes the box, toggled enables the picture controls.
    FUi->CBPrintFooter->setChecked(true);
    FUi->CBPrintGraphics->setChecked(false);
}

void TAdFooterWnd::BGraphicsClick()
{
    EditBlockPicture(*this, FItem, "Footer", ChooseImageFile);
}

} // namespace Velmocommons

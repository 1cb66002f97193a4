/*
 * Keeps a block's two print flags in check boxes and a copy of the block in FItem for the picture
 * dialog to change. LoadData fills both, so it comes before SaveData, which takes the flags from
 * the boxes and the picture from FItem. Toggling the signature box runs UpdateControls.
 */
#include "client/framework/designer/IssSignWnd.h"

#include "client/framework/designer/ImageParamsWnd.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/WindowTexts.h"
#include "ui_IssSignWnd.h" // made by uic from IssSignWnd.ui

namespace Velmocommons {

TIssSignWnd::TIssSignWnd(QWidget* parent)
    : TBaseForm("IssSignWnd", parent)
    , FUi(std::make_unique<Ui::TIssSignWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(FUi->CBPrintSignature, &QCheckBox::toggled, this, &TIssSignWnd::UpdateControls);
    connect(FUi->BFacsimile, &QPushButton::clicked, this, Guarded(this, &TIssSignWnd::BFacsimileClick));
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    GTL_UpdateMe(*this);
}

TIssSignWnd::~TIssSignWnd() = default;

void TIssSignWnd::LoadData(const Docoutput::TDocumentTemplateItem& item)
{
    FItem.Copy(item);
    FUi->CBPrintSignature->setChecked(item.Print);
    FUi->CBPrintFacsimile->setChecked(item.PrintAsImage);
    // Called outright because setChecked emits toggled only when the state changes: a box already
    // in the loaded state would leave the facsimile controls as they were.
    UpdateControls();
}

void TIssSignWnd::SaveData(Docoutput::TDocumentTemplateItem& item) const
{
    item.Print = FUi->CBPrintSignature->isChecked();
    item.PrintAsImage = FUi->CBPrintFacsimile->isChecked();
    // Just the picture is taken from FItem; the rest of item stays as the caller passed it.
    item.Image = FItem.Image;
}

void TIssSignWnd::UpdateControls()
{
    // The facsimile belongs to the signature field: without the field it has nowhere to print.
    const bool signature = FUi->CBPrintSignature->isChecked();
    FUi->CBPrintFacsimile->setEnabled(signature);
    FUi->BFacsimile->setEnabled(signature);
}

void TIssSignWnd::BFacsimileClick()
{
    EditBlockPicture(*this, FItem, "Facsimile", ChooseImageFile);
}

} // namespace Velmocommons

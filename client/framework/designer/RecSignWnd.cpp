/*
 * Carries one flag, the block's Print, between a template item and a check box: LoadData sets the
 * box, the user toggles it, and SaveData writes it back. The buttons just end the dialog, so the
 * item changes in SaveData alone.
 */
#include "client/framework/designer/RecSignWnd.h"

#include "client/framework/forms/WindowTexts.h"
#include "shared/printouts/templates/DocumentTemplateItem.h"
#include "ui_RecSignWnd.h" // made by uic from RecSignWnd.ui

namespace Velmocommons {

TRecSignWnd::TRecSignWnd(QWidget* parent)
    : TBaseForm("RecSignWnd", parent)
    , FUi(std::make_unique<Ui::TRecSignWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    GTL_UpdateMe(*this);
}

TRecSignWnd::~TRecSignWnd() = default;

void TRecSignWnd::LoadData(const Docoutput::TDocumentTemplateItem& item)
{
    FUi->CBPrintSignature->setChecked(item.Print);
}

void TRecSignWnd::SaveData(Docoutput::TDocumentTemplateItem& item) const
{
    item.Print = FUi->CBPrintSignature->isChecked();
}

} // namespace Velmocommons

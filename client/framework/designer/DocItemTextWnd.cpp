/*
 * Edits a copy of one item's text: LoadData fills the field and SaveData, which the caller runs
 * after OK, writes it back.
 */
#include "client/framework/designer/DocItemTextWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/printouts/templates/DocumentTemplateItem.h"
#include "ui_DocItemTextWnd.h" // made by uic from DocItemTextWnd.ui

namespace Velmocommons {

TDocItemTextWnd::TDocItemTextWnd(QWidget* parent)
    : TBaseForm("DocItemTextWnd", parent)
    , FUi(std::make_unique<Ui::TDocItemTextWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(FUi->BSave, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    // DefaultText is read at the click, so it may be set after construction. Only the field
    // changes; the item keeps its text until SaveData.
    connect(FUi->BDefault, &QPushButton::clicked, this, [this] { FUi->MText->setPlainText(DefaultText); });
    GTL_UpdateMe(*this);
}

TDocItemTextWnd::~TDocItemTextWnd() = default;

void TDocItemTextWnd::LoadData(const Docoutput::TDocumentTemplateItem& item)
{
    FUi->MText->setPlainText(ToQString(item.Text));
}

void TDocItemTextWnd::SaveData(Docoutput::TDocumentTemplateItem& item) const
{
    // A text of nothing but white space is stored as empty.
    item.Text = ToStdString(FUi->MText->toPlainText().trimmed());
}

} // namespace Velmocommons

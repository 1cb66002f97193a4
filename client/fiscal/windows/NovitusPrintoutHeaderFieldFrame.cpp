#include "client/fiscal/windows/NovitusPrintoutHeaderFieldFrame.h"

#include "client/framework/forms/QtText.h"
#include "ui_NovitusPrintoutHeaderFieldFrame.h" // made by uic from NovitusPrintoutHeaderFieldFrame.ui

namespace Clientfiscal {

TNovitusPrintoutHeaderFieldFrame::TNovitusPrintoutHeaderFieldFrame(QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TNovitusPrintoutHeaderFieldFrame>())
{
    FUi->setupUi(this);
    // Entering the row lands on its switch.
    setFocusProxy(FUi->CBUse);
    connect(FUi->CBUse, &QCheckBox::toggled, this, &TNovitusPrintoutHeaderFieldFrame::UseClicked);
    UpdateInterface();
}

TNovitusPrintoutHeaderFieldFrame::~TNovitusPrintoutHeaderFieldFrame() = default;

void TNovitusPrintoutHeaderFieldFrame::Load(const TPrintoutHeaderFieldRow& row)
{
    FClearing = true;
    FUi->CBUse->setChecked(row.Use);
    FUi->EText->setText(row.Use ? Velmocommons::ToQString(row.Text) : QString());
    FUi->CBKind->setCurrentIndex(
        row.Use && row.KindEntry >= 0 && row.KindEntry < PrintoutHeaderFieldKinds ? row.KindEntry : 0);
    FClearing = false;
    UpdateInterface();
}

TPrintoutHeaderFieldRow TNovitusPrintoutHeaderFieldFrame::Row() const
{
    return {FUi->CBUse->isChecked(), Velmocommons::ToStdString(FUi->EText->text()),
            FUi->CBKind->currentIndex()};
}

QWidget* TNovitusPrintoutHeaderFieldFrame::FirstControl() const
{
    return FUi->CBUse;
}

QWidget* TNovitusPrintoutHeaderFieldFrame::LastControl() const
{
    return FUi->CBKind;
}

void TNovitusPrintoutHeaderFieldFrame::UpdateInterface()
{
    const bool used = FUi->CBUse->isChecked();
    FUi->EText->setEnabled(used);
    FUi->CBKind->setEnabled(used);
}

void TNovitusPrintoutHeaderFieldFrame::UseClicked()
{
    if (FClearing)
        return;
    UpdateInterface();
    if (FUi->CBUse->isChecked())
        FUi->EText->setFocus();
}

} // namespace Clientfiscal

/*
 * Offers four radio buttons and turns the checked one into the number of the corrected invoice's
 * kind. The widgets are read only when GetCorrectedKind is called, and they keep their state after
 * closing, so the caller can ask once the dialog is done.
 */
#include "client/sales/dialogs/NewCrtInvoiceCITypeWnd.h"

#include "client/framework/forms/WindowTexts.h"
#include "client/documents/frames/NamedWidgets.h"
#include "client/documents/options/DocumentKindChoices.h"

#include <QFrame>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace Clientsales {

namespace {

QRadioButton* KindRadio(QWidget* parent, const char* name, const char* text)
{
    auto* radio = new QRadioButton(QString::fromUtf8(text), parent);
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}

} // namespace

TNewCrtInvoiceCITypeWnd::TNewCrtInvoiceCITypeWnd(QWidget* parent)
    : TBaseForm("NewCrtInvoiceCITypeWnd", parent)
    , LCIType(new QLabel(this))
    , RBVat(KindRadio(this, "RBVat", "VAT"))
    , RBVatMP(KindRadio(this, "RBVatMP", "VAT MP"))
    , RBMargin(KindRadio(this, "RBMargin", "VAT marża"))
    , RBVatRR(KindRadio(this, "RBVatRR", "VAT RR"))
{
    setObjectName(QStringLiteral("NewCrtInvoiceCITypeWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    LCIType->setObjectName(QStringLiteral("LCIType"));
    // Radio buttons with the same parent exclude each other, so another choice unchecks this one.
    RBVat->setChecked(true);
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    const Clientdocuments::TOkCancelButtons buttons = Clientdocuments::AddOkCancelButtons(*this);
    BOK = buttons.ok;
    BCancel = buttons.cancel;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LCIType);
    for (QRadioButton* radio : {RBVat, RBVatMP, RBMargin, RBVatRR})
        layout->addWidget(radio);
    layout->addWidget(bevel);
    layout->addWidget(buttons.box);
    // The dialog follows the layout's size hint and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Velmocommons::GTL_UpdateMe(*this);
}

std::uint32_t TNewCrtInvoiceCITypeWnd::GetCorrectedKind() const
{
    // Only the position in the array tells which button is meant, so this order must stay in step
    // with CorrectedInvoiceKindOf: the third place checked means margin, kind 9.
    const std::array checked{RBVat->isChecked(), RBVatMP->isChecked(), RBMargin->isChecked(), RBVatRR->isChecked()};
    return Clientdocuments::CorrectedInvoiceKindOf(checked);
}

} // namespace Clientsales

/*
 * Shows one currency as its ISO code and lets a button replace it through the shared pick dialog.
 * The id and the shown code are set together in SetCurrencyId, from the cached currencies, so they
 * stay in step.
 */
#include "client/dictionaries/currencies/CurrencyFrame.h"

#include "client/dictionaries/currencies/CurrencySelectWnd.h"
#include "client/framework/forms/QtText.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "ui_CurrencyFrame.h" // made by uic from CurrencyFrame.ui

#include <QLineEdit>
#include <QToolButton>

namespace Clientdictionaries {

TCurrencyFrame::TCurrencyFrame(TCurrencySelectWnd& selectWnd, QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TCurrencyFrame>()), FSelectWnd(selectWnd)
{
    FUi->setupUi(this);
    // Room for a code in the font the frame is shown in.
    FUi->EISO->setMaximumWidth(FUi->EISO->fontMetrics().horizontalAdvance(QStringLiteral("WWWWW")) + 12);
    connect(FUi->SBChange, &QToolButton::clicked, this, &TCurrencyFrame::ChangeClicked);
    // Shown, not typed: Tab goes to the frame's button, which changes the currency.
    setFocusProxy(FUi->SBChange);
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
TCurrencyFrame::~TCurrencyFrame() = default;

QString TCurrencyFrame::IsoCode() const
{
    return FUi->EISO->text();
}

QWidget& TCurrencyFrame::Field() const
{
    return *FUi->EISO;
}

void TCurrencyFrame::SetCurrencyId(std::uint32_t id)
{
    const Gxdataspace::TCurrency* currency = id != 0 ? Gxdataspace::Currencies().FindById(id) : nullptr;
    FCurrencyId = currency != nullptr ? id : 0;
    FUi->EISO->setText(currency != nullptr ? Velmocommons::ToQString(currency->Prop<"iso">().GetValue()) : QString());
}

void TCurrencyFrame::ChangeClicked()
{
    // The dialog serves several callers, so it is given this frame's currency before each run. An
    // id of 0 is not taken by it, and its earlier choice then stands.
    FSelectWnd.SetCurrencyId(FCurrencyId);
    FSelectWnd.InitializeDynamicPopup(this);
    const bool chosen = FSelectWnd.exec() == QDialog::Accepted;
    FSelectWnd.UninitializeDynamicPopup();
    if (chosen) {
        SetCurrencyId(FSelectWnd.SelectedId());
        // Called after the new id is stored, so the handler already reads the new currency.
        if (OnChange) {
            OnChange(*this);
        }
    }
}

} // namespace Clientdictionaries

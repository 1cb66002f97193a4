#include "client/dictionaries/currencies/CurrencyFrame.h"

#include "client/dictionaries/currencies/CurrencySelectWnd.h"
#include "client/framework/forms/QtText.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace Clientdictionaries {

TCurrencyFrame::TCurrencyFrame(TCurrencySelectWnd& selectWnd, QWidget* parent)
    : QWidget(parent), FSelectWnd(selectWnd)
{
    setObjectName(QStringLiteral("CurrencyFrame"));
    EISO = new QLineEdit(this);
    EISO->setObjectName(QStringLiteral("EISO"));
    EISO->setReadOnly(true);
    // Shown, not typed: Tab goes to the frame's button, which changes the currency.
    EISO->setFocusPolicy(Qt::ClickFocus);
    EISO->setPlaceholderText(QStringLiteral("PLN"));
    EISO->setMaximumWidth(EISO->fontMetrics().horizontalAdvance(QStringLiteral("WWWWW")) + 12);
    SBChange = new QToolButton(this);
    SBChange->setObjectName(QStringLiteral("SBChange"));
    SBChange->setText(QStringLiteral("..."));
    connect(SBChange, &QToolButton::clicked, this, &TCurrencyFrame::ChangeClicked);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(EISO);
    layout->addWidget(SBChange);
    setFocusProxy(SBChange);
}

void TCurrencyFrame::SetCurrencyId(std::uint32_t id)
{
    const Gxdataspace::TCurrency* currency = id != 0 ? Gxdataspace::Currencies().FindById(id) : nullptr;
    FCurrencyId = currency != nullptr ? id : 0;
    EISO->setText(currency != nullptr ? Velmocommons::ToQString(currency->Prop<"iso">().GetValue()) : QString());
}

void TCurrencyFrame::ChangeClicked()
{
    FSelectWnd.SetCurrencyId(FCurrencyId);
    FSelectWnd.InitializeDynamicPopup(this);
    const bool chosen = FSelectWnd.exec() == QDialog::Accepted;
    FSelectWnd.UninitializeDynamicPopup();
    if (chosen) {
        SetCurrencyId(FSelectWnd.SelectedId());
        if (OnChange) {
            OnChange(*this);
        }
    }
}

} // namespace Clientdictionaries

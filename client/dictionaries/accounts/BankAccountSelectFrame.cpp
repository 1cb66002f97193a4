#include "client/dictionaries/accounts/BankAccountSelectFrame.h"

#include "client/dictionaries/accounts/BankAccountRules.h"
#include "client/framework/forms/QtText.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace Clientdictionaries {

TBankAccountSelectFrame::TBankAccountSelectFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BankAccountSelectFrame"));
    ENumber = new QLineEdit(this);
    ENumber->setObjectName(QStringLiteral("ENumber"));
    ENumber->setReadOnly(true);
    QPalette palette = ENumber->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    ENumber->setPalette(palette);
    SBEdit = new QToolButton(this);
    SBEdit->setObjectName(QStringLiteral("SBEdit"));
    SBEdit->setText(QStringLiteral("..."));
    SBDelete = new QToolButton(this);
    SBDelete->setObjectName(QStringLiteral("SBDelete"));
    SBDelete->setText(QStringLiteral("X"));
    connect(SBEdit, &QToolButton::clicked, this, [this] {
        if (OnEdit) {
            OnEdit(*this);
        }
    });
    connect(SBDelete, &QToolButton::clicked, this, [this] {
        if (OnDelete && FDeleteEnabled) {
            OnDelete(*this);
        }
    });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(ENumber, 1);
    layout->addWidget(SBEdit);
    layout->addWidget(SBDelete);
    // The account first, then its buttons, as they stand; the account is always shown.
    setFocusProxy(ENumber);
}

void TBankAccountSelectFrame::SetDeleteEnabled(bool enabled)
{
    FDeleteEnabled = enabled;
    UpdateButtons();
}

void TBankAccountSelectFrame::ShowAccounts(const Gxdataspace::TBankAccountsList& accounts, bool preferDefault)
{
    ENumber->setText(Velmocommons::ToQString(BankAccountsSummary(accounts, preferDefault)));
    UpdateButtons();
}

void TBankAccountSelectFrame::ShowTemplates(const Companysettings::TBankAccountTemplates& templates)
{
    ENumber->setText(Velmocommons::ToQString(BankAccountsSummary(templates)));
    UpdateButtons();
}

void TBankAccountSelectFrame::UpdateButtons()
{
    SBDelete->setEnabled(FDeleteEnabled);
}

} // namespace Clientdictionaries

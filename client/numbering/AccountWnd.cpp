/*
 * Builds the dialog in code and keeps OK in step with the field. Each text change recomputes
 * whether the trimmed number is empty, and both the button state and the final accept use that
 * same test through Account.
 */
#include "client/numbering/AccountWnd.h"

#include "client/framework/forms/QtText.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientnumbering {

TAccountWnd::TAccountWnd(QWidget* parent)
    : TBaseForm("AccountWnd", parent), EAccount(new QLineEdit(this)), BOK(new QPushButton(this)),
      BCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("AccountWnd"));
    EAccount->setObjectName(QStringLiteral("EAccount"));
    BOK->setObjectName(QStringLiteral("BOK"));
    BCancel->setObjectName(QStringLiteral("BCancel"));
    BOK->setDefault(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(BOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(BCancel, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(EAccount);
    layout->addWidget(buttons);
    setMinimumWidth(360);
    connect(EAccount, &QLineEdit::textChanged, this, &TAccountWnd::UpdateButtons);
    connect(BOK, &QPushButton::clicked, this, &TAccountWnd::accept);
    connect(BCancel, &QPushButton::clicked, this, &TAccountWnd::reject);
    // Setting up the connection emits nothing, so the empty field's state is applied once by hand;
    // otherwise OK would start enabled.
    UpdateButtons();
}

std::string TAccountWnd::Account() const
{
    return Velmocommons::ToStdString(EAccount->text().trimmed());
}

void TAccountWnd::SetAccount(const std::string& account)
{
    EAccount->setText(Velmocommons::ToQString(account));
}

// Guards the paths that do not go through the OK button, such as a direct call. With a blank
// number the dialog simply stays open.
void TAccountWnd::accept()
{
    if (!Account().empty()) {
        TBaseForm::accept();
    }
}

void TAccountWnd::UpdateButtons()
{
    BOK->setEnabled(!Account().empty());
}

} // namespace Clientnumbering

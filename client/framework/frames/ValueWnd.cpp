/*
 * Builds a line edit above OK and Cancel and keeps OK's state in step with the text. Edits,
 * showing the dialog and SetAllowEmpty all run ValidateValue, which asks ValueAccepted about the
 * untrimmed text. The edit keeps what was typed, and trimming happens only in what GetValue
 * returns.
 */
#include "client/framework/frames/ValueWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/frames/ValueDialogRules.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Velmocommons {

TValueWnd::TValueWnd(QWidget* parent) : TValueWnd("ValueWnd", parent)
{
}

TValueWnd::TValueWnd(std::string section, QWidget* parent) : TBaseForm(section, parent)
{
    // section is still needed here, which is why it was passed to the base without a move.
    setObjectName(QString::fromStdString(section));
    // Naming the hints replaces the default set, leaving a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(ToQString(GTL_LngStr("VALUEWND", "ValueWnd")));
    EValue = new QLineEdit(this);
    EValue->setObjectName(QStringLiteral("EValue"));
    EValue->setMinimumWidth(280);
    BOK = new QPushButton(ToQString(GTL_LngStr("VALUEWND", "BOK")), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);
    BCancel = new QPushButton(ToQString(GTL_LngStr("VALUEWND", "BCancel")), this);
    BCancel->setObjectName(QStringLiteral("BCancel"));
    // Without auto-default, Cancel does not take over as the default button when it gets the
    // focus; OK keeps that role.
    BCancel->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(EValue);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    layout->addLayout(buttons);
    // textChanged, unlike textEdited, also fires for setText, so SetValue updates OK as well.
    connect(EValue, &QLineEdit::textChanged, this, [this] { ValidateValue(); });
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TValueWnd::GetValue() const
{
    return ToQString(TrimmedValue(ToStdString(EValue->text())));
}

void TValueWnd::SetValue(const QString& value)
{
    EValue->setText(value);
}

void TValueWnd::ValidateValue()
{
    BOK->setEnabled(ValueAccepted(ToStdString(EValue->text()), AllowEmpty));
}

void TValueWnd::SetAllowEmpty(bool allow)
{
    AllowEmpty = allow;
    ValidateValue();
}

void TValueWnd::SetPasswordChar(char passwordChar)
{
    // The character itself is only remembered for GetPasswordChar; the edit masks with the sign of
    // its style.
    FPasswordChar = passwordChar;
    EValue->setEchoMode(passwordChar != 0 ? QLineEdit::Password : QLineEdit::Normal);
}

void TValueWnd::showEvent(QShowEvent* event)
{
    EValue->setFocus();
    // AllowEmpty is a public field and may have been set without SetAllowEmpty, so OK is worked
    // out anew at each showing.
    ValidateValue();
    TBaseForm::showEvent(event);
}

} // namespace Velmocommons

/*
 * Asks for one password in a modal window and hands it back, or nothing when cancelled. The
 * constructor ties the field's text changes to the state of OK, and Ask runs one whole showing
 * that begins and ends with an emptied field, so the same window can be asked again. The derived
 * kinds pass a section name to the shared constructor and add nothing else.
 */
#include "client/framework/email/PasswordWnd.h"

#include "client/commons/email/SignatureWindowRules.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "ui_PasswordWnd.h" // made by uic from PasswordWnd.ui

namespace Velmocommons {

TPasswordWnd::TPasswordWnd(std::string section, QWidget* parent)
    : TBaseForm(section, parent)
    , FUi(std::make_unique<Ui::TPasswordWnd>())
{
    FUi->setupUi(this);
    // The window's name is the key of its caption in its section.
    setObjectName(QString::fromStdString(section));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    connect(FUi->EPassword, &QLineEdit::textChanged, this, &TPasswordWnd::UpdateButtons);
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    GTL_UpdateMe(*this);
}

TPasswordWnd::~TPasswordWnd() = default;

std::optional<std::string> TPasswordWnd::Ask(QWidget* parent)
{
    // Its destructor runs on both returns. The returned string is built before that, so emptying
    // the field does not lose the password.
    struct TPopupScope
    {
        TPasswordWnd& Window;
        ~TPopupScope()
        {
            Window.FUi->EPassword->clear();
            Window.UninitializeDynamicPopup();
        }
    } scope{*this};
    InitializeDynamicPopup(parent);
    FUi->EPassword->clear();
    // Called directly because clearing a field that is already empty emits no textChanged.
    UpdateButtons();
    FUi->EPassword->setFocus();
    if (exec() != Accepted) {
        return std::nullopt;
    }
    return ToStdString(FUi->EPassword->text());
}

void TPasswordWnd::UpdateButtons()
{
    // A disabled default button ignores Enter, so an empty password is never confirmed.
    FUi->BOK->setEnabled(Clientcommons::CanConfirmPassword(ToStdString(FUi->EPassword->text())));
}

TCertificatePasswordWnd::TCertificatePasswordWnd(QWidget* parent)
    : TPasswordWnd("CertificatePasswordWnd", parent)
{
}

TSMTPPasswordWnd::TSMTPPasswordWnd(QWidget* parent)
    : TPasswordWnd("SMTPPasswordWnd", parent)
{
}

} // namespace Velmocommons

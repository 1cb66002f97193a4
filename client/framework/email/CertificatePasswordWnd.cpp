#include "client/framework/email/CertificatePasswordWnd.h"

#include "client/commons/email/SignatureWindowRules.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "ui_CertificatePasswordWnd.h" // made by uic from CertificatePasswordWnd.ui

namespace Velmocommons {

TCertificatePasswordWnd::TCertificatePasswordWnd(QWidget* parent)
    : TBaseForm("CertificatePasswordWnd", parent)
    , FUi(std::make_unique<Ui::TCertificatePasswordWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    connect(FUi->EPassword, &QLineEdit::textChanged, this, &TCertificatePasswordWnd::UpdateButtons);
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    GTL_UpdateMe(*this);
}

TCertificatePasswordWnd::~TCertificatePasswordWnd() = default;

std::optional<std::string> TCertificatePasswordWnd::Ask(QWidget* parent)
{
    struct TPopupScope
    {
        TCertificatePasswordWnd& Window;
        ~TPopupScope()
        {
            Window.FUi->EPassword->clear();
            Window.UninitializeDynamicPopup();
        }
    } scope{*this};
    InitializeDynamicPopup(parent);
    FUi->EPassword->clear();
    UpdateButtons();
    FUi->EPassword->setFocus();
    if (exec() != Accepted) {
        return std::nullopt;
    }
    return ToStdString(FUi->EPassword->text());
}

void TCertificatePasswordWnd::UpdateButtons()
{
    // A disabled default button ignores Enter, so an empty password is never confirmed.
    FUi->BOK->setEnabled(Clientcommons::CanConfirmCertificatePassword(ToStdString(FUi->EPassword->text())));
}

} // namespace Velmocommons

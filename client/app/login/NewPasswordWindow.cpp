/*
 * Runs the modal window that takes a new password twice. Each change of either box runs
 * UpdateOkButton, which lets the shared login rules decide whether OK is enabled, so Ask needs no
 * check of its own after exec. Both boxes are emptied before and after the showing.
 */
#include "client/app/login/NewPasswordWindow.h"

#include "client/app/login/LoginWindowRules.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "ui_NewPasswordWindow.h" // made by uic from NewPasswordWindow.ui

namespace Velmocommons {

TNewPasswordWindow::TNewPasswordWindow(QWidget* parent)
    : TBaseForm("NewPasswordWnd", parent)
    , FUi(std::make_unique<Ui::TNewPasswordWindow>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FUi->EPassword1->setMinimumWidth(fontMetrics().averageCharWidth() * 28);
    connect(FUi->EPassword1, &QLineEdit::textChanged, this, &TNewPasswordWindow::UpdateOkButton);
    connect(FUi->EPassword2, &QLineEdit::textChanged, this, &TNewPasswordWindow::UpdateOkButton);
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &TNewPasswordWindow::reject);
    // No textChanged has come yet, so the first state of OK has to be set by hand.
    UpdateOkButton();
}

TNewPasswordWindow::~TNewPasswordWindow() = default;

bool TNewPasswordWindow::Ask(std::string& password1, std::string& password2)
{
    FUi->EPassword1->clear();
    FUi->EPassword2->clear();
    FUi->EPassword1->setFocus();
    const bool accepted = exec() == Accepted;
    if (accepted) {
        // The caller's strings are written only on OK; a cancel leaves them as they were.
        password1 = TLoginWindowRules::Trim(ToStdString(FUi->EPassword1->text()));
        password2 = TLoginWindowRules::Trim(ToStdString(FUi->EPassword2->text()));
    }
    FUi->EPassword1->clear();
    FUi->EPassword2->clear();
    return accepted;
}

void TNewPasswordWindow::reject()
{
    // Cancel and Esc both end up in this override. Without the call to the base the dialog simply
    // stays open.
    if (ConfirmMsg("Czy na pewno anulować tworzenie nowego hasła? Bez tego program nie będzie mógł kontynuować pracy!")) {
        TBaseForm::reject();
    }
}

void TNewPasswordWindow::UpdateOkButton()
{
    FUi->BOK->setEnabled(TLoginWindowRules::NewPasswordAcceptable(ToStdString(FUi->EPassword1->text()),
                                                                  ToStdString(FUi->EPassword2->text())));
}

} // namespace Velmocommons

/*
 * Asks for one line of text in a modal window and returns it as a std::string, or no value at all
 * when the user cancels. The same window serves call after call, so Ask empties the edit both
 * before the showing and on the way out.
 */
#include "client/ksef/windows/Ksef2PrivateKeyWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "ui_Ksef2PrivateKeyWnd.h" // made by uic from Ksef2PrivateKeyWnd.ui

namespace Ksefwindows {

TKsef2PrivateKeyWnd::TKsef2PrivateKeyWnd(QWidget* parent)
    : TBaseForm("Ksef2PrivateKeyWnd", parent)
    , FUi(std::make_unique<Ui::TKsef2PrivateKeyWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TKsef2PrivateKeyWnd::~TKsef2PrivateKeyWnd() = default;

std::optional<std::string> TKsef2PrivateKeyWnd::Ask(QWidget* parent)
{
    // A destructor does the clearing so that it also runs on the cancel return and on an
    // exception; the hidden window would otherwise keep the password.
    struct TPopupScope
    {
        TKsef2PrivateKeyWnd& Window;
        ~TPopupScope()
        {
            Window.FUi->EValue->clear();
            Window.UninitializeDynamicPopup();
        }
    } scope{*this};
    InitializeDynamicPopup(parent);
    FUi->EValue->clear();
    FUi->EValue->setFocus();
    if (exec() != Accepted) {
        return std::nullopt;
    }
    return Velmocommons::ToStdString(FUi->EValue->text());
}

} // namespace Ksefwindows

/*
 * Wraps the e-mail page in a modal dialog that can be shown repeatedly. The caller sets the
 * settings, loads them into the page, runs Execute and, if that returns true, saves the page back
 * into them. Showing the dialog takes a snapshot of its input, and closing compares against it to
 * tell whether typed text would be lost, so loading has to come before Execute.
 */
#include "client/settings/email/EmailSettingsWnd.h"

#include "client/objectwindows/editwindows/InputSnapshot.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/settings/systempages/SettingsPageEmail.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_EmailSettingsWnd.h" // made by uic from EmailSettingsWnd.ui

#include <QLayout>

#include <algorithm>

namespace Clientsettings {

namespace {

constexpr const char* Section = "EMAILSETTINGSWND";

} // namespace

TEmailSettingsWnd::TEmailSettingsWnd(QWidget* parent)
    : TBaseForm("EmailSettingsWnd", parent)
    , FUi(std::make_unique<Ui::TEmailSettingsWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    // Created with this dialog as its parent, so Qt deletes the page with the dialog and FPage
    // stays a plain pointer.
    FPage = new Clientsettings::TSettingsPageEmail(this);
    FPage->setObjectName(QStringLiteral("SettingsPageEmail"));
    FUi->PageLayout->addWidget(FPage);
    setTabOrder(FPage, FUi->BSave);
    setTabOrder(FUi->BSave, FUi->BCancel);
    connect(FUi->BSave, &QPushButton::clicked, this, &TEmailSettingsWnd::Save);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TEmailSettingsWnd::~TEmailSettingsWnd() = default;

void TEmailSettingsWnd::SetEditedSettings(Companysettings::TMySettings* settings, bool personal)
{
    FEditedSettings = settings;
    FPersonal = personal;
}

void TEmailSettingsWnd::LoadFromSettings()
{
    if (FEditedSettings != nullptr)
        FPage->LoadFromSettings(*FEditedSettings);
}

void TEmailSettingsWnd::SaveToSettings()
{
    if (FEditedSettings != nullptr)
        FPage->SaveToSettings(*FEditedSettings);
}

bool TEmailSettingsWnd::Execute(QWidget& parent)
{
    InitializeDynamicPopup(&parent);
    // Pairs the release with InitializeDynamicPopup on every way out of this method, an exception
    // included; it runs after exec has given its result.
    struct TRelease
    {
        TEmailSettingsWnd& Window;
        ~TRelease() { Window.UninitializeDynamicPopup(); }
    } const release{*this};
    return exec() == Accepted;
}

// The height only grows: at 400 with 460 needed it becomes 460, while 500 stays 500. The caption
// is set here because the kept window may serve personal settings one time and the company's the
// next.
void TEmailSettingsWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // A window does not grow by itself for the page's wrapped note: it would be cut.
    if (layout()->hasHeightForWidth())
        resize(width(), std::max(height(), layout()->totalHeightForWidth(width())));
    setWindowTitle(Velmocommons::ToQString(
        Velmocommons::GTL_LngStr(Section, FPersonal ? "UserSettingsCaption" : "GlobalSettingsCaption")));
    FShownInput = Velmocommons::InputSnapshot(*this);
}

void TEmailSettingsWnd::Save()
{
    if (!FPage->ValidatePage())
        return;
    // Returning without accept leaves the dialog open with the input as typed.
    if (Velmocommons::MsgBox(Velmocommons::GTL_LngStr(Section, "SavePrompt"),
                             Velmocommons::MB_YESNO | Velmocommons::MB_ICONQUESTION) == Velmocommons::IDNO)
        return;
    accept();
}

// QDialog's accept and reject both end here, so one check covers Cancel, Esc and the close box.
// Returning without the base call keeps the dialog open; Accepted skips the question, as Save has
// already asked its own.
void TEmailSettingsWnd::done(int result)
{
    if (result != Accepted && Velmocommons::InputSnapshot(*this) != FShownInput &&
        Velmocommons::AskOrOpen(Velmocommons::GTL_LngStr("OBJECTBASEWND", "DiscardInputQuery"), "") !=
            Velmocommons::TAskOrOpenAnswer::Yes)
        return;
    TBaseForm::done(result);
}

} // namespace Clientsettings

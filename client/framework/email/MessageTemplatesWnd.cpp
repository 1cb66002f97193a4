/*
 * Edits a private copy of the message templates, so the caller's list changes only through
 * SaveTemplates. The expected order is LoadTemplates, Execute and, when that returns true,
 * SaveTemplates. A second copy, taken at loading, stays untouched as the baseline that tells
 * whether cancelling would lose anything.
 */
#include "client/framework/email/MessageTemplatesWnd.h"

#include "client/commons/email/ComposeEmailRules.h"
#include "client/framework/email/ComposeEmailFrame.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_MessageTemplatesWnd.h" // made by uic from MessageTemplatesWnd.ui

namespace Velmocommons {

TMessageTemplatesWnd::TMessageTemplatesWnd(QWidget* parent)
    : TBaseForm("MessageTemplatesWnd", parent)
    , FUi(std::make_unique<Ui::TMessageTemplatesWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    FUi->ComposeFrame->SetManageTemplates(true);
    connect(FUi->BOK, &QPushButton::clicked, this, &TMessageTemplatesWnd::Confirm);
    connect(FUi->BCancel, &QPushButton::clicked, this, &TMessageTemplatesWnd::reject);
    GTL_UpdateMe(*this);
}

TMessageTemplatesWnd::~TMessageTemplatesWnd() = default;

void TMessageTemplatesWnd::SetFontFamily(const std::string& family)
{
    FUi->ComposeFrame->FontFamily = family;
}

void TMessageTemplatesWnd::SetFontSize(int size)
{
    FUi->ComposeFrame->FontSize = size;
}

void TMessageTemplatesWnd::LoadTemplates(const Companysettings::TMessageTemplates& source)
{
    // The frame works on pointers into FEditedTemplates, so it lets go of the list before Copy
    // replaces the contents. Clearing the message also resets Modified, so text left from an
    // earlier session raises no question.
    FUi->ComposeFrame->SetTemplates(nullptr);
    FUi->ComposeFrame->SetTitle({});
    FUi->ComposeFrame->SetMessage({});
    FEditedTemplates.Copy(source);
    FLoadedTemplates.Copy(source);
    FUi->ComposeFrame->SetTemplates(&FEditedTemplates);
}

void TMessageTemplatesWnd::SaveTemplates(Companysettings::TMessageTemplates& destination) const
{
    destination.Copy(FEditedTemplates);
}

bool TMessageTemplatesWnd::Execute(QWidget* parent)
{
    struct TPopupScope
    {
        TMessageTemplatesWnd& Window;
        ~TPopupScope() { Window.UninitializeDynamicPopup(); }
    } scope{*this};
    InitializeDynamicPopup(parent);
    FUi->ComposeFrame->setFocus();
    return exec() == Accepted;
}

void TMessageTemplatesWnd::Confirm()
{
    // When the user cancels the question about typed work, the window stays open.
    if (FUi->ComposeFrame->ConfirmSaveChanges()) {
        accept();
    }
}

// Overrides the dialog's own reject, so Esc and the title bar's close button ask the same question
// as Cancel.
void TMessageTemplatesWnd::reject()
{
    // Two kinds of loss are checked: text typed but not yet saved into a template, and a list that
    // differs from the baseline, for instance after one template was deleted.
    const bool edited =
        FUi->ComposeFrame->Modified() || !Clientcommons::SameTemplates(FEditedTemplates, FLoadedTemplates);
    // Any answer but Yes keeps the window open with the edits intact.
    if (edited && AskOrOpen(GTL_LngStr("OBJECTBASEWND", "DiscardInputQuery"), "") != TAskOrOpenAnswer::Yes) {
        return;
    }
    TBaseForm::reject();
}

} // namespace Velmocommons

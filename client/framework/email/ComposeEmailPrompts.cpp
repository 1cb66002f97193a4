/*
 * Asks for one line of text in a modal window and returns it as an optional; the derived classes
 * add no behaviour, only their section name and whether an empty value may be confirmed.
 */
#include "client/framework/email/ComposeEmailPrompts.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"

#include <QLineEdit>

namespace Velmocommons {

TComposeEmailPromptWnd::TComposeEmailPromptWnd(std::string section, bool allowEmpty, QWidget* parent)
    : TValueWnd(std::move(section), parent)
{
    FDynamicPopup = true;
    SetAllowEmpty(allowEmpty);
    GTL_UpdateMe(*this);
}

std::optional<std::string> TComposeEmailPromptWnd::Ask(QWidget* parent, const std::string& value)
{
    // The destructor takes the popup setup back on both returns and on an exception.
    struct TPopupScope
    {
        TComposeEmailPromptWnd& Window;
        ~TPopupScope() { Window.UninitializeDynamicPopup(); }
    } scope{*this};
    InitializeDynamicPopup(parent);
    SetValue(ToQString(value));
    // Puts the cursor behind the proposed text with nothing selected, so typing continues the
    // value instead of replacing it; this has to follow SetValue.
    EValue->end(false);
    if (exec() != Accepted) {
        return std::nullopt;
    }
    return ToStdString(GetValue());
}

TComposeEmailImageWnd::TComposeEmailImageWnd(QWidget* parent)
    : TComposeEmailPromptWnd("ComposeEmailImageWnd", false, parent)
{
}

TComposeEmailLinkWnd::TComposeEmailLinkWnd(QWidget* parent)
    : TComposeEmailPromptWnd("ComposeEmailLinkWnd", false, parent)
{
}

TComposeEmailMailLinkWnd::TComposeEmailMailLinkWnd(QWidget* parent)
    : TComposeEmailPromptWnd("ComposeEmailMailLinkWnd", false, parent)
{
}

TNewMessageTemplateWnd::TNewMessageTemplateWnd(QWidget* parent)
    : TComposeEmailPromptWnd("NewMessageTemplateWnd", true, parent)
{
}

} // namespace Velmocommons

#include "client/framework/frames/dictionary/ValueWndPrompt.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/frames/ValueWnd.h"

namespace Velmocommons {

bool TValueWndPrompt::AskValue(QWidget& parent, std::string& value)
{
    QWidget* owner = parent.window();
    if (!FWindow)
        FWindow = new TValueWnd(owner);
    else if (FWindow->parentWidget() != owner)
        FWindow->setParent(owner, FWindow->windowFlags());
    // An entry without a text could not be told from the empty choice.
    FWindow->SetAllowEmpty(false);
    FWindow->SetValue(ToQString(value));
    if (FWindow->exec() != QDialog::Accepted)
        return false;
    value = ToStdString(FWindow->GetValue());
    return true;
}

TValueWndPrompt& TValueWndPrompt::Application()
{
    static TValueWndPrompt prompt;
    return prompt;
}

} // namespace Velmocommons

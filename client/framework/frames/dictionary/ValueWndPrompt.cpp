#include "client/framework/frames/dictionary/ValueWndPrompt.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/frames/ValueWnd.h"
#include "client/framework/frames/dictionary/MultiLingualDictionaryEditWnd.h"

namespace Velmocommons {

namespace {

// The window of the asker's window, made there or moved to it.
template <typename TWindow> TWindow& WindowOver(QPointer<TWindow>& window, QWidget& parent)
{
    QWidget* owner = parent.window();
    if (!window)
        window = new TWindow(owner);
    else if (window->parentWidget() != owner)
        window->setParent(owner, window->windowFlags());
    return *window;
}

} // namespace

bool TValueWndPrompt::AskValue(QWidget& parent, std::string& value)
{
    WindowOver(FWindow, parent);
    // An entry without a text could not be told from the empty choice.
    FWindow->SetAllowEmpty(false);
    FWindow->SetValue(ToQString(value));
    if (FWindow->exec() != QDialog::Accepted)
        return false;
    value = ToStdString(FWindow->GetValue());
    return true;
}

bool TValueWndPrompt::AskLanguageValues(QWidget& parent, Datacore::TBasicDataObject& entry)
{
    return WindowOver(FLanguagesWindow, parent).Edit(entry);
}

TValueWndPrompt& TValueWndPrompt::Application()
{
    static TValueWndPrompt prompt;
    return prompt;
}

} // namespace Velmocommons

#pragma once

#include "client/framework/forms/TranslatedWindow.h"

#include <QWidget>

#include <string>

namespace Velmocommons {
class TAppSettingsBase;
}

// One page of a settings window: a widget that loads its controls from a settings object, checks
// them and saves them back. Its texts come from its own shell section, whose own key is the page's
// caption (the window's list shows it). A page that refuses its values shows its own message.
// GUI thread only.
namespace Velmocommons {

class TAppSettingsFrame : public QWidget, public TTranslatedWindow
{
    Q_OBJECT

public:
    explicit TAppSettingsFrame(std::string section, QWidget* parent = nullptr);

    // Whether the values may be saved; the base accepts.
    virtual bool ValidatePage() { return true; }
    virtual void LoadFromSettings(TAppSettingsBase& settings) = 0;
    virtual void SaveToSettings(TAppSettingsBase& settings) = 0;

    // The caption the shell gave the page.
    QString Caption() const { return windowTitle(); }
};

} // namespace Velmocommons

#pragma once

#include <functional>

class QWidget;

namespace Companysettings {
class TMySettings;
}

// The e-mail settings as the send window's settings button opens them; the application's, set once
// (TSendEmailWnd::SetSettingsEditor). GUI thread only.
namespace Velmocommons {

class TEmailSettingsEditor
{
public:
    virtual ~TEmailSettingsEditor() = default;

    // Lets the user edit the e-mail settings he may edit over parent and stores them on his OK;
    // shown is given the settings edited after the window closed (also when cancelled). A user who
    // may edit none is refused and shown is not called.
    virtual void EditEmailSettings(QWidget& parent,
                                   const std::function<void(const Companysettings::TMySettings& edited)>& shown) = 0;
};

} // namespace Velmocommons

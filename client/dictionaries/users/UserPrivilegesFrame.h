#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

class QComboBox;

// The user type of the user window: administrator (entry 0, privileges 1) or standard (entry 1,
// privileges 2; also when nothing is chosen). OnPrivilegesChange fires when the user picks an entry,
// never on SetPrivileges. The host's window texts name the entries (its section includes
// USERPRIVILEGESFRAME). Disabling the frame disables its combo. GUI thread only.
namespace Clientdictionaries {

class TUserPrivilegesFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TUserPrivilegesFrame(QWidget* parent = nullptr);

    QComboBox* CBUserPrivileges = nullptr;
    std::function<void(TUserPrivilegesFrame& sender)> OnPrivilegesChange;

    std::uint32_t GetPrivileges() const;
    // 1 chooses the administrator, any other value the standard user.
    void SetPrivileges(std::uint32_t privileges);
};

} // namespace Clientdictionaries

#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <string>

namespace Ui {
class TNewPasswordWindow;
}

// The new password of a user whose password has expired, typed twice (NewPasswordWindow.ui). OK is
// enabled while both entries, trimmed as the login window trims, are the same and not empty.
// Cancel and Esc ask first, since the program cannot go on without it. Fixed Polish texts;
// section [NEWPASSWORDWND]. GUI thread only.
namespace Velmocommons {

class TNewPasswordWindow : public TBaseForm
{
    Q_OBJECT

public:
    explicit TNewPasswordWindow(QWidget* parent = nullptr);
    ~TNewPasswordWindow() override;

    // Shows the window with both entries empty; on OK gives the trimmed entries and empties the
    // boxes. False when cancelled.
    bool Ask(std::string& password1, std::string& password2);

    void reject() override;

private:
    void UpdateOkButton();

    std::unique_ptr<Ui::TNewPasswordWindow> FUi;
};

} // namespace Velmocommons

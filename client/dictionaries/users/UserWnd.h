#pragma once

#include "client/dictionaries/users/UserRules.h"
#include "client/objectwindows/editwindows/ObjectBaseWndEx.h"

#include <memory>
#include <vector>

class QCheckBox;
class QTabWidget;

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

namespace Gxdataspace {
class TSystemUser;
} // namespace Gxdataspace

namespace Ui {
class TUserWnd;
} // namespace Ui

// The editor of one user account (mode 1): profile, privileges and the settings sections the user
// keeps for himself. The password edits are always empty when the window opens; a password is
// sent only when one is typed, and only where a login password may travel (the connection says
// where; otherwise the window refuses with a message). A save never sends the user's own settings,
// which the user may have stored meanwhile. A failed check shows its message on its page; a refusal
// of the server is shown and the window stays open with the input. An update releases the edit
// lock. The form is UserWnd.ui; the check boxes of the departments and of the settings sections are
// made from the rules' tables into its named layouts. One instance serves the program; GUI thread only.
namespace Clientdictionaries {

class TUserWnd : public Velmocommons::TObjectBaseWndEx
{
    Q_OBJECT

public:
    explicit TUserWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);
    ~TUserWnd() override;

    // The check box of a section or settings bit, by its name ("CBSales", "CBSettingsSeller").
    QCheckBox* CheckBox(const char* name) const;

    void ObjectToControls(bool firstTime) override;
    bool ApplyControls(bool validate) override;
    void OnShellLoaded() override;

protected:
    std::vector<std::uint32_t> UpdatedColumns() const override;
    void showEvent(QShowEvent* event) override;

private:
    void UpdatePrivilegeControls();
    TUserInput Input() const;
    void Refuse(const char* messageKey, int page, QWidget* focus);
    QWidget* FocusOf(TUserError error) const;
    void SalesOrVindicationClicked();
    void ProvideObjectsHistoryClicked(bool checked);

    std::unique_ptr<Ui::TUserWnd> FUi;
    // The form's top widget (PageControl), which the form object does not hold.
    QTabWidget* FPages = nullptr;
    Clientcommons::TServerConnection& FConnection;
    Gxdataspace::TSystemUser* FUser = nullptr;
    bool FPasswordSent = false;
    std::vector<QCheckBox*> FDepartmentBoxes;
    std::vector<QCheckBox*> FSettingsBoxes;
};

} // namespace Clientdictionaries

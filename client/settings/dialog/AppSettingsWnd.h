#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "client/settings/dialog/SettingsPageList.h"
#include "client/framework/settings/AppSettingsWndBase.h"

#include <optional>
#include <vector>

class QLabel;

// The settings dialog of the three scopes: the company's global settings, the user's own ones (the
// pages of his settings scope) and this computer's. Each showing makes the scope's pages anew, in
// their fixed order, titles the dialog by scope and loads the pages from the settings object it was
// given; OK saves the pages into that object only. The dialog keeps its current pages in a small
// registry (Page). Section [APPSETTINGSWND]. GUI thread only.
namespace Clientsettings {

class TAppSettingsWnd : public Velmocommons::TAppSettingsWndBase
{
    Q_OBJECT

public:
    // The connection stays the caller's and outlives the dialog.
    explicit TAppSettingsWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

    // Set before showing.
    TSettingsScope Scope = TSettingsScope::Global;
    // The page shown first; the first one listed when unset or not listed.
    std::optional<TSettingsPageKind> FirstPage;

    // The page of that class now listed; null when the scope lists none.
    template <typename TPage> TPage* Page() const
    {
        for (int i = 0; i < GetPageCount(); ++i) {
            if (auto* page = dynamic_cast<TPage*>(GetPage(i))) {
                return page;
            }
        }
        return nullptr;
    }

    void OnShellLoaded() override;
    Clientcommons::TServerConnection& Connection() const { return FConnection; }

    QLabel* LNotice;
    QLabel* IconImage;

protected:
    void CreatePages() override;
    void showEvent(QShowEvent* event) override;

private:
    Velmocommons::TAppSettingsFrame* MakePage(TSettingsPageKind kind);
    std::vector<TSettingsPageKind> ListedPages() const;

    Clientcommons::TServerConnection& FConnection;
};

} // namespace Clientsettings

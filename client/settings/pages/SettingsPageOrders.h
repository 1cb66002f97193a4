#pragma once

#include "client/settings/pages/SettingsPage.h"
#include "client/settings/pages/StockScopeFrames.h"

class QCheckBox;

namespace Velmocommons {
class TDocLanguageFrame;
}

// The orders page: the defaults of a new order (kind, status, print languages, completion date and
// the statuses of its items) and what the planning of stock availability counts besides the current
// stock (orders' reservations, planned supplies) and how far ahead each counts, in the frames the
// application registered (none without them). Section [SETTINGSPAGEORDERS]. GUI thread only.
namespace Clientsettings {

class TSettingsPageOrders : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPageOrders(QWidget* parent = nullptr);

    Velmocommons::TDocLanguageFrame* OrderDocsLanguage1Frame;
    QCheckBox* CBUseLanguage2;
    Velmocommons::TDocLanguageFrame* OrderDocsLanguage2Frame;
    QCheckBox* CBOrdered;
    QCheckBox* CBSupplies;
    // Empty widgets when no frame is registered.
    TStockScopeFrame OrderedScope;
    TStockScopeFrame SuppliesScope;

protected:
    void LoadPage(S& settings) override;
    void SavePage(S& settings) override;
    void UpdateControls() override;
};

} // namespace Clientsettings

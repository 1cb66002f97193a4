#pragma once

#include "client/objectwindows/editwindows/ObjectBindings.h"
#include "client/framework/forms/BaseForm.h"

#include <memory>

namespace Ui {
class TCIPurchaserThirdPartyOptionsWnd;
} // namespace Ui

namespace Gxdataspace {
class TCustomer;
class TThirdParty;
} // namespace Gxdataspace

// One original additional purchaser of a corrected invoice: whether it is corrected, and its name,
// address and country; the VAT ID, its type and the role are shown read only. Marking it corrected
// is taken back at once when its counterpart among the recipient's additional purchasers is not in
// use (CIPartyRules). The caller sets ThirdParty and Recipient (not owned), calls
// LoadFromThirdParty, shows it modally and on OK calls ApplyToThirdParty. OK checks nothing. Laid
// out by CIPurchaserThirdPartyOptionsWnd.ui; section CIPURCHASERTHIRDPARTYOPTIONSWND. Made once and
// kept; GUI thread only.
namespace Clientsales {

class TCIPurchaserThirdPartyOptionsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TCIPurchaserThirdPartyOptionsWnd(QWidget* parent = nullptr);
    ~TCIPurchaserThirdPartyOptionsWnd() override;

    Gxdataspace::TThirdParty* ThirdParty = nullptr;
    Gxdataspace::TCustomer* Recipient = nullptr;

    virtual void UpdateControls();
    virtual void LoadFromThirdParty();
    virtual void ApplyToThirdParty();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UseClicked();

    std::unique_ptr<Ui::TCIPurchaserThirdPartyOptionsWnd> FUi;
    Velmocommons::TObjectBindings<Gxdataspace::TCustomer> FBindings;
    bool FUpdating = false;
};

} // namespace Clientsales

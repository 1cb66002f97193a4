#pragma once

#include "client/framework/forms/BaseForm.h"

class QPushButton;

namespace Gxdataspace {
class TThirdParty;
} // namespace Gxdataspace

// The dialog that edits one third party in its frame: OK closes only when the frame's checks pass.
// The caller sets FThirdParty (not owned), calls ObjectToControls, shows it modally and on OK calls
// ControlsToObject; Cancel leaves the third party untouched. It pops up over the window that opened
// it. Texts from section THIRDPARTYOPTIONSWND. One instance serves the program; GUI thread only.
namespace Clientdictionaries {

class TThirdPartyFrame;

class TThirdPartyOptionsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TThirdPartyOptionsWnd(QWidget* parent = nullptr);

    TThirdPartyFrame* ThirdPartyFrame = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BCancel = nullptr;

    Gxdataspace::TThirdParty* FThirdParty = nullptr;

    void ObjectToControls();
    void ControlsToObject();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace Clientdictionaries

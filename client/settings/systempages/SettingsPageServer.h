#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "client/settings/pages/SettingsPage.h"

class QPushButton;
class QSpinBox;

namespace Clientnumbering {
class TSeqNoModeFrame;
class TSeqNoTemplatesWnd;
} // namespace Clientnumbering

// The data server page: the numbering mode with the number templates (edited in the template editor,
// which keeps its working list until the dialog saves; choosing automatic numbering offers their
// hint) and the users' session time-out, all applied by the server itself. Section
// [SETTINGSPAGESERVER]. GUI thread only.
namespace Clientsettings {

class TSettingsPageServer : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPageServer(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

    Clientnumbering::TSeqNoModeFrame* SeqNoModeFrame;
    QPushButton* BSerialNoTemplates;
    QSpinBox* ESessionTimeout;
    Clientnumbering::TSeqNoTemplatesWnd* TemplatesWnd;

protected:
    void LoadPage(S& settings) override;
    void SavePage(S& settings) override;
    void UpdateControls() override;
};

} // namespace Clientsettings

#pragma once

#include "client/framework/editwindows/ObjectBaseWndEx.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace Gxdataspace {
class TCustomerAssistant;
} // namespace Gxdataspace

// The editor of one orders leading person: its full name and whether it is active. Saving refuses
// an empty name and a name another person already has (the server's duplicate check), keeping the
// window open with the typed text; an update releases the edit lock. Other server errors propagate.
// One instance serves the program; GUI thread only.
namespace Clientdictionaries {

class TCustomerAssistantWnd : public Velmocommons::TObjectBaseWndEx
{
    Q_OBJECT

public:
    explicit TCustomerAssistantWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

    QLabel* LFullName = nullptr;
    QLineEdit* EFullName = nullptr;
    QCheckBox* CBActive = nullptr;
    QLabel* LNotice = nullptr;

    bool SaveObject(bool closing) override;
    bool ApplyControls(bool validate) override;
    void ObjectToControls(bool firstTime) override;
    void OnShellLoaded() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Gxdataspace::TCustomerAssistant* FAssistant = nullptr;
};

} // namespace Clientdictionaries

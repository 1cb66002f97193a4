#pragma once

#include "client/objectwindows/editwindows/ObjectBaseWndEx.h"
#include "client/objectwindows/editwindows/ObjectBindings.h"

#include <memory>

namespace Gxdataspace {
class TCustomerAssistant;
} // namespace Gxdataspace

namespace Ui {
class TCustomerAssistantWnd;
} // namespace Ui

// The editor of one orders leading person: its full name and whether it is active. Saving refuses
// an empty name and a name another person already has (the server's duplicate check), keeping the
// window open with the typed text; an update releases the edit lock. Other server errors propagate.
// The form is CustomerAssistantWnd.ui, its fields bound to the person's properties. One instance
// serves the program; GUI thread only.
namespace Clientdictionaries {

class TCustomerAssistantWnd : public Velmocommons::TObjectBaseWndEx
{
    Q_OBJECT

public:
    explicit TCustomerAssistantWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);
    ~TCustomerAssistantWnd() override;

    bool SaveObject(bool closing) override;
    bool ApplyControls(bool validate) override;
    void ObjectToControls(bool firstTime) override;
    void OnShellLoaded() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TCustomerAssistantWnd> FUi;
    Velmocommons::TObjectBindings<Gxdataspace::TCustomerAssistant> FBindings;
    Gxdataspace::TCustomerAssistant* FAssistant = nullptr;
};

} // namespace Clientdictionaries

#pragma once

#include "client/framework/forms/BaseForm.h"

#include <functional>
#include <string>

class QPushButton;
class QRadioButton;

// The choice of how much the customers list and pick window show: 1 basic, 2 extended information
// (the setting CustomersListView). OK closes with Accepted only when the view changed; the setting
// then takes it and the user's own settings go to the server through SaveCustomSettings, whose
// failure only warns (the view stays for the session). Texts from section CUSTOMERSLISTVIEWWND.
// One instance serves the program; GUI thread only.
namespace Clientdictionaries {

class TCustomersListViewWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TCustomersListViewWnd(QWidget* parent = nullptr);

    QRadioButton* RBBasic = nullptr;
    QRadioButton* RBExtended = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BCancel = nullptr;

    // False with the reason; unset: nothing is stored.
    std::function<bool(std::string& error)> SaveCustomSettings;

    // 1 basic, 2 extended; other values change nothing.
    void SetView(int view);
    // 0 when neither is checked.
    int GetView() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Confirm();
};

} // namespace Clientdictionaries

#pragma once

#include "client/framework/forms/BaseForm.h"
#include "shared/vatentities/VatRegisterEntitiesList.h"

class QPushButton;
class QTreeWidget;

// The entities one VAT payer register search found, for the user to pick the one to report:
// name, NIP, REGON and address. Select closes with OK on the selected row. Built once and kept;
// GUI thread only.
namespace Clientlookups {

class TVatRegisterClientSelectEntityWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TVatRegisterClientSelectEntityWnd(QWidget* parent = nullptr);

    // Not owned; FillList shows it.
    const Vatentities::TVatRegisterEntitiesList* Entities = nullptr;

    void FillList();
    // The index in Entities of the (first) selected row; -1 when none is selected.
    int SelectedIndex() const;
    void UpdateButtons();

    QTreeWidget* ListView = nullptr;
    QPushButton* BSelect = nullptr;
    QPushButton* BClose = nullptr;

    void OnShellLoaded() override;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace Clientlookups

#pragma once

#include "client/framework/forms/BaseForm.h"

#include <cstdint>

class QComboBox;
class QPushButton;
class QTreeWidget;

// The pick dialog of one currency from the client's cached currencies: all of them, or those of NBP
// table A or B (PLN, which has no table, is in every range), sorted by name or ISO code by a click on
// the column's header. It opens on the range of the currency the caller set, with that currency
// chosen; Select (or a double click, or Enter) ends it with OK and the chosen id. Built once and
// kept; the caches' server errors propagate. GUI thread only.
namespace Clientdictionaries {

class TCurrencySelectWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TCurrencySelectWnd(QWidget* parent = nullptr);

    QComboBox* CBRange = nullptr;
    QTreeWidget* List = nullptr;
    QPushButton* BSelect = nullptr;
    QPushButton* BCancel = nullptr;

    std::uint32_t SelectedId() const { return FSelectedId; }
    // Taken only for an id of the cached currencies.
    void SetCurrencyId(std::uint32_t id);
    void FillList();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateControls();
    void SelectClicked();

    int FSortColumn = 0;
    std::uint32_t FSelectedId = 0;
};

} // namespace Clientdictionaries

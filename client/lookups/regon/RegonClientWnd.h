#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/lookups/regon/RegonRules.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The REGON search window: exactly one of NIP, REGON and KRS; Search (or Enter in an edit) checks
// it and closes with OK. Built once and kept, so a later search shows what was typed; GUI thread.
namespace Clientlookups {

class TRegonClientWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TRegonClientWnd(QWidget* parent = nullptr);

    // Trimmed.
    TRegonIdentifiers GetIdentifiers() const;
    void ClearIdentifiers();
    void UpdateSearchButton();
    // Refuses none or several identifiers, asks about a doubtful one, then accepts.
    void Search();

    QLabel* LNotice = nullptr;
    QLabel* LNip = nullptr;
    QLineEdit* ENip = nullptr;
    QLabel* LRegon = nullptr;
    QLineEdit* ERegon = nullptr;
    QLabel* LKrs = nullptr;
    QLineEdit* EKrs = nullptr;
    QPushButton* BSearch = nullptr;
    QPushButton* BCancel = nullptr;

    void OnShellLoaded() override;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace Clientlookups

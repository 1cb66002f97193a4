#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QSpinBox;

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// The orders list's "Completion" dialog: whether orders whose completion dates come within a number
// of days are drawn in red. It reads the settings when shown and writes them on OK only; Cancel
// stores nothing. The day count changes by its arrows only. GUI thread only.
namespace Clientwarehouse {

class TOrdersListCompletionsWnd : public QDialog
{
    Q_OBJECT

public:
    TOrdersListCompletionsWnd(Companysettings::TMySettings& settings, QWidget* parent = nullptr);

    void UpdateControls();
    // Puts the dialog's top-right corner at the top-right corner of the button.
    void PlaceAt(const QWidget& button);
    void ApplyTexts();

    QCheckBox* CBHighlightOverdue = nullptr;
    QSpinBox* EOverdue = nullptr;
    QLabel* LOverdue = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Companysettings::TMySettings& FSettings;
};

} // namespace Clientwarehouse

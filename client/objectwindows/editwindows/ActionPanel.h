#pragma once

#include <QString>

class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

// The row of buttons under an edit window's body ("ActionPanel"): the window's own buttons, then
// Save (accepts the window) and Cancel (rejects it) at its end. GUI thread only.
namespace Velmocommons {

struct TActionPanel
{
    QWidget* Panel;
    // Without margins; the window adds its own buttons, stretches and spacings in order.
    QHBoxLayout* Buttons;
    QPushButton* Save = nullptr;
    QPushButton* Cancel = nullptr;
};

// The panel, empty, at the end of the window's layout.
TActionPanel AddActionPanel(QWidget& window, QBoxLayout& layout);
// Save and Cancel at the end of the panel's row, with their first texts.
void AddSaveAndCancel(QDialog& window, TActionPanel& panel, const QString& saveText = {},
                      const QString& cancelText = {});

} // namespace Velmocommons

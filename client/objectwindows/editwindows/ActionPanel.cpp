#include "client/objectwindows/editwindows/ActionPanel.h"

#include "client/framework/forms/ActionButton.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace Velmocommons {

TActionPanel AddActionPanel(QWidget& window, QBoxLayout& layout)
{
    auto* panel = new QWidget(&window);
    panel->setObjectName(QStringLiteral("ActionPanel"));
    auto* buttons = new QHBoxLayout(panel);
    buttons->setContentsMargins(0, 0, 0, 0);
    layout.addWidget(panel);
    return {panel, buttons};
}

void AddSaveAndCancel(QDialog& window, TActionPanel& panel, const QString& saveText,
                      const QString& cancelText)
{
    panel.Save = PushButton(panel.Panel, "BSave", saveText);
    panel.Cancel = PushButton(panel.Panel, "BCancel", cancelText);
    panel.Buttons->addWidget(panel.Save);
    panel.Buttons->addWidget(panel.Cancel);
    QObject::connect(panel.Save, &QPushButton::clicked, &window, &QDialog::accept);
    QObject::connect(panel.Cancel, &QPushButton::clicked, &window, &QDialog::reject);
}

} // namespace Velmocommons

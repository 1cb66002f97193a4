#include "client/framework/editwindows/ActionPanel.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace Velmocommons {

QPushButton* ActionButton(const char* name, QWidget& panel, const QString& text)
{
    auto* button = new QPushButton(text, &panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

TActionPanel AddActionPanel(QWidget& window, QBoxLayout& layout)
{
    auto* panel = new QWidget(&window);
    panel->setObjectName(QStringLiteral("ActionPanel"));
    auto* buttons = new QHBoxLayout(panel);
    buttons->setContentsMargins(0, 0, 0, 0);
    layout.addWidget(panel);
    return {panel, buttons};
}

void AddSaveAndCancel(QDialog& window, TActionPanel& panel, const QString& saveText, const QString& cancelText)
{
    panel.Save = ActionButton("BSave", *panel.Panel, saveText);
    panel.Cancel = ActionButton("BCancel", *panel.Panel, cancelText);
    panel.Buttons->addWidget(panel.Save);
    panel.Buttons->addWidget(panel.Cancel);
    QObject::connect(panel.Save, &QPushButton::clicked, &window, &QDialog::accept);
    QObject::connect(panel.Cancel, &QPushButton::clicked, &window, &QDialog::reject);
}

} // namespace Velmocommons

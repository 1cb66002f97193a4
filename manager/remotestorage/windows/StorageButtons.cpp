#include "manager/remotestorage/windows/StorageButtons.h"

#include "client/framework/forms/GuardedHandler.h"
#include "manager/remotestorage/windows/NamedWidget.h"

#include <QHBoxLayout>

namespace Remotefilestorage {

QHBoxLayout* NewStorageButtons(QWidget& window, std::initializer_list<TStorageButton> buttons)
{
    auto* row = new QHBoxLayout;
    for (const TStorageButton& entry : buttons) {
        auto* button = Named(new QPushButton(QString::fromUtf8(entry.Text), &window), entry.Name);
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, &window,
                         [clicked = entry.Clicked] { Velmocommons::RunGuarded(clicked); });
        row->addWidget(button);
        *entry.Button = button;
    }
    return row;
}

} // namespace Remotefilestorage

#include "manager/remotestorage/windows/StorageButtons.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/Named.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QHBoxLayout>

namespace Remotefilestorage {

using Velmocommons::Naming::Named;

QHBoxLayout* NewStorageButtons(QWidget& window, const char* section,
                               std::initializer_list<TStorageButton> buttons)
{
    auto* row = new QHBoxLayout;
    for (const TStorageButton& entry : buttons) {
        auto* button = Named(
            new QPushButton(QString::fromStdString(Velmocommons::GTL_LngStr(section, entry.Key)), &window),
            entry.Name);
        button->setToolTip(button->text());
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, &window,
                         [clicked = entry.Clicked] { Velmocommons::RunGuarded(clicked); });
        row->addWidget(button);
        *entry.Button = button;
    }
    return row;
}

} // namespace Remotefilestorage

#include "client/invoicelists/batchwindows/BatchActions.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/invoicelists/batchwindows/InvoicesBatchOutput.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QAction>
#include <QMenu>

#include <iterator>

namespace Clientinvoicelists {

namespace {

constexpr const char* ListSection = "INVOICESLISTWND";
constexpr int WithDialog = -1;

struct TBatchCommand
{
    const char* name;
    int copyHeaders; // WithDialog for the Setup item
    bool save;
};

constexpr TBatchCommand Commands[] = {
    {"APrintOrg", 1, false}, {"APrintCopy", 2, false}, {"APrintCopyOrg", 0, false}, {"APrintDoc", WithDialog, false},
    {"ASaveOrg", 1, true},   {"ASaveCopy", 2, true},   {"ASaveCopyOrg", 0, true},   {"ASaveDoc", WithDialog, true},
};

constexpr const char* MenuNames[] = {"popPrintDocuments", "popSaveDocuments"};

QString ListText(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(ListSection, key));
}

} // namespace

TBatchActions::TBatchActions(TInvoicesBatchOutput& batch, QObject& owner)
{
    for (const TBatchCommand& command : Commands) {
        auto* action = new QAction(&owner);
        action->setObjectName(QString::fromLatin1(command.name));
        QObject::connect(action, &QAction::triggered, &owner, [&batch, command] {
            Velmocommons::RunGuarded([&] {
                if (command.copyHeaders == WithDialog) {
                    batch.ProcessDocumentsWithDialog(command.save);
                } else {
                    batch.ProcessDocuments(command.copyHeaders, command.save);
                }
            });
        });
        FActions.push_back(action);
    }
}

void TBatchActions::AddMenusTo(QMenu& menu)
{
    menu.addSeparator();
    const std::size_t perMenu = FActions.size() / std::size(MenuNames);
    for (std::size_t index = 0; index < std::size(MenuNames); ++index) {
        QMenu* submenu = menu.addMenu(ListText(MenuNames[index]));
        submenu->setObjectName(QString::fromLatin1(MenuNames[index]));
        for (std::size_t item = 0; item < perMenu; ++item) {
            if (item + 1 == perMenu) {
                submenu->addSeparator();
            }
            submenu->addAction(FActions[index * perMenu + item]);
        }
        FMenus.push_back(submenu);
    }
}

void TBatchActions::UpdateActions(int selectedRows)
{
    for (std::size_t index = 0; index < FActions.size(); ++index) {
        FActions[index]->setEnabled(Commands[index].copyHeaders == WithDialog || selectedRows >= 1);
    }
}

void TBatchActions::ApplyTexts()
{
    for (std::size_t index = 0; index < FActions.size(); ++index) {
        FActions[index]->setText(ListText(Commands[index].name));
    }
    for (std::size_t index = 0; index < FMenus.size(); ++index) {
        FMenus[index]->setTitle(ListText(MenuNames[index]));
    }
}

} // namespace Clientinvoicelists

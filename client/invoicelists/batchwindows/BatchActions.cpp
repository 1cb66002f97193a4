/*
 * Builds one action per row of a fixed command table and turns a trigger into a call of the batch
 * output, with the row's copy headers or through a dialog. Actions and table rows share their
 * index, and both enabling and texts rely on that.
 */
#include "client/invoicelists/batchwindows/BatchActions.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/invoicelists/batchwindows/InvoicesBatchOutput.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QAction>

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

// The row order is the order of Actions(), so a moved row moves its menu item. The name serves
// both as object name and as text key.
constexpr TBatchCommand Commands[] = {
    {"APrintOrg", 1, false}, {"APrintCopy", 2, false}, {"APrintCopyOrg", 0, false}, {"APrintDoc", WithDialog, false},
    {"ASaveOrg", 1, true},   {"ASaveCopy", 2, true},   {"ASaveCopyOrg", 0, true},   {"ASaveDoc", WithDialog, true},
};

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
        // The row is copied into the handler, while batch is held by reference and must outlive
        // the actions.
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

void TBatchActions::UpdateActions(int selectedRows)
{
    for (std::size_t index = 0; index < FActions.size(); ++index) {
        // With no row selected APrintOrg (1) goes grey, while APrintDoc (WithDialog) stays
        // enabled.
        FActions[index]->setEnabled(Commands[index].copyHeaders == WithDialog || selectedRows >= 1);
    }
}

void TBatchActions::ApplyTexts()
{
    for (std::size_t index = 0; index < FActions.size(); ++index) {
        FActions[index]->setText(ListText(Commands[index].name));
    }
}

} // namespace Clientinvoicelists

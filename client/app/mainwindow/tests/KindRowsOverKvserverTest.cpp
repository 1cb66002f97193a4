// Every kind's rows name windows and commands the program has. The main window's registry, which
// every domain registers its windows with, opens the list window of the kind's saved documents and
// edits the documents its factory makes; its new-document command is an action of the lists that
// start the kind (the customers', the products'), its duplicate command and its new one are the
// main window's invoice menus', and a command no list starts is its own list's or the main
// window's. An action resolves when the window's shell section gives it its text and a menu or a
// button offers it.
#include "client/app/mainwindow/tests/MainWindowOverKvserver.h"
#include "client/commons/kinds/ClientKindTable.h"
#include "client/framework/windows/ListWindow.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "shared/protocol/DocumentKindTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace KindRowsTesting {
namespace {

using Clientcommons::TClientKindRow;
using Clientcommons::TKindCell;
using Clientcommons::TKindFlag;

class KindRowsOverKvserver : public MainWindowOverKvserver::TMainWindowOverKvserver
{
protected:
    // The list window of that name, opened through the registry as the main window's commands do.
    Velmocommons::TListWindow* OpenedList(std::string_view name, int argument = 0)
    {
        mainWindow.Registry().Open(name, argument);
        QCoreApplication::processEvents();
        return mainWindow.Registry().Shown(name);
    }
};

bool HasAction(const QObject* window, std::string_view name)
{
    const QAction* action =
        window != nullptr
            ? window->findChild<QAction*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))
            : nullptr;
    return action != nullptr && !action->text().isEmpty() &&
           std::ranges::any_of(action->associatedObjects(), [](const QObject* offer) {
               return qobject_cast<const QMenu*>(offer) != nullptr ||
                      qobject_cast<const QAbstractButton*>(offer) != nullptr;
           });
}

TEST_F(KindRowsOverKvserver, EveryRowsWindowsAndCommandsResolve)
{
    const QObject* customers = OpenedList("CustomersListWnd");
    const QObject* products = OpenedList("ProductsListWnd", 1);
    ASSERT_NE(customers, nullptr);
    ASSERT_NE(products, nullptr);
    for (const Protocol::TDocumentKindRow& kind : Protocol::DocumentKindRows) {
        SCOPED_TRACE(std::string(kind.Name));
        const TClientKindRow& row = Clientcommons::ClientKindRow(kind.Kind);
        const std::string_view listName = row.ListWindow.Text;
        ASSERT_TRUE(mainWindow.Registry().Has(listName)) << listName;
        const QObject* list = OpenedList(listName);
        EXPECT_NE(list, nullptr) << listName << " does not open";
        if (row.Factory.Cell == TKindCell::Stated) {
            EXPECT_TRUE(mainWindow.Registry().Documents().Has(static_cast<std::uint16_t>(kind.TypeId)))
                << "no window edits type " << kind.TypeId;
        }
        const std::string_view newAction = row.NewAction.Text;
        if (row.FromCustomer == TKindFlag::Yes) {
            EXPECT_TRUE(HasAction(customers, newAction)) << newAction << " in the customers' list";
        }
        if (row.FromProducts == TKindFlag::Yes) {
            EXPECT_TRUE(HasAction(products, newAction)) << newAction << " in the products' list";
        }
        if (row.DuplicateAction.Cell == TKindCell::Stated) {
            EXPECT_TRUE(HasAction(&mainWindow, row.DuplicateAction.Text)) << row.DuplicateAction.Text;
            EXPECT_TRUE(HasAction(&mainWindow, newAction)) << newAction;
        }
        if (row.NewAction.Cell == TKindCell::Stated && row.FromCustomer == TKindFlag::No &&
            row.FromProducts == TKindFlag::No) {
            EXPECT_TRUE(HasAction(list, newAction) || HasAction(&mainWindow, newAction)) << newAction;
        }
    }
}

} // namespace
} // namespace KindRowsTesting

/*
 * Creates the standard set of actions for a list window and wires the two that end it. The
 * constructor makes each action as a direct child of the window under a fixed object name, which
 * is how a lookup by name finds it later, and then has the base bind its handlers. Close and
 * cancel are connected here because they depend on what holds the window when they are triggered.
 * Once the shell is loaded, the cancel caption is replaced by the translated text.
 */
#include "client/objectwindows/lists/ObjectListWindowEx.h"

#include "client/framework/forms/QtText.h"
#include "client/objectwindows/lists/ListReportCommands.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QAction>
#include <QDialog>
#include <QMdiSubWindow>

namespace Velmocommons {

namespace {

// What holds the window: its MDI child in the advanced view, else its own window (the dialog).
// The window of an MDI child is the main window, which a list's close must leave open.
QWidget& HostOf(QWidget& window)
{
    // The walk stops at the first ancestor that is a window, so an MDI child is found only between
    // the list and that window. Without a parent the loop is skipped and the list is its own host.
    for (QWidget* w = window.parentWidget(); w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        if (auto* child = qobject_cast<QMdiSubWindow*>(w)) {
            return *child;
        }
    }
    return *window.window();
}

} // namespace

TObjectListWindowEx::TObjectListWindowEx(std::string section, Clientcommons::TServerConnection& connection,
                                         QWidget* parent)
    : TObjectListWindow(std::move(section), connection, parent), FReportCommands(new TListReportCommands(*this))
{
    const auto make = [this](const char* name, const QString& caption) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    ActionAdd = make("AAdd", QStringLiteral("Dodaj..."));
    ActionAddExternal = make("AAddExternal", QStringLiteral("Dodaj..."));
    ActionOpen = make("AOpen", QStringLiteral("Otwórz..."));
    ActionDelete = make("ADelete", QStringLiteral("Usuń"));
    ActionRefresh = make("ARefresh", QStringLiteral("Odśwież"));
    ActionPick = make("APick", QStringLiteral("Wybierz"));
    ActionShowFilters = make("AShowFilters", QStringLiteral("Pokaż filtry"));
    ActionShowFilters->setCheckable(true);
    ActionShowSearch = make("AShowSearch", QStringLiteral("Pokaż panel wyszukiwania"));
    ActionShowSearch->setCheckable(true);
    ActionSelectAll = make("ASelectAll", QStringLiteral("Zaznacz wszystko"));
    ActionClose = make("AClose", QStringLiteral("Zamknij"));
    ActionCancel = make("ACancel", QStringLiteral("Anuluj"));
    // The host is looked up on each trigger, not at construction, because the window may be placed
    // in another parent afterwards.
    connect(ActionClose, &QAction::triggered, this, [this] { HostOf(*this).close(); });
    connect(ActionCancel, &QAction::triggered, this, [this] {
        // In an MDI child, window() is the main window, the cast gives null and cancel does
        // nothing.
        if (auto* dialog = qobject_cast<QDialog*>(window())) {
            dialog->reject();
        }
    });
    // Must follow the assignments above: the base binds just the action pointers that are already
    // set.
    AssignActionHandlers();
}

void TObjectListWindowEx::OnShellLoaded()
{
    TObjectListWindow::OnShellLoaded();
    // The pick windows' BCancel runs it and shows its text.
    ActionCancel->setText(ToQString(GTL_LngStr("BASEOBJECTLISTWND", "BCancel")));
    FReportCommands->OnShellLoaded();
}

QAction* TObjectListWindowEx::Action(const char* name) const
{
    return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

} // namespace Velmocommons

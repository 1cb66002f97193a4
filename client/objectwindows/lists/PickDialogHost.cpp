/*
 * Runs an existing list window inside a temporary modal dialog and returns the choice. The window
 * is only lent to the dialog: it is loaded there, shown, and given back to its former parent on
 * every way out, so the caller can still read its selection afterwards.
 */
#include "client/objectwindows/lists/PickDialogHost.h"

#include "client/framework/forms/BaseForm.h"
#include "client/objectwindows/lists/ObjectListWindow.h"
#include "client/framework/results/SelectResultFrame.h"

#include <QDialog>
#include <QTableView>
#include <QVBoxLayout>

namespace Velmocommons {

bool ExecPickDialog(QWidget& window, QWidget& caller, const QString& hostName, QSize size,
                    const std::function<void()>& prepare)
{
    QWidget* formerParent = window.parentWidget();
    QDialog host(TBaseForm::FindParentForm(&caller));
    host.setObjectName(hostName);
    host.setWindowTitle(window.windowTitle());
    (new QVBoxLayout(&host))->addWidget(&window);
    // Declared after host, so it is destroyed first and takes the window out before the dialog
    // deletes its children. This also holds when prepare throws.
    struct TRelease
    {
        QWidget& window;
        QWidget* parent;
        ~TRelease() { window.setParent(parent); }
    } release{window, formerParent};
    prepare();
    window.show();
    host.resize(size);
    return host.exec() == QDialog::Accepted;
}

bool ExecListPick(TObjectListWindow& window, QWidget& caller, const QString& hostName, QSize size,
                  QAbstractItemView::SelectionMode selection)
{
    return ExecPickDialog(window, caller, hostName, size, [&window, selection] {
        window.PrepareQuery();
        window.RunQuery();
        // PickOneKey passes SingleSelection here, so at most one row can be chosen.
        window.Frame().List().setSelectionMode(selection);
    });
}

std::optional<std::uint32_t> PickOneKey(TObjectListWindow& window, QWidget& caller, const QString& hostName,
                                        QSize size)
{
    if (!ExecListPick(window, caller, hostName, size, QAbstractItemView::SingleSelection)) {
        return std::nullopt;
    }
    // An accepted dialog may still have no selected row, which counts as no choice.
    const std::vector<std::int64_t> keys = window.Frame().SelectedKeys();
    if (keys.empty()) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(keys.front());
}

} // namespace Velmocommons

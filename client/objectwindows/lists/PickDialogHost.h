#pragma once

#include <QAbstractItemView>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

// Shows a pick window modally in a dialog of its own over the caller's form: the window moves into
// the dialog, prepare runs (the query, the selection mode), the dialog opens at the size, and the
// window goes back to its former parent however the dialog ends (also when prepare raises). GUI
// thread only.
namespace Velmocommons {

class TObjectListWindow;

// True when the dialog was accepted.
bool ExecPickDialog(QWidget& window, QWidget& caller, const QString& hostName, QSize size,
                    const std::function<void()>& prepare);

// A list window's query run afresh in the dialog, its rows chosen as selection allows.
bool ExecListPick(TObjectListWindow& window, QWidget& caller, const QString& hostName, QSize size,
                  QAbstractItemView::SelectionMode selection);

// One row of a list window: its key; none when cancelled or no row was chosen.
std::optional<std::uint32_t> PickOneKey(TObjectListWindow& window, QWidget& caller, const QString& hostName,
                                        QSize size);

} // namespace Velmocommons

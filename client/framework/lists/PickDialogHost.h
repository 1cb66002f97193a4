#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QWidget;

// Shows a pick window modally in a dialog of its own over the caller's form: the window moves into
// the dialog, prepare runs (the query, the selection mode), the dialog opens at the size, and the
// window goes back to its former parent however the dialog ends (also when prepare raises). GUI
// thread only.
namespace Velmocommons {

// True when the dialog was accepted.
bool ExecPickDialog(QWidget& window, QWidget& caller, const QString& hostName, QSize size,
                    const std::function<void()>& prepare);

} // namespace Velmocommons

/*
 * Puts the wait cursor on Qt's stack of override cursors and takes it off again.
 */
#include "client/framework/windows/WaitCursor.h"

#include <QApplication>
#include <QCursor>

namespace Velmocommons {

TWaitCursor::TWaitCursor()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

TWaitCursor::~TWaitCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace Velmocommons

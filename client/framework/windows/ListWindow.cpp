/*
 * Supplies the list windows' shared defaults: ApplyXDIMode does nothing unless overridden, and
 * mnemonics are assigned before each show event is passed on.
 */
#include "client/framework/windows/ListWindow.h"

#include "client/framework/forms/Mnemonics.h"

#include <utility>

namespace Velmocommons {

TListWindow::TListWindow(std::string section, QWidget* parent)
    : QWidget(parent)
    , TTranslatedWindow(std::move(section))
{
}

void TListWindow::ApplyXDIMode(int /*mode*/) {}

void TListWindow::showEvent(QShowEvent* event)
{
    GiveMnemonics(*this);
    QWidget::showEvent(event);
}

} // namespace Velmocommons

#include "client/framework/windows/ListWindow.h"

#include <utility>

namespace Velmocommons {

TListWindow::TListWindow(std::string section, QWidget* parent)
    : QWidget(parent)
    , TTranslatedWindow(std::move(section))
{
}

void TListWindow::ApplyXDIMode(int /*mode*/) {}

} // namespace Velmocommons

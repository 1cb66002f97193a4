#pragma once

#include <QPushButton>

#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QWidget;

// The action buttons of a storage browser, made from one table so both browsers build their row alike.
namespace Remotefilestorage {

struct TStorageButton
{
    QPushButton** Button;
    const char* Name;
    const char* Text;
    std::function<void()> Clicked;
};

// Makes each button of the table under window (named, never the default button, its click run guarded)
// and returns the row that holds them in the table's order.
QHBoxLayout* NewStorageButtons(QWidget& window, std::initializer_list<TStorageButton> buttons);

} // namespace Remotefilestorage

#pragma once

#include <QPushButton>

#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QWidget;

// The action buttons of a storage browser, made from one table so every browser builds its row alike,
// each text and hint from the browser's shell section, which includes the base window's
// REMOTEFILESTORAGEBASEWND.
namespace Remotefilestorage {

struct TStorageButton
{
    QPushButton** Button;
    const char* Name;
    // The shell key of its action ("AConnect").
    const char* Key;
    std::function<void()> Clicked;
};

// Makes each button of the table under window (named, never the default button, its click run guarded)
// and returns the row that holds them in the table's order.
QHBoxLayout* NewStorageButtons(QWidget& window, const char* section,
                               std::initializer_list<TStorageButton> buttons);

} // namespace Remotefilestorage

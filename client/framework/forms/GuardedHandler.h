#pragma once

#include "client/framework/forms/MessageBoxes.h"

#include <exception>
#include <functional>

// The one place where a window's event handler meets the system's exceptions: connect a handler
// through Guarded and a failure becomes an error box instead of escaping into Qt's event loop.
//
//     connect(BSave, &QPushButton::clicked, this, Guarded(this, &TDocTranslFrm::OnSaveClick));
namespace Velmocommons {

// Runs handler; an exception is shown with ErrorMsg.
void RunGuarded(const std::function<void()>& handler);

template <typename Window, typename... Args>
auto Guarded(Window* window, void (Window::*handler)(Args...))
{
    return [window, handler](Args... args) { RunGuarded([&] { (window->*handler)(args...); }); };
}

} // namespace Velmocommons

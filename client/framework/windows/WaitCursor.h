#pragma once

// The hourglass while a longer step keeps the GUI thread: the override cursor is set for the guard's
// life and the one before it comes back afterwards, so guards nest. GUI thread only.
namespace Velmocommons {

class TWaitCursor
{
public:
    TWaitCursor();
    ~TWaitCursor();

    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace Velmocommons

/*
 * Keeps one pointer to the registered hooks and falls back to a stateless default object while it
 * is null, so a caller gets a reference in both cases.
 */
#include "client/objectwindows/lists/ListDeleteHooks.h"

namespace Velmocommons {

namespace {

class TNoHooks : public TListDeleteHooks
{
public:
    bool CanDeleteObjects(QWidget& /*listWindow*/, bool& handled) override
    {
        // Written on each call, so the caller's flag does not keep an earlier value.
        handled = false;
        return true;
    }
    bool DeleteObjects(QWidget& /*listWindow*/, std::uint32_t /*typeId*/,
                       std::span<const std::uint32_t> /*ids*/) override
    {
        return false;
    }
    void AfterObjectsDeleted(QWidget& /*listWindow*/, std::uint32_t /*typeId*/,
                             std::span<const std::uint32_t> /*ids*/) override
    {
    }
};

TNoHooks NoHooks;
TListDeleteHooks* Registered = nullptr;

} // namespace

TListDeleteHooks& ListDeleteHooks()
{
    return Registered != nullptr ? *Registered : NoHooks;
}

TListDeleteHooks* SetListDeleteHooks(TListDeleteHooks* hooks)
{
    // Null, not the default object, when nothing was registered; passing it back restores that
    // state.
    TListDeleteHooks* previous = Registered;
    Registered = hooks;
    return previous;
}

} // namespace Velmocommons

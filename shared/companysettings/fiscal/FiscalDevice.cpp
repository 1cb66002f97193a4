/*
 * Keeps one process-wide registry that owns the fiscal device handlers and remembers which is
 * active. A single lock guards both the list and the active pointer, which is either null or
 * points into the list. Registering does not activate a handler; that takes a separate call by
 * pointer or name. Handlers are handed out as raw pointers that stay owned here and end with
 * Clear.
 */
#include "shared/companysettings/fiscal/FiscalDevice.h"

#include "shared/foundation/application/Exceptions.h"

#include <algorithm>

namespace Companysettings {

// Later registrations may move the owning pointers within the vector but not the handlers
// themselves, so the returned pointer stays good until Clear.
TFiscalDeviceHandler* TFiscalDevice::RegisterHandler(std::unique_ptr<TFiscalDeviceHandler> handler)
{
    const std::lock_guard lock(FLock);
    FHandlers.push_back(std::move(handler));
    return FHandlers.back().get();
}

void TFiscalDevice::Clear()
{
    std::vector<std::unique_ptr<TFiscalDeviceHandler>> handlers;
    {
        const std::lock_guard lock(FLock);
        handlers.swap(FHandlers);
        // Reset under the same lock as the swap, so ActiveHandler cannot return a handler that is
        // about to be destroyed.
        FActiveHandler = nullptr;
    }
    // Destroyed outside the lock: a handler's destructor may still ask the registry.
}

int TFiscalDevice::HandlerCount() const
{
    const std::lock_guard lock(FLock);
    return static_cast<int>(FHandlers.size());
}

TFiscalDeviceHandler* TFiscalDevice::Handlers(int index) const
{
    const std::lock_guard lock(FLock);
    return index >= 0 && index < static_cast<int>(FHandlers.size()) ? FHandlers[index].get() : nullptr;
}

TFiscalDeviceHandler* TFiscalDevice::FindHandlerByName(std::string_view name) const
{
    const std::lock_guard lock(FLock);
    const auto found = std::find_if(FHandlers.begin(), FHandlers.end(),
                                    [&](const auto& handler) { return handler->Name() == name; });
    return found == FHandlers.end() ? nullptr : found->get();
}

TFiscalDeviceHandler* TFiscalDevice::ActiveHandler() const
{
    const std::lock_guard lock(FLock);
    return FActiveHandler;
}

// Takes no lock itself, so the caller must hold FLock. It compares addresses without dereferencing
// the argument.
bool TFiscalDevice::IsRegistered(const TFiscalDeviceHandler* handler) const
{
    return std::any_of(FHandlers.begin(), FHandlers.end(),
                       [&](const auto& registered) { return registered.get() == handler; });
}

void TFiscalDevice::SetActiveHandler(TFiscalDeviceHandler* handler)
{
    const std::lock_guard lock(FLock);
    // Null clears the choice; a pointer that is not registered is ignored and the previous handler
    // stays active.
    if (handler == nullptr || IsRegistered(handler)) {
        FActiveHandler = handler;
    }
}

// The first match in registration order wins. An unknown name returns false and leaves the active
// handler as it was.
bool TFiscalDevice::ActivateHandlerByName(std::string_view name)
{
    const std::lock_guard lock(FLock);
    for (const auto& handler : FHandlers) {
        if (handler->Name() == name) {
            FActiveHandler = handler.get();
            return true;
        }
    }
    return false;
}

std::string TFiscalDevice::ActiveHandlerName() const
{
    const std::lock_guard lock(FLock);
    return FActiveHandler == nullptr ? std::string() : FActiveHandler->Name();
}

void TFiscalDevice::ReadAllFromIni(const Velmocommons::TDBSafeMemIniFile& ini)
{
    const std::lock_guard lock(FLock);
    for (const auto& handler : FHandlers) {
        try {
            handler->ReadFromIni(ini);
        } catch (const Velmocommons::Exception&) {
            // One handler's unreadable settings must not keep the others from theirs.
        }
    }
}

void TFiscalDevice::WriteAllToIni(Velmocommons::TDBSafeMemIniFile& ini) const
{
    // Held for the whole loop so that the list cannot change while handlers write.
    const std::lock_guard lock(FLock);
    for (const auto& handler : FHandlers) {
        handler->WriteToIni(ini);
    }
}

TFiscalDevice& FiscalDevice()
{
    static TFiscalDevice registry;
    return registry;
}

// Empties the registry but keeps the object, so references from FiscalDevice() remain valid while
// handler pointers do not.
void RecreateFiscalDevice()
{
    FiscalDevice().Clear();
}

} // namespace Companysettings

#pragma once

#include "shared/companysettings/fiscal/FiscalDeviceHandler.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Companysettings {

// The registry of fiscal printer handlers, in registration order, with the one active handler (or
// none). Handlers stay registered for the registry's life, so the pointers it gives stay valid.
//
// Threads: the server and the manager carry the company settings, whose loads and saves reach the
// process-wide registry from request threads; every operation takes the registry's lock.
class TFiscalDevice
{
public:
    TFiscalDevice() = default;
    TFiscalDevice(const TFiscalDevice&) = delete;
    TFiscalDevice& operator=(const TFiscalDevice&) = delete;

    // Takes ownership; gives the handler.
    TFiscalDeviceHandler* RegisterHandler(std::unique_ptr<TFiscalDeviceHandler> handler);
    int HandlerCount() const;
    // Null for an index outside the list.
    TFiscalDeviceHandler* Handlers(int index) const;
    // The handler with exactly that name; null when none.
    TFiscalDeviceHandler* FindHandlerByName(std::string_view name) const;

    TFiscalDeviceHandler* ActiveHandler() const;
    // Null, or a registered handler, becomes the active one; any other pointer changes nothing.
    void SetActiveHandler(TFiscalDeviceHandler* handler);
    // The handler of that name becomes the active one; false (nothing changed) when none has it.
    bool ActivateHandlerByName(std::string_view name);
    // Empty when none is active.
    std::string ActiveHandlerName() const;

    // Destroys every handler and clears the active one: the registry is as new.
    void Clear();

    // Each handler reads its settings; a handler that fails is skipped and the next one read.
    void ReadAllFromIni(const Velmocommons::TDBSafeMemIniFile& ini);
    void WriteAllToIni(Velmocommons::TDBSafeMemIniFile& ini) const;

private:
    bool IsRegistered(const TFiscalDeviceHandler* handler) const;

    mutable std::mutex FLock;
    std::vector<std::unique_ptr<TFiscalDeviceHandler>> FHandlers;
    TFiscalDeviceHandler* FActiveHandler = nullptr;
};

// The process-wide registry; created on first use (thread-safe).
TFiscalDevice& FiscalDevice();
// Empties the process-wide registry, destroying its handlers, before a program registers its own.
// The registry object stays, so references that threads took from FiscalDevice stay valid.
void RecreateFiscalDevice();

} // namespace Companysettings

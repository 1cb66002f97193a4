/*
 * Keeps the table of named windows and opens each by its lifetime. Register fills the table; Open
 * looks the entry up and either reuses the kept widget, hands the entry's child slot and factory
 * to the window manager, or makes a widget that lives for one call. The factories all receive the
 * same context, which refers back to the registry, so a window can open others by name. An entry's
 * opening, where given, takes the place of the plain exec of a dialog.
 */
#include "client/objectwindows/lists/WindowRegistry.h"

#include "client/objectwindows/lists/ObjectListWindow.h"
#include "client/framework/windows/ListWindow.h"
#include "client/framework/windows/WindowManager.h"

#include <QDialog>

#include <memory>
#include <stdexcept>

namespace Velmocommons {

TWindowRegistry::TWindowRegistry(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                                 TXDI& manager, QWidget& owner,
                                 const std::function<bool(std::string& error)>& saveCustomSettings)
    : FContext{connection, settings, owner, *this, manager, saveCustomSettings}, FManager(manager),
      FDocuments(connection, settings)
{
    // The mode is read at each call, so a switch of view counts at once. Both callbacks hold this,
    // which stays valid because the registry cannot be copied.
    FDocuments.MultiWindowView = [this] { return FManager.Mode() == 1; };
    FDocuments.ShownList = [this](std::string_view name) { return dynamic_cast<TObjectListWindow*>(Shown(name)); };
}

void TWindowRegistry::Register(std::string name, TWindowLifetime lifetime, TFactory make, TOpening opening)
{
    // Checked first because emplace would silently keep the earlier entry.
    if (FEntries.contains(name)) {
        throw std::logic_error("The window " + name + " is registered twice.");
    }
    FEntries.emplace(std::move(name), TEntry{lifetime, std::move(make), std::move(opening)});
}

bool TWindowRegistry::Has(std::string_view name) const
{
    return FEntries.find(name) != FEntries.end();
}

TWindowLifetime TWindowRegistry::Lifetime(std::string_view name) const
{
    const auto found = FEntries.find(name);
    if (found == FEntries.end()) {
        throw std::logic_error("No window " + std::string(name) + " is registered.");
    }
    return found->second.Lifetime;
}

std::vector<std::string> TWindowRegistry::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : FEntries) {
        names.push_back(name);
    }
    return names;
}

// The reference stays good while further windows are registered: map nodes do not move and no
// entry is erased. Open relies on this when its lambda holds the entry.
TWindowRegistry::TEntry& TWindowRegistry::EntryOf(std::string_view name)
{
    const auto found = FEntries.find(name);
    if (found == FEntries.end()) {
        throw std::logic_error("No window " + std::string(name) + " is registered.");
    }
    return found->second;
}

QWidget& TWindowRegistry::KeptWindow(std::string_view name)
{
    TEntry& entry = EntryOf(name);
    if (entry.Lifetime != TWindowLifetime::Kept) {
        throw std::logic_error("The window " + std::string(name) + " is not kept.");
    }
    // A factory that throws leaves Kept null, so the next call tries again.
    if (entry.Kept == nullptr) {
        entry.Kept = entry.Make(FContext);
    }
    return *entry.Kept;
}

TListWindow* TWindowRegistry::Shown(std::string_view name) const
{
    const auto found = FEntries.find(name);
    // An unknown name gives null here, where EntryOf raises.
    return found == FEntries.end() ? nullptr : found->second.Child;
}

void TWindowRegistry::Open(std::string_view name, int argument)
{
    TEntry& entry = EntryOf(name);
    switch (entry.Lifetime) {
    case TWindowLifetime::Kept: {
        QWidget& window = KeptWindow(name);
        // With an opening registered, showing the window is left to it. Without one a dialog is
        // run.
        if (entry.Opening) {
            entry.Opening(window, argument);
        } else if (auto* dialog = qobject_cast<QDialog*>(&window)) {
            dialog->exec();
        }
        break;
    }
    case TWindowLifetime::Child:
        // A list the manager keeps shows the argument of the command that opens it again.
        if (entry.Child != nullptr && entry.Opening) {
            entry.Opening(*entry.Child, argument);
        }
        // The registry never assigns Child itself; it hands the slot over together with the
        // factory.
        FManager.ShowWindow(
            entry.Child,
            [this, &entry, argument] {
                QWidget* made = entry.Make(FContext);
                // A window made just now gets its argument here, while one that existed got it
                // above.
                if (entry.Opening) {
                    entry.Opening(*made, argument);
                }
                return dynamic_cast<TListWindow*>(made);
            },
            0);
        break;
    case TWindowLifetime::Modal: {
        // The pointer destroys the window when this case ends, also when the opening raises, so an
        // opening must be finished with the window when it returns.
        const std::unique_ptr<QWidget> window(entry.Make(FContext));
        if (entry.Opening) {
            entry.Opening(*window, argument);
        } else if (auto* dialog = qobject_cast<QDialog*>(window.get())) {
            dialog->exec();
        }
        break;
    }
    }
}

} // namespace Velmocommons

#pragma once

#include "client/objectwindows/lists/DocumentWindows.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// The program's windows by name, each with its factory and lifetime, filled by one
// Register<Domain>Windows per domain; a command row names the window it opens. Kept windows
// (editors, dialogs) are made at first use over the owner and kept for the run; child windows (the
// lists) go through the window manager, which shows them as MDI children or kept modal dialogs and
// destroys them on a view switch; modal windows are made, run and destroyed at each opening. A
// window's opening runs each time it opens, with the command's argument. GUI thread only.
namespace Velmocommons {

class TListWindow;
class TXDI;

enum class TWindowLifetime { Kept, Child, Modal };

class TWindowRegistry
{
public:
    class TContext
    {
    public:
        Clientcommons::TServerConnection& Connection;
        Companysettings::TMySettings& Settings;
        // The parent of kept windows.
        QWidget& Owner;
        TWindowRegistry& Windows;
        // The manager of the list windows, for the windows that refresh them all.
        TXDI& Manager;
        // Stores the user's own settings on the server; false with the reason in error. Unset:
        // nothing to store.
        const std::function<bool(std::string& error)>& SaveCustomSettings;
    };
    using TFactory = std::function<QWidget*(TContext& context)>;
    using TOpening = std::function<void(QWidget& window, int argument)>;

    // All are the application's and outlive the registry.
    TWindowRegistry(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                    TXDI& manager, QWidget& owner, const std::function<bool(std::string& error)>& saveCustomSettings);
    TWindowRegistry(const TWindowRegistry&) = delete;
    TWindowRegistry& operator=(const TWindowRegistry&) = delete;

    // A name registered twice is a fault of the program (std::logic_error).
    void Register(std::string name, TWindowLifetime lifetime, TFactory make, TOpening opening = {});
    bool Has(std::string_view name) const;
    // std::logic_error for a name not registered.
    TWindowLifetime Lifetime(std::string_view name) const;
    std::vector<std::string> Names() const;

    // The kept window of that name, made now at its first use; std::logic_error for a name not
    // registered as kept.
    QWidget& KeptWindow(std::string_view name);
    template <typename TWindow> TWindow& Kept(std::string_view name) { return dynamic_cast<TWindow&>(KeptWindow(name)); }
    // The child window the manager shows now; null when it shows none.
    TListWindow* Shown(std::string_view name) const;

    // Opens the window by its lifetime and runs its opening; std::logic_error for an unknown name.
    void Open(std::string_view name, int argument = 0);

    // The windows that edit the documents the factories make, registered with their domains'
    // windows; the dictionaries' lists start their documents through them.
    TDocumentWindows& Documents() { return FDocuments; }

private:
    struct TEntry
    {
        TWindowLifetime Lifetime;
        TFactory Make;
        TOpening Opening;
        QWidget* Kept = nullptr;
        TListWindow* Child = nullptr;
    };

    TEntry& EntryOf(std::string_view name);

    TContext FContext;
    TXDI& FManager;
    std::map<std::string, TEntry, std::less<>> FEntries;
    TDocumentWindows FDocuments;
};

} // namespace Velmocommons

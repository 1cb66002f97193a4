#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Kvmanager {

// The rules of the manager's main window, free of Qt: what the service tab shows for a state, which
// KSeF controls are enabled and shown, when the dump switches are enabled, how often the progress
// window moves.

inline constexpr const char* ChangedWarning =
    "Zmieniono konfigurację serwera. Aby mogła odnieść skutek, użyj przycisków poniżej.";
inline constexpr const char* CloseWithChangesQuestion =
    "Zmieniono konfigurację serwera, ale jej nie zapisano. Jeśli zamkniesz teraz Menedżera, zmiany zostaną "
    "utracone. Na pewno chcesz go zamknąć?";

// The paragraph of every question before an operation that stops the service.
inline constexpr const char* ServiceParagraph =
    "Jeżeli usługa serwera jest uruchomiona, na czas wykonywania operacji zostanie zatrzymana i nie będzie "
    "dostępna. Zaleca się uprzednie wylogowanie wszystkich użytkowników pracujących w aplikacji klienckiej i "
    "ponowne zalogowanie dopiero po całkowitym zakończeniu operacji.";

struct TServiceView
{
    std::string Label; // "Stan usługi: " and the state in capitals
    bool StartEnabled = false;
    bool StopEnabled = false;
};

// Start only when stopped; stop when running or paused; a state outside 1-7 shows an empty text.
TServiceView ServiceView(bool installed, int state);

struct TKsefView
{
    bool ControlsEnabled = false;
    // The switch between the two certificate groups: a view choice only, never saved.
    bool DemoPressed = true;
    bool DemoShown = true;
    bool DeployedShown = false;
};

// Every KSeF control follows "Skonfiguruj dostęp do KSeF"; unchecked, the demo group comes back.
TKsefView KsefView(bool configure, bool demoPressed);

// "Zrzucaj do pliku ..." follow "Loguj błędy protokołu", keeping their values.
inline bool LogDumpsEnabled(bool protocolLog)
{
    return protocolLog;
}

// The progress window moves only when the position has advanced by 99 or more since it last moved.
class TProgressThrottle
{
public:
    // The percent to show now, or nullopt to leave the window as it is.
    std::optional<int> Advance(std::uint64_t position, std::uint64_t total);
    void Reset() { FLast = 0; }

private:
    std::uint64_t FLast = 0;
};

} // namespace Kvmanager

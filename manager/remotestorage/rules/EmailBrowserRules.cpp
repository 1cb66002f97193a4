#include "manager/remotestorage/rules/EmailBrowserRules.h"

#include "shared/foundation/dates/DateFormat.h"
#include "shared/foundation/numbers/NumUtils.h"

#include <cmath>

namespace Remotefilestorage {

TEmailActionStates EmailActionStates(bool connected, int selectedCount)
{
    TEmailActionStates states;
    states.ConnectVisible = !connected;
    states.DisconnectVisible = connected;
    states.StoreDatabase = connected;
    states.Retrieve = connected && selectedCount == 1;
    states.Delete = connected && selectedCount > 0;
    states.Properties = connected && selectedCount == 1;
    states.Refresh = connected;
    states.AccountChoice = !connected;
    states.ShowOnlyRecognized = connected;
    return states;
}

bool AsksBeforeScanning(std::int64_t pendingCount)
{
    return pendingCount > LargeNewMessageCount;
}

std::string LargeNewCountWarning(std::int64_t pendingCount)
{
    return "W wybranej skrzynce pocztowej znaleziono znaczną ilość (" + std::to_string(pendingCount) +
           ") wymagających przetworzenia przez program wiadomości email. W celu wykorzystania skrzynki do "
           "archiwizowania danych i ustawień konieczne jest pobranie określonego zakresu informacji na temat "
           "jej "
           "zawartości, co jednak może zająć określony czas zależny m.in. od wydajności łącza internetowego "
           "oraz "
           "serwera pocztowego. Operacja ta musi zostać wykonana przynajmniej raz, jednak może być ponownie "
           "konieczna również w przyszłości. W związku z tym zaleca się, aby z funkcji archiwizacyjnych "
           "korzystać "
           "poprzez skrzynkę, na której nie jest trwale składowana znaczna ilość wiadomości, a najlepiej "
           "wyodrębnioną tylko do tego celu. Mimo to kontynuować?";
}

std::string StoredNowRefusal(const TRemoteItem& firstSelected, TEmailAction action)
{
    const auto* file = dynamic_cast<const TEmailFile*>(&firstSelected);
    if (file == nullptr || !file->StoredNow) {
        return {};
    }
    switch (action) {
    case TEmailAction::Retrieve:
        return "Nie można pobrać archiwum, gdyż jako nowo utworzony obiekt zostało ono jedynie dodane do już "
               "widocznej listy. Aby pobrać archiwum, najpierw odśwież listę.";
    case TEmailAction::Delete:
        return "Nie można usunąć archiwum, gdyż jako nowo utworzony obiekt zostało ono jedynie dodane do już "
               "widocznej listy. Aby usunąć archiwum, najpierw odśwież listę.";
    case TEmailAction::Properties:
        return "Informacja nt. fizycznych właściwości obiektu nie jest dostępna, gdyż jako nowo utworzony "
               "obiekt "
               "został on jedynie dodany do już widocznej listy. Aby uzyskać taką informację, najpierw "
               "odśwież "
               "listę.";
    }
    return {};
}

TFtpRowTexts EmailRowTexts(const TRemoteItem& item)
{
    TFtpRowTexts row = FtpRowTexts(item);
    const auto* file = dynamic_cast<const TRemoteFile*>(&item);
    if (file != nullptr && file->Kind != akDatabase && file->Kind != akSettings) {
        row.StoredSize.clear();
        if (item.Modified == 0) {
            row.Date.clear();
        }
    }
    return row;
}

TEmailItemProperties EmailItemProperties(const TEmailFile& file)
{
    TEmailItemProperties properties;
    properties.Subject = file.Name;
    properties.DateTime = Velmocommons::FormatDateTime("yyyy-mm-dd hh:nn:ss", file.Modified);
    properties.Size =
        Velmocommons::FloatToLocalText(static_cast<double>(static_cast<std::uint32_t>(file.StoredSize)), 0,
                                       Velmocommons::UserFormatSettings());
    properties.From = file.From;
    for (const std::string& recipient : file.Recipients) {
        properties.Recipients += (properties.Recipients.empty() ? "" : "; ") + recipient;
    }
    return properties;
}

int ProgressPercent(std::int64_t position, std::int64_t total)
{
    return total > 0 ? static_cast<int>(
                           std::round(static_cast<double>(position) * 100 / static_cast<double>(total)))
                     : 0;
}

} // namespace Remotefilestorage

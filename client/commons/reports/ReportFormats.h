#pragma once

#include <functional>
#include <string>

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// The three print formats of reports that the whole program shares: the list reports', the sales
// register's and the stocktaking sheet's. The settings exchange fills them after each load and
// stores them back; a format dialog changes one of them. GUI thread only.
namespace Clientcommons {

// Font size in points, margins in millimetres.
struct TReportFormat
{
    std::string FontName;
    int FontSize = 0;
    int MarginLeft = 0;
    int MarginTop = 0;
    int MarginRight = 0;
    int MarginBottom = 0;

    bool operator==(const TReportFormat&) const = default;
};

struct TReportFormats
{
    TReportFormat Lists{"Arial", 9, 20, 20, 20, 20};
    TReportFormat SalesRegister{"Arial", 8, 10, 10, 10, 10};
    TReportFormat StockTaking{"Arial", 8, 10, 10, 10, 10};
};

// The formats before any settings arrive, which the format dialogs' Default buttons restore.
const TReportFormats& DefaultReportFormats();
// The program's formats.
TReportFormats& ReportFormats();

void LoadReportFormats(const Companysettings::TMySettings& settings, TReportFormats& formats);
void StoreReportFormats(const TReportFormats& formats, Companysettings::TMySettings& settings);

// The format a dialog confirms: the typed one, but an empty font name (a stored font that is not
// installed shows none) keeps the name it had.
TReportFormat ConfirmedFormat(const TReportFormat& before, const TReportFormat& typed);

// What runs after the user confirmed a new format (the main window saves the user's settings);
// none at first.
void SetReportFormatChangedHandler(std::function<void()> handler);
// Runs the handler, when one is set.
void ReportFormatChanged();

} // namespace Clientcommons

/*
 * Sorts a copy of the names and replays the resulting exchanges on the frame's rows. The rows are
 * not compared while they move, so the order depends only on the names read at the start.
 */
#include "client/warehouse/frames/RowsByName.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/objectsframe/ObjectsFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/warehouse/rules/StockTakingRules.h"

#include <QCollator>
#include <QLocale>

#include <string>
#include <vector>

namespace Clientwarehouse {

void SortRowsByName(Velmocommons::TObjectsFrame& frame, int nameColumn)
{
    Velmocommons::TWaitCursor wait;
    // Comes before the names are read, so that they include what was still being edited.
    frame.ValidateItems(false);
    Listcontrols::TSmartListView& list = frame.ListView();
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(frame.GetItemCount()));
    for (int row = 0; row < frame.GetItemCount(); ++row)
        names.push_back(Velmocommons::ToStdString(list.Items().GetItems(row).GetValues(nameColumn).toString()));
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    const auto compare = [&collator](const std::string& a, const std::string& b) {
        return collator.compare(QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())),
                                QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())));
    };
    // The destructor turns redrawing on again even if an exchange throws.
    struct TResume
    {
        Listcontrols::TSmartListView& list;
        ~TResume() { list.setUpdatesEnabled(true); }
    } resume{list};
    list.setUpdatesEnabled(false);
    // The exchanges must run in the order given, since each one counts on the positions left by
    // those before it.
    for (const auto& [first, second] : SortingExchanges(names, compare))
        frame.SwapItems(list.Items().GetItems(first), list.Items().GetItems(second));
}

} // namespace Clientwarehouse

#pragma once

#include "manager/remotestorage/rules/FtpBrowserRules.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QTableWidget;
class QWidget;

// The list of a storage browser: its columns, the rows of the shown entries in the browser's order
// and the entries selected. Both browsers show their entries through it.
namespace Remotefilestorage {

using TRowTexts = std::function<TFtpRowTexts(const TRemoteItem& item)>;
using TRowCells = std::function<std::vector<std::string>(const TRemoteItem& item)>;

// The columns titled by the keys of the browser's list section, whole rows selected, several at once,
// nothing edited; the first column takes the room left.
QTableWidget* NewStorageList(QWidget* parent, const char* section,
                             std::initializer_list<const char*> columnKeys);
// The FTP and mailbox lists' keys: name, created, archive size, physical size, kind.
inline constexpr std::initializer_list<const char*> StoredSizeColumnKeys = {
    "NameCol", "DateCol", "ArchSizeCol", "ServSizeCol", "TypeCol"};
// The rows of current's shown entries (none without current), sorted by the column, their types from
// the list's section; select's row is selected and scrolled to. The entries in the rows' order.
std::vector<TRemoteItem*> ShowStorageItems(QTableWidget& list, const char* section,
                                           const TRemoteDirectory* current, bool onlyRecognised, int column,
                                           bool ascending, const TRowTexts& rowTexts,
                                           const TRemoteItem* select);
// The rows of the entries in their order, their cells aligned right in the columns named; select's row
// is selected and scrolled to.
void ShowStorageRows(QTableWidget& list, const std::vector<TRemoteItem*>& shown, const TRowCells& cells,
                     std::initializer_list<int> rightAligned, const TRemoteItem* select);
std::vector<TRemoteItem*> SelectedStorageItems(const QTableWidget& list,
                                               const std::vector<TRemoteItem*>& shown);

} // namespace Remotefilestorage

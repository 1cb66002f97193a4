#pragma once

#include "shared/datacore/csv/CsvExchangeItem.h"
#include "shared/datacore/objects/TypedContainers.h"
#include "shared/foundation/text/StrConv.h"

#include <string>
#include <vector>

namespace Datacore {

// The catalogue of the object types that can be exchanged as CSV, with the CSV text settings that
// all of its entries share. The CSV windows edit the settings and the selections in place.
class TCsvExchangeUtility
{
public:
    TCsvExchangeUtility();
    TCsvExchangeUtility(const TCsvExchangeUtility&) = delete;
    TCsvExchangeUtility& operator=(const TCsvExchangeUtility&) = delete;
    virtual ~TCsvExchangeUtility();

    virtual int GetItemCount() const;
    // Unchecked: the index must be below GetItemCount.
    virtual TCsvExchangeItem* GetItem(int index) const;
    // Deletes every entry.
    virtual void Clear();
    // Replaces the lines with the capabilities XML of the entries.
    virtual void WriteCapabilities(std::vector<std::string>& lines) const;
    // Replaces the entries with those of a capabilities XML. False, and nothing changed, for a text
    // that is no such document; objects without type, query or possible columns are dropped.
    virtual bool ReadCapabilities(const std::vector<std::string>& lines);

    // A new entry for the object type, with the defaults, appended to the catalogue. One type may
    // have several entries, each with its own query.
    TCsvExchangeItem* AddItem(int objectType);

    char FieldSeparator = ',';
    char DecimalSeparator = '.';
    std::string DateFormat = "YYYYMMDD";
    // Empty: "hh:mm:ss.zzz".
    std::string TimeFormat;
    // Empty: DateFormat, a space and TimeFormat.
    std::string DateTimeFormat;
    Velmocommons::TCharsetCode Encoding = Velmocommons::CharsetUtf8;
    bool IncludesHeaders = true;
    // Line breaks (CR LF) in Text values become spaces.
    bool FlattenMultiLineText = true;
    // 1 replace, 2 add new only, 3 update existing only, 4 add and update.
    unsigned ImportMode = 1;
    bool CapabilitiesLoaded = false;

private:
    CommonContainer<TCsvExchangeItem> m_items;
};

} // namespace Datacore

#pragma once

#include "shared/datacore/catalogue/ColumnSets.h"
#include "shared/datacore/objects/OrderedSet.h"

#include <string>
#include <string_view>
#include <vector>

namespace Datacore {

class TCsvExchangeUtility;
class TRequest;
class TSelectField;
class TSelectQuery;
class TSelectResult;

// One object type that can be exchanged as CSV: the predefined query that yields its export rows,
// the columns it can exchange and those chosen for the next exchange. The CSV text settings are
// those of the catalogue that created it, which it serves for its whole life.
class TCsvExchangeItem
{
public:
    explicit TCsvExchangeItem(TCsvExchangeUtility& owner);
    TCsvExchangeItem(const TCsvExchangeItem&) = delete;
    TCsvExchangeItem& operator=(const TCsvExchangeItem&) = delete;
    virtual ~TCsvExchangeItem();

    // The value in positional notation with up to 15 significant digits and the given decimal
    // separator ("-1234,5"); never with an exponent. EConvertError for NaN and infinities.
    virtual std::string FloatToCsvText(double value, char separator) const;
    // An export in two steps, the query sent through the caller's connection between them: the
    // query with its id and parameters, then its rows appended as CSV lines (the header first when
    // the catalogue asks for it), in the catalogue's charset. Selected columns that the result lacks
    // are left out of every line.
    void PrepareExportQuery(TSelectQuery& query) const;
    void WriteExportLines(const TSelectResult& result, std::vector<std::string>& lines) const;
    // Every "." becomes the catalogue's decimal separator.
    virtual void ApplyDecimalSeparator(std::string& text) const;
    // The import of the lines (in the catalogue's charset), sent through the caller's connection,
    // and the number of rows the server imported from its reply: EInvalidResponse when the reply is
    // no count.
    TRequest ImportRequest(const std::vector<std::string>& lines) const;
    static int ImportedCount(std::string_view reply);
    virtual bool IsSelectionEmpty() const;
    // Appends the column unless it is selected already.
    virtual void SelectColumn(unsigned id);
    virtual void DeselectColumn(unsigned id);
    virtual bool IsColumnSelected(unsigned id) const;
    // The possible columns, in ascending id order.
    virtual void SelectAllColumns();
    virtual void ClearSelection();
    // Appends the set's members (ascending) that are not selected yet, possible or not.
    virtual void SelectColumns(const TColsRange& set);
    virtual void SetQueryParameters(const std::vector<std::string>& params);

    TCsvExchangeUtility& Owner() const { return *m_owner; }

    // In the order the CSV windows show them.
    TOrderedSet<unsigned> PossibleColumns;
    // In CSV field order; need not be a subset of PossibleColumns.
    std::vector<unsigned> SelectedColumns;
    int ObjectType = 0;
    bool ImportAllowed = true;
    bool ExportAllowed = true;
    unsigned QueryId = 0;
    std::vector<std::string> QueryParameters;

private:
    // A value as the catalogue's settings write it, before the charset conversion.
    std::string CsvValueText(const TSelectField& field) const;

    TCsvExchangeUtility* m_owner;
};

} // namespace Datacore

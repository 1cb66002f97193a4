#pragma once

#include "shared/foundation/values/DbValueUtils.h"

#include <string>

// Small pieces of the invoice tables' markup: cells without attributes, centred caption cells and
// attribute numbers in their shortest form with '.'. No Qt.
namespace Docoutput::TableCells {

inline std::string Cell(const std::string& content)
{
    return "<tcell>" + content + "</tcell>";
}

inline std::string CaptionCell(const std::string& text)
{
    return "<tcell textalign=\"center\">" + text + "</tcell>";
}

inline std::string Number(double value)
{
    return Velmocommons::FloatToSqlText(value, -1);
}

} // namespace Docoutput::TableCells

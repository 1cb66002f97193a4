#include "client/fiscal/rules/PrintoutHeaderEditing.h"

namespace Clientfiscal {

TPrintoutHeaderRow PrintoutHeaderRow(const TPrintoutHeaderLine& line, const TPrintoutHeaderListTexts& texts)
{
    TPrintoutHeaderRow row;
    row.Text = line.Text();
    if (row.Text.empty())
        row.Text = texts.Empty;
    row.Alignment = texts.Alignments[line.TextAlign < PrintoutHeaderAlignments ? line.TextAlign : 0];
    for (int bit = 0; bit < PrintoutHeaderFontAttributes; ++bit) {
        if ((line.FontAttributes & (1u << bit)) == 0)
            continue;
        if (!row.Font.empty())
            row.Font += " | ";
        row.Font += texts.FontAttributes[static_cast<std::size_t>(bit)];
    }
    return row;
}

TPrintoutHeaderButtons PrintoutHeaderButtons(int selected, int count)
{
    const bool one = selected >= 0 && selected < count;
    return {true, one, one, one && selected > 0, one && selected < count - 1};
}

std::optional<int> MovePrintoutHeaderLine(TPrintoutHeader& header, int selected, int delta)
{
    const int target = selected + delta;
    if (delta == 0 || selected < 0 || !header.SwapLines(selected, target))
        return std::nullopt;
    return target;
}

TPrintoutHeaderLineValues LoadPrintoutHeaderLine(const TPrintoutHeaderLine& line)
{
    TPrintoutHeaderLineValues values;
    values.FontAttributes = line.FontAttributes & TPrintoutHeaderLine::AllFontAttributes;
    values.Alignment = line.TextAlign < PrintoutHeaderAlignments ? static_cast<int>(line.TextAlign) : 0;
    for (std::size_t i = 0; i < values.Rows.size() && i < line.Fields.size(); ++i) {
        const TPrintoutHeaderField& field = line.Fields[i];
        values.Rows[i] = {
            true, field.Text,
            field.Kind >= 2 && field.Kind <= PrintoutHeaderFieldKinds ? static_cast<int>(field.Kind) - 1 : 0};
    }
    return values;
}

void SavePrintoutHeaderLine(TPrintoutHeaderLine& line, const TPrintoutHeaderLineValues& values)
{
    line.FontAttributes = values.FontAttributes & TPrintoutHeaderLine::AllFontAttributes;
    if (values.Alignment >= 0 && values.Alignment < PrintoutHeaderAlignments)
        line.TextAlign = static_cast<unsigned>(values.Alignment);
    line.Fields.clear();
    for (const TPrintoutHeaderFieldRow& row : values.Rows) {
        if (!row.Use)
            continue;
        const bool known = row.KindEntry >= 1 && row.KindEntry < PrintoutHeaderFieldKinds;
        line.Fields.push_back({known ? static_cast<unsigned>(row.KindEntry) + 1 : 1u, row.Text});
    }
}

} // namespace Clientfiscal

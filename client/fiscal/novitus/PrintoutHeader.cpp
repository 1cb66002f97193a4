#include "client/fiscal/novitus/PrintoutHeader.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrConv.h"

#include <algorithm>
#include <charconv>

namespace Clientfiscal {

namespace {

// The numbers a line needs (attributes, alignment, field count) and a field (kind, text).
constexpr std::size_t LineEntries = 3;
constexpr std::size_t FieldEntries = 2;

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += text[i];
        }
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

// Reads the stored lines in order; a missing line reads as 0 or empty.
class TReader
{
public:
    explicit TReader(std::vector<std::string> lines) : FLines(std::move(lines)) {}

    std::string Text() { return FNext < FLines.size() ? FLines[FNext++] : std::string(); }
    long long Integer()
    {
        const std::string text = Text();
        long long value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? value : 0;
    }
    // Refuses a count whose entries cannot all be in what is left.
    std::size_t Count(std::size_t entriesEach)
    {
        const long long count = Integer();
        if (count < 0)
            return 0;
        if (static_cast<unsigned long long>(count) > (FLines.size() - FNext) / entriesEach)
            throw Velmocommons::EConvertError("The stored printout header names more lines or fields (" +
                                              std::to_string(count) + ") than it holds.");
        return static_cast<std::size_t>(count);
    }

private:
    std::vector<std::string> FLines;
    std::size_t FNext = 0;
};

std::string SingleLine(std::string text)
{
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

} // namespace

std::string TPrintoutHeaderLine::Text() const
{
    std::string text;
    for (const TPrintoutHeaderField& field : Fields) {
        if (!text.empty())
            text += " | ";
        text += field.Text;
    }
    return text;
}

bool TPrintoutHeader::DeleteLine(int index)
{
    if (index < 0 || index >= static_cast<int>(Lines.size()))
        return false;
    Lines.erase(Lines.begin() + index);
    return true;
}

bool TPrintoutHeader::SwapLines(int first, int second)
{
    const int count = static_cast<int>(Lines.size());
    if (first < 0 || second < 0 || first >= count || second >= count)
        return false;
    std::swap(Lines[static_cast<std::size_t>(first)], Lines[static_cast<std::size_t>(second)]);
    return true;
}

std::string TPrintoutHeader::ToValue() const
{
    std::string text = std::to_string(Lines.size()) + "\r\n";
    for (const TPrintoutHeaderLine& line : Lines) {
        text += std::to_string(line.FontAttributes) + "\r\n" + std::to_string(line.TextAlign) + "\r\n" +
                std::to_string(line.Fields.size()) + "\r\n";
        for (const TPrintoutHeaderField& field : line.Fields)
            text += std::to_string(field.Kind) + "\r\n" + SingleLine(field.Text) + "\r\n";
    }
    return Velmocommons::StrConv_Base64Encode(Velmocommons::UnicodeToUTF8(text));
}

void TPrintoutHeader::FromValue(std::string_view value)
{
    if (Velmocommons::AnsiTrimText(value).empty())
        return;
    TReader reader(SplitLines(Velmocommons::StrConv_Base64Decode(Velmocommons::AnsiTrimText(value))));
    std::vector<TPrintoutHeaderLine> lines(reader.Count(LineEntries));
    for (TPrintoutHeaderLine& line : lines) {
        line.FontAttributes = static_cast<unsigned>(reader.Integer());
        line.TextAlign = static_cast<unsigned>(reader.Integer());
        line.Fields.resize(reader.Count(FieldEntries));
        for (TPrintoutHeaderField& field : line.Fields) {
            field.Kind = static_cast<unsigned>(reader.Integer());
            field.Text = Velmocommons::UTF8ToUnicode(reader.Text());
        }
    }
    Lines = std::move(lines);
}

} // namespace Clientfiscal

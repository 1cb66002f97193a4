/*
 * Holds the stateless markup and text helpers used by both vindication printouts. The paragraph
 * helper escapes its text itself, whereas the amount helper returns plain text for its caller to
 * escape.
 */
#include "client/printouts/vindication/VindicationBlocks.h"

#include "client/printouts/designed/RenderTexts.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/printouts/markup/StrForRender.h"

namespace Docoutput {

TPartyBlockContext PartyContext(const Gxdataspace::TCustomer& party, const Gxdataspace::TBasicDocument& document,
                                int role)
{
    // The general context is built first and then its role is replaced by the caller's, so the
    // order of these two steps matters.
    TPartyBlockContext context = PartyBlockContext(party, document);
    context.Role = role;
    return context;
}

std::string TextParagraphs(std::string_view text, const std::string& attributes)
{
    // The escaping writes line breaks as entities: the lines are split first, each escaped.
    const std::string open = "<p " + attributes + ">";
    std::string result = open;
    std::size_t start = 0;
    // Traced on "a\r\nb": the CR at 1 closes "a", the LF is skipped, start becomes 3, and "b" is
    // added after the loop. Two breaks in a row give an empty paragraph between them.
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c != '\r' && c != '\n')
            continue;
        result += StrForRender(text.substr(start, at - start)) + "</p>" + open;
        // CR LF is one break.
        if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    // After a trailing break start equals the text's size. substr accepts that and gives an empty
    // view, so the text ends with an empty paragraph.
    return result + StrForRender(text.substr(start)) + "</p>";
}

std::string IssuerSignatureLine(const std::string& color, const std::string& align, unsigned width)
{
    const std::string w = std::to_string(width) + "mm";
    // The line sits 20 mm down in a cell 21 mm high, so its 1 mm block just fits. The caption in
    // the next row takes the same width and alignment, which keeps it under the line.
    return "<table><columns><col width=\"100%\" /></columns><trow><tcell height=\"21mm\"><div "
           "position=\"absolute\" top=\"20mm\" height=\"1mm\"><line pencolor=\"" +
           color + "\" align=\"" + align + "\" width=\"" + w + "\" height=\"1mm\" x1=\"0mm\" y1=\"0mm\" x2=\"" + w +
           "\" y2=\"0mm\" /></div></tcell></trow><trow><tcell><text textalign=\"center\" width=\"" + w +
           "\" align=\"" + align + "\">wystawca (podpis)</text></tcell></trow></table>";
}

std::string AmountWithWords(Velmocommons::Currency amount, std::uint32_t currencyId)
{
    return Gxdataspace::FormatCurrencyAmount(amount, currencyId, true, 2) + " (" +
           AmountInWordsStr(amount.ToDouble(), 2, currencyId, -1) + ")";
}

} // namespace Docoutput

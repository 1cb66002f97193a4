/*
 * Reduces a text written in several languages to the parts for one of them. For each known
 * language in turn it finds the first opening and closing marker, then strips the markers if the
 * language is active or drops the whole block if not, until no ordered pair is left. An active
 * code outside the list therefore drops every complete block.
 */
#include "client/printouts/parties/LanguageFilter.h"

#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/foundation/translation/DocumentLanguages.h"

namespace Docoutput {

namespace {

constexpr std::string_view CrLf = "\r\n";
constexpr int DocumentLanguageCodes[] = {0, 1, 2, 5, 31, 32, 33};

// Drops text[start, end) and one line break beside it, so that a dropped line leaves no blank line.
void DropBlock(std::string& text, std::size_t start, std::size_t end)
{
    // Testing start >= 2 first keeps the unsigned subtraction from wrapping around.
    const bool atLineStart = start == 0 || (start >= 2 && text.compare(start - 2, 2, CrLf) == 0);
    const bool breakFollows = text.compare(end, 2, CrLf) == 0;
    if (atLineStart && breakFollows && end + 2 < text.size()) {
        text.erase(start, end + 2 - start);
    } else if (end == text.size() && start >= 2 && text.compare(start - 2, 2, CrLf) == 0) {
        text.erase(start - 2, end - start + 2);
    } else {
        text.erase(start, end - start);
    }
}

} // namespace

std::string FilterLanguageBlocks(std::string text, int activeLanguage)
{
    for (const int code : DocumentLanguageCodes) {
        const std::string tag = Velmocommons::LanguageCodeToStringEx(code);
        const std::string opening = "[" + tag + "]";
        const std::string closing = "[/" + tag + "]";
        // Each round shortens the text, so the loop ends. With PL active,
        // "[PL]a[/PL]\r\n[EN]b[/EN]" becomes "a\r\n[EN]b[/EN]" and then "a".
        for (;;) {
            const std::size_t open = text.find(opening);
            const std::size_t close = text.find(closing);
            if (open == std::string::npos || close == std::string::npos || close < open) {
                break;
            }
            if (code == activeLanguage) {
                text.erase(open, opening.size());
                // Searched again because erasing the opening marker moved the closing one.
                text.erase(text.find(closing), closing.size());
            } else {
                DropBlock(text, open, close + closing.size());
            }
        }
    }
    return text;
}

std::string FilterTextForDocumentLanguage(int documentKind, const std::string& text, int activeLanguage)
{
    if (!Gxdataspace::DocumentTypeUsesDocumentLanguages(Gxdataspace::TDocumentType(documentKind))) {
        return text;
    }
    return FilterLanguageBlocks(text, activeLanguage);
}

} // namespace Docoutput

/*
 * Builds the page list and the markup strings that the goods note scripts place on their pages.
 * The functions keep no state: each takes prepared style attributes and raw texts, escapes the
 * texts and returns the finished markup. Style strings are inserted unescaped, so they must
 * already be valid attributes.
 */
#include "client/printouts/warehouse/NotePrintoutBlocks.h"

#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/printouts/markup/StrForRender.h"

namespace Docoutput {

namespace {

bool IsBlankNoteText(const std::string& text)
{
    return Velmocommons::AnsiTrimText(text).empty();
}

std::string NoteBigParagraph(const TNoteBlockStyle& style, const std::string& text)
{
    return "<p fontsize=\"" + std::to_string(style.BigFontSize) + "pt\" " + style.OuterHeader + " " +
           style.SpacingBottom + ">" + StrForRender(text) + "</p>";
}

} // namespace

std::vector<TNotePage> NotePages(int printMode, bool secondLanguage)
{
    std::vector<TNotePage> pages;
    // The first language is finished before the second begins; Make relies on this order to switch
    // languages once. Mode 2 with a second language gives {2, false}, {2, true}.
    for (const bool second : {false, true}) {
        if (second && !secondLanguage)
            break;
        if (printMode == 1 || printMode == 2) {
            pages.push_back({printMode, second});
        } else {
            pages.push_back({1, second});
            pages.push_back({2, second});
        }
    }
    return pages;
}

// The title paragraph is written even for an empty title, while the caption and the reference
// leave no paragraph when absent.
std::string NoteHeaderMarkup(const TNoteBlockStyle& style, const std::string& title, const std::string& copyCaption,
                             const std::string& reference)
{
    std::string text = NoteBigParagraph(style, title);
    if (!copyCaption.empty())
        text += NoteBigParagraph(style, copyCaption);
    if (!IsBlankNoteText(reference))
        text += "<p " + style.SpacingBottom + ">" + StrForRender(reference) + "</p>";
    return text;
}

std::string NotePartyMarkup(const TNoteBlockStyle& style, const std::string& caption, const std::string& lines)
{
    return "<p " + style.OuterHeader + " " + style.SpacingBottom + ">" + StrForRender(caption) + "</p><text>" +
           StrForRender(lines) + "</text>";
}

std::string NoteDateAndPlaceMarkup(const std::string& date, const std::string& place)
{
    std::string text = "<text>" + StrForRender(date) + "</text>";
    if (!place.empty())
        text += "<text>" + StrForRender(place) + "</text>";
    return text;
}

// One width serves the declaration, the line and the caption, so they stay aligned with each
// other. The line is positioned absolutely, 20 mm down in a 21 mm cell, so the length of the
// declaration does not move it.
std::string NoteSignatureMarkup(const TNoteSignature& signature)
{
    const std::string width = std::to_string(signature.Width) + "mm";
    std::string text = "<table><columns><col width=\"100%\" /></columns><trow><tcell height=\"21mm\">";
    // Decided by the flag, not by the text: a correction passes true with an empty declaration and
    // still gets the element.
    if (signature.WithDeclaration)
        text += "<text width=\"" + width + "\" align=\"" + signature.Align + "\" fontsize=\"" +
                std::to_string(signature.FontSize) + "pt\" >" + StrForRender(signature.Declaration) + "</text>";
    return text + "<div position=\"absolute\" top=\"20mm\" height=\"1mm\"><line pencolor=\"" + signature.LineColor +
           "\" align=\"" + signature.Align + "\" width=\"" + width + "\" height=\"1mm\" x1=\"0mm\" y1=\"0mm\" x2=\"" +
           width + "\" y2=\"0mm\" /></div></tcell></trow><trow><tcell><text textalign=\"center\" width=\"" + width +
           "\" align=\"" + signature.Align + "\">" + StrForRender(signature.Caption) +
           "</text></tcell></trow></table>";
}

} // namespace Docoutput

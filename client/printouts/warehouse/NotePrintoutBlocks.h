#pragma once

#include <string>
#include <vector>

// What the printouts of goods dispatched and received notes share: the pages a print mode writes
// and the markup of the title, party, date and signature blocks. Texts are handed in unescaped and
// escaped here. No Qt.
namespace Docoutput {

// One page of a note's printout: its copy caption (1 the original, 2 the copy) and whether it is
// written in the second document language.
struct TNotePage
{
    int Copy = 1;
    bool SecondLanguage = false;
};

// Mode 1 the original, 2 the copy, any other value both; with a second language the same pages
// again in it.
std::vector<TNotePage> NotePages(int printMode, bool secondLanguage);

// The prepared attribute texts of the template that the blocks carry.
struct TNoteBlockStyle
{
    std::string OuterHeader;   // the outer headers' font
    std::string SpacingBottom; // the paragraph's margin below
    int BigFontSize = 0;
    int BaseFontSize = 0;
};

// The title, the copy caption when there is one and, when not blank, the corrected note's line.
std::string NoteHeaderMarkup(const TNoteBlockStyle& style, const std::string& title, const std::string& copyCaption,
                             const std::string& reference);
// A party's caption over its lines.
std::string NotePartyMarkup(const TNoteBlockStyle& style, const std::string& caption, const std::string& lines);
// The issue date and, when not blank, the place of issue.
std::string NoteDateAndPlaceMarkup(const std::string& date, const std::string& place);

// A signature block: a 21 mm cell with the line 20 mm down, the caption centred under it; with a
// declaration (empty for none) its text at the cell's top.
struct TNoteSignature
{
    std::string LineColor;
    std::string Align;
    unsigned Width = 0; // mm
    bool WithDeclaration = false;
    std::string Declaration;
    int FontSize = 0;
    std::string Caption;
};
std::string NoteSignatureMarkup(const TNoteSignature& signature);

} // namespace Docoutput

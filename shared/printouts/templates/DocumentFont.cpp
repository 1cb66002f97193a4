/*
 * Stores a font as a name, a size and one boolean per text kind and style. Writing and loading
 * both cross the same two tables, so the twelve style keys can't drift apart. Loading also
 * understands an older numeric face code, which writing never produces.
 */
#include "shared/printouts/templates/DocumentFont.h"

#include <array>
#include <utility>

namespace Docoutput {

namespace {

using StyleMember = TFontStyles TDocumentFont::*;

constexpr std::array<std::pair<std::string_view, StyleMember>, 4> StyleGroups = {{
    {"OuterText", &TDocumentFont::OuterTextStyle},
    {"OuterHeaderText", &TDocumentFont::OuterHeaderTextStyle},
    {"CellText", &TDocumentFont::CellTextStyle},
    {"HeaderText", &TDocumentFont::HeaderTextStyle},
}};

// Strike-out has no row, so it is not written, and loading leaves that bit as it was.
constexpr std::array<std::pair<std::string_view, TFontStyle>, 3> StyleBits = {{
    {"Bold", fsBold},
    {"Italic", fsItalic},
    {"Underline", fsUnderline},
}};

struct TLegacyFace
{
    std::string_view Name;
    std::int32_t Size;
};

TLegacyFace LegacyFace(std::int32_t code)
{
    switch (code) {
    case 0:
        return {"Arial", 9};
    case 1:
        return {"Tahoma", 8};
    case 3:
        return {"Verdana", 8};
    case 4:
        return {"Courier", 8};
    default:
        // Takes code 2 as well as any unknown number.
        return {"Times", 10};
    }
}

std::string Key(std::string_view prefix, std::string_view suffix)
{
    // For example, "CellText" and "Bold" give the key "CellTextBold".
    return std::string(prefix) + std::string(suffix);
}

} // namespace

void TDocumentFont::WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section) const
{
    ini.WriteString(section, "FontName", Name);
    ini.WriteInteger(section, "FontBaseSize", BaseSize);
    for (const auto& [prefix, member] : StyleGroups) {
        for (const auto& [suffix, bit] : StyleBits) {
            ini.WriteBool(section, Key(prefix, suffix), HasStyle(this->*member, bit));
        }
    }
}

void TDocumentFont::LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section)
{
    // Read first because its result serves only as the default for the next two reads; a stored
    // FontName or FontBaseSize wins over it, each on its own.
    const TLegacyFace legacy = LegacyFace(ini.ReadInteger(section, "FontFace", 0));
    Name = ini.ReadString(section, "FontName", legacy.Name);
    BaseSize = ini.ReadInteger(section, "FontBaseSize", legacy.Size);
    if (BaseSize < 1) {
        BaseSize = 10;
    }
    for (const auto& [prefix, member] : StyleGroups) {
        TFontStyles& styles = this->*member;
        for (const auto& [suffix, bit] : StyleBits) {
            if (ini.ReadBool(section, Key(prefix, suffix), HasStyle(styles, bit))) {
                styles |= bit;
            } else {
                // The complement is computed as int, hence the cast back to a byte. For fsItalic
                // (2) the mask is 0xFD, which clears that bit and keeps the others.
                styles &= static_cast<TFontStyles>(~bit);
            }
        }
    }
}

} // namespace Docoutput

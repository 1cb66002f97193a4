#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Companysettings {

// The document languages a company's users define, the only ones packets carry.
inline constexpr int FirstUserLanguage = 31;
inline constexpr int LastUserLanguage = 33;

// One carried language shell: its language code and its text.
struct TPacketTranslation
{
    int Code = -1;
    std::string Contents;
};

// The settings packet that carries a settings INI text and the document language shells between
// client and server as XML: <settings><standard>B</standard><translations><item><code>N</code>
// <contents>B</contents></item>...</translations></settings>, one element a line, B being the
// Base64 form of the text. Texts are kept as their bytes. Plain value; any thread.
struct TSettingsPacket
{
    std::string Standard;
    std::vector<TPacketTranslation> Translations;

    std::vector<std::string> SaveToXml() const;
    // False (and the packet unchanged) for a text that is no XML or whose root holds no "standard".
    bool LoadFromXml(std::string_view text);

    // Exactly the user-defined document languages 31, 32 and 33: an empty one for each code the
    // packet lacks, every other code removed; the order of the rest stays.
    void NormalizeUserTranslations();
    // By ascending code.
    void SortTranslations();
};

} // namespace Companysettings

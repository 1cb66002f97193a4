#pragma once

#include "shared/companysettings/numbering/SeqNoTemplate.h"

#include "shared/foundation/text/CommonContainer.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Companysettings {

// The company's document number templates, in list order (the order the template editor shows);
// owns its templates. The class-level operations hold the numbering rules that the server applies
// too. Texts are UTF-8 and lengths count code points. No locking: one thread at a time.
class TSeqNoTemplates : public Velmocommons::TCommonContainer<TSeqNoTemplate>
{
public:
    TSeqNoTemplates() = default;

    TSeqNoTemplate* Pointer(int index) const { return getPointer(index); }
    TSeqNoTemplate* First() const { return getFirst(); }
    TSeqNoTemplate* Last() const { return getLast(); }

    // The first template of the kind in list order; null when there is none.
    TSeqNoTemplate* FindByType(std::uint32_t documentType) const;
    // Appends a template even when the kind has one already (FindByType keeps finding the first).
    TSeqNoTemplate* AddItem(std::uint32_t documentType, std::string_view prefix, std::string_view suffix,
                            std::uint32_t padding);
    // This list becomes a copy of the source's templates, in order.
    void Copy(const TSeqNoTemplates& src);

    // The text with its date tags replaced by parts of the date, tags in any letter case:
    // #RRRR# and #YYYY# the year, #RR# and #YY# the third and fourth characters of the year's text,
    // #MM# and #M# the month with and without a leading zero, #DD# and #D# the day likewise.
    static std::string TranslateSeqNoTemplate(std::string_view text, Velmocommons::TDateTime documentDate);
    // Whether the number is the (translated) prefix, digits only (maybe none), the suffix; prefix and
    // suffix compare case-sensitively.
    static bool SeqNoMatchesTemplate(std::string_view seqNo, std::string_view prefix, std::string_view suffix);
    // The digits of the part between the lengths of prefix and suffix as a number; 0 when there are
    // none or they exceed the 32-bit range. Never fails.
    static std::int32_t GetSeqNoCounter(std::string_view seqNo, std::string_view prefix, std::string_view suffix);

    // By position: "Template" + i + "Prefix"/"Suffix" (special characters encoded) and "LPadding".
    void SaveToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section) const;
    // Reads into the templates already listed, only where all three keys of the position exist.
    void LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section);

    // The company settings' form: the same keys numbered by the template's kind minus 1 instead of
    // its position; reading tries the kinds 1 to LastDocumentType that have a template.
    void SaveToIniByKind(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section) const;
    void LoadFromIniByKind(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section);

    static constexpr std::uint32_t LastDocumentType = 25;

private:
    // "Template" + number + what.
    static std::string KeyName(std::uint32_t number, std::string_view what);
    static void WriteTemplate(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section,
                              std::uint32_t number, const TSeqNoTemplate& item);
    // Only when all three keys exist.
    static void ReadTemplate(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section,
                             std::uint32_t number, TSeqNoTemplate& item);
};

} // namespace Companysettings

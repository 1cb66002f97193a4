#pragma once

#include <cstdint>
#include <string>

namespace Companysettings {

// The number template of one document kind: a number reads prefix, counter padded with "0" to
// Padding digits (0: no padding), suffix. Prefix and suffix may hold the date tags of
// TSeqNoTemplates::TranslateSeqNoTemplate. A plain value; no locking.
class TSeqNoTemplate
{
public:
    TSeqNoTemplate() = default;
    TSeqNoTemplate(std::uint32_t documentType, std::string prefix, std::string suffix, std::uint32_t padding)
        : DocumentType(documentType), Suffix(std::move(suffix)), Prefix(std::move(prefix)), Padding(padding)
    {
    }

    void Copy(const TSeqNoTemplate& src) { *this = src; }
    bool operator==(const TSeqNoTemplate&) const = default;

    // The document kind (1-25); 0 for none.
    std::uint32_t DocumentType = 0;
    std::string Suffix;
    std::string Prefix;
    std::uint32_t Padding = 0;
};

} // namespace Companysettings

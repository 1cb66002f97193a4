#pragma once

#include "shared/companysettings/messages/MessageTemplate.h"

#include "shared/foundation/text/CommonContainer.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <string_view>

namespace Companysettings {

// The e-mail message templates, one of them (normally) the default; owns its templates. No locking.
//
// INI form (the company settings' EMAIL section): for n from 1 "TemplateDescription" + n,
// "TemplateTitle" + n and "TemplateContent" + n, special characters encoded; the three keys once
// more, empty, for count + 1 as the end mark; then "DefaultTemplate", the 0-based position of the
// default template or -1.
class TMessageTemplates : public Velmocommons::TCommonContainer<TMessageTemplate>
{
public:
    TMessageTemplate* Pointer(int index) const { return getPointer(index); }
    TMessageTemplate* First() const { return getFirst(); }
    TMessageTemplate* Last() const { return getLast(); }

    // The first template carrying the default mark; null when none does.
    TMessageTemplate* GetDefault() const;
    // Exactly the given template carries the mark afterwards; null or a template of another list
    // leaves none marked.
    void SetDefault(const TMessageTemplate* value);
    // This list becomes a copy of the source's templates, default marks included.
    void Copy(const TMessageTemplates& src);
    // Appends a template that is not the default.
    TMessageTemplate* Add(std::string_view description, std::string_view title, std::string_view content);

    void WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section) const;
    // Empties the list, then reads templates until one of the three keys is missing or a description
    // is blank; texts are trimmed. A DefaultTemplate outside the list marks none; a missing one reads
    // as 0, the first template. Gives the DefaultTemplate value read.
    int LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section);

private:
    using Velmocommons::TCommonContainer<TMessageTemplate>::Add;
};

} // namespace Companysettings

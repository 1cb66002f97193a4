/*
 * Keeps a list of e-mail templates and carries it to and from INI text. The default is no field of
 * the list but a flag on each template, so it has to be searched for and is changed by going over
 * all flags. Templates are numbered from 1 in the keys, while the default is stored as a position
 * from 0. Loading adds unmarked templates first and sets the default last.
 */
#include "shared/companysettings/messages/MessageTemplates.h"

#include "shared/foundation/settings/AppSettingsBase.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <string>

namespace Companysettings {

using Velmocommons::AnsiTrimText;
using Velmocommons::TAppSettingsBase;
using Velmocommons::TDBSafeMemIniFile;

namespace {

std::string NumberedMessageKey(std::string_view key, int number)
{
    return std::string(key) + std::to_string(number);
}

} // namespace

TMessageTemplate* TMessageTemplates::GetDefault() const
{
    for (int i = 0; i < getCount(); ++i) {
        if (getPointer(i)->IsDefault) {
            return getPointer(i);
        }
    }
    return nullptr;
}

void TMessageTemplates::SetDefault(const TMessageTemplate* value)
{
    for (int i = 0; i < getCount(); ++i) {
        // Compares addresses, not texts, and assigns every flag, so the former default loses its
        // mark in the same pass.
        getPointer(i)->IsDefault = getPointer(i) == value;
    }
}

void TMessageTemplates::Copy(const TMessageTemplates& src)
{
    // Without this check Clear would destroy the very templates that are to be copied.
    if (&src == this) {
        return;
    }
    Clear();
    for (int i = 0; i < src.getCount(); ++i) {
        // The copy constructor takes IsDefault along; adding by the three texts would drop it.
        Add(new TMessageTemplate(*src.getPointer(i)));
    }
}

TMessageTemplate* TMessageTemplates::Add(std::string_view description, std::string_view title,
                                         std::string_view content)
{
    auto* item = new TMessageTemplate(std::string(description), std::string(title), std::string(content));
    Add(item);
    return item;
}

void TMessageTemplates::WriteToIni(TDBSafeMemIniFile& ini, std::string_view section) const
{
    const auto write = [&](int number, std::string_view description, std::string_view title,
                           std::string_view content) {
        ini.WriteString(section, NumberedMessageKey("TemplateDescription", number),
                        TAppSettingsBase::EncodeSpecialChars(description));
        ini.WriteString(section, NumberedMessageKey("TemplateTitle", number),
                        TAppSettingsBase::EncodeSpecialChars(title));
        ini.WriteString(section, NumberedMessageKey("TemplateContent", number),
                        TAppSettingsBase::EncodeSpecialChars(content));
    };
    for (int i = 0; i < getCount(); ++i) {
        const TMessageTemplate& item = *getPointer(i);
        write(i + 1, item.Description, item.Title, item.Content);
    }
    // Ends the list for a later load even where the text held more templates before.
    write(getCount() + 1, "", "", "");
    // With nothing marked, GetDefault gives null and the stored position is -1.
    ini.WriteInteger(section, "DefaultTemplate", getIndex(GetDefault()));
}

int TMessageTemplates::LoadFromIni(const TDBSafeMemIniFile& ini, std::string_view section)
{
    Clear();
    for (int n = 1;; ++n) {
        const std::string descriptionKey = NumberedMessageKey("TemplateDescription", n);
        const std::string titleKey = NumberedMessageKey("TemplateTitle", n);
        const std::string contentKey = NumberedMessageKey("TemplateContent", n);
        if (!ini.ValueExists(section, descriptionKey) || !ini.ValueExists(section, titleKey) ||
            !ini.ValueExists(section, contentKey)) {
            break;
        }
        // Trimmed before the test, so a description of blanks ends the list just as the empty end
        // mark does.
        const std::string description =
            AnsiTrimText(TAppSettingsBase::DecodeSpecialChars(ini.ReadString(section, descriptionKey, "")));
        if (description.empty()) {
            break;
        }
        Add(description, AnsiTrimText(TAppSettingsBase::DecodeSpecialChars(ini.ReadString(section, titleKey, ""))),
            AnsiTrimText(TAppSettingsBase::DecodeSpecialChars(ini.ReadString(section, contentKey, ""))));
    }
    // Read only after the templates, since the range check needs the final count. With two
    // templates, a stored 5 marks none but is still returned.
    const int defaultTemplate = ini.ReadInteger(section, "DefaultTemplate", 0);
    if (defaultTemplate >= 0 && defaultTemplate < getCount()) {
        SetDefault(getPointer(defaultTemplate));
    }
    return defaultTemplate;
}

} // namespace Companysettings

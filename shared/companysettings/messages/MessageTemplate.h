#pragma once

#include <string>

namespace Companysettings {

// One e-mail message template: its name shown to the user, the subject and the body in the e-mail
// markup. A plain value.
class TMessageTemplate
{
public:
    TMessageTemplate() = default;
    TMessageTemplate(std::string description, std::string title, std::string content)
        : Description(std::move(description)), Content(std::move(content)), Title(std::move(title))
    {
    }

    // Copies the texts and the default mark.
    void Copy(const TMessageTemplate& src) { *this = src; }
    bool operator==(const TMessageTemplate&) const = default;

    std::string Description;
    std::string Content;
    std::string Title;
    bool IsDefault = false;
};

} // namespace Companysettings

#pragma once

#include "client/framework/frames/choices/StaticDictionaryListFrame.h"

#include <string>
#include <string_view>

// The member states the VIES service knows, after an empty entry "---": values 1 to 28 in the order
// of ViesCountryCodes, named in the interface language. GUI thread only.
namespace Clientlookups {

class TViesClientCountryCodeFrame : public Velmocommons::TStaticDictionaryListFrame
{
    Q_OBJECT

public:
    explicit TViesClientCountryCodeFrame(QWidget* parent = nullptr);

    // "" for the empty entry.
    std::string GetCode() const;
    // A code the list does not know (lower case among them) chooses the empty entry.
    void SetCode(std::string_view code);

protected:
    void FillItems() override;
};

} // namespace Clientlookups

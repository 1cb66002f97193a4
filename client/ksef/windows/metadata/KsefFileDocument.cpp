#include "client/ksef/windows/metadata/KsefFileDocument.h"

#include "client/ksef/rules/KsefFileRules.h"
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"
#include "shared/xmlschema/tree/XsdAttribute.h"
#include "shared/xmlschema/tree/XsdElement.h"
#include "shared/xmlschema/values/XsdNumericalBase.h"

namespace Ksefwindows {

bool LoadKsefDocument(KsefFa_v3_0::TKsefFa& document, const std::string& xml, std::vector<std::string>& messages)
{
    messages.clear();
    document.Initialize();
    document.OnInvalidValue = [&messages](Xsd::TXsdValue& value, const std::string& text, bool& raise) {
        raise = false;
        const Xsd::TXsdAtom* owner = value.Owner;
        if (owner == nullptr) {
            return;
        }
        const bool attribute = owner->Kind() == Xsd::XsdKindAttribute && owner->Parent != nullptr;
        messages.push_back(Ksefrules::InvalidValueMessage(text, attribute ? owner->Name : std::string(),
                                                          attribute ? owner->Parent->Path() : owner->Path()));
    };
    document.OnMissingAttribute = [&messages](Xsd::TXsdAttribute& attribute, bool& raise) {
        raise = false;
        messages.push_back(Ksefrules::MissingAttributeMessage(
            attribute.Name, attribute.Parent != nullptr ? attribute.Parent->Path() : std::string()));
    };
    document.OnMissingElement = [&messages](Xsd::TXsdElement& element, bool& raise) {
        raise = false;
        messages.push_back(Ksefrules::MissingElementMessage(element.Path()));
    };
    document.OnBeforeSetText = [](Xsd::TXsdValue& value, const std::string& text, bool&) {
        auto* number = dynamic_cast<Xsd::TXsdNumericalBase*>(&value);
        if (number != nullptr && value.Owner != nullptr && value.Owner->IsElement()) {
            number->FractionDigits = Ksefrules::LoadedFractionDigits(value.Owner->Name, text, number->FractionDigits);
        }
    };
    const bool read = document.RootDocument->LoadFromXml(xml);
    // The handlers hold the messages of this call.
    document.OnInvalidValue = nullptr;
    document.OnMissingAttribute = nullptr;
    document.OnMissingElement = nullptr;
    document.OnBeforeSetText = nullptr;
    messages.insert(messages.end(), document.ReadMessages.begin(), document.ReadMessages.end());
    return read;
}

} // namespace Ksefwindows

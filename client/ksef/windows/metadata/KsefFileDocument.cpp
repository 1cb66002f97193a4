/*
 * Reads an FA(3) document from XML while collecting its faults as messages instead of stopping at
 * them. Two hooks work only during the load: one records schema faults, the other adjusts number
 * formats before a value is set.
 */
#include "client/ksef/windows/metadata/KsefFileDocument.h"

#include "client/ksef/operations/KsefSchemaFaults.h"
#include "client/ksef/rules/KsefFileRules.h"
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"
#include "shared/xmlschema/tree/XsdElement.h"
#include "shared/xmlschema/values/XsdNumericalBase.h"

namespace Ksefwindows {

bool LoadKsefDocument(KsefFa_v3_0::TKsefFa& document, const std::string& xml, std::vector<std::string>& messages)
{
    messages.clear();
    document.Initialize();
    bool read = false;
    {
        const Ksef2operations::TKsefSchemaFaults faults(document, messages);
        // Runs before each text is set. Only numbers held by an element are touched, and
        // LoadedFractionDigits picks their digits from the element's name and the text.
        document.OnBeforeSetText = [](Xsd::TXsdValue& value, const std::string& text, bool&) {
            auto* number = dynamic_cast<Xsd::TXsdNumericalBase*>(&value);
            if (number != nullptr && value.Owner != nullptr && value.Owner->IsElement()) {
                number->FractionDigits =
                    Ksefrules::LoadedFractionDigits(value.Owner->Name, text, number->FractionDigits);
            }
        };
        read = document.RootDocument->LoadFromXml(xml);
        document.OnBeforeSetText = nullptr;
    }
    // The document's own messages come after those gathered by the fault hook.
    messages.insert(messages.end(), document.ReadMessages.begin(), document.ReadMessages.end());
    return read;
}

} // namespace Ksefwindows

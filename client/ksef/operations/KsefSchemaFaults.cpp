/*
 * Collects schema faults as messages by hooking the callbacks that a structure raises while it
 * reads XML. KsefSchemaBreaches builds a fresh tree for the form, installs the collector, loads
 * the text and then adds the reader's own messages. The hooks must be in place before loading,
 * since faults are reported during it.
 */
#include "client/ksef/operations/KsefSchemaFaults.h"

#include "client/ksef/rules/KsefFileRules.h"
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"
#include "shared/statutory/farr/generated/KsefFaRr_v1_1.h"
#include "shared/xmlschema/tree/XsdAttribute.h"
#include "shared/xmlschema/tree/XsdDocument.h"
#include "shared/xmlschema/tree/XsdElement.h"
#include "shared/xmlschema/values/XsdValue.h"

#include <memory>

namespace Ksef2operations {

// The handlers keep a reference to messages, so the vector must outlive this object. Each sets
// raise to false, which lets the reading continue to the next fault.
TKsefSchemaFaults::TKsefSchemaFaults(Xsd::TXsdStructure& structure, std::vector<std::string>& messages)
    : FStructure(structure)
{
    structure.OnInvalidValue = [&messages](Xsd::TXsdValue& value, const std::string& text, bool& raise) {
        raise = false;
        const Xsd::TXsdAtom* owner = value.Owner;
        // A value without an owner has no path to name, so it adds no message, though the reading
        // still goes on.
        if (owner == nullptr) {
            return;
        }
        // An attribute's fault is reported by its name and its parent's path; an element's by its
        // own path and an empty name.
        const bool attribute = owner->Kind() == Xsd::XsdKindAttribute && owner->Parent != nullptr;
        messages.push_back(Ksefrules::InvalidValueMessage(text, attribute ? owner->Name : std::string(),
                                                          attribute ? owner->Parent->Path() : owner->Path()));
    };
    structure.OnMissingAttribute = [&messages](Xsd::TXsdAttribute& attribute, bool& raise) {
        raise = false;
        messages.push_back(Ksefrules::MissingAttributeMessage(
            attribute.Name, attribute.Parent != nullptr ? attribute.Parent->Path() : std::string()));
    };
    structure.OnMissingElement = [&messages](Xsd::TXsdElement& element, bool& raise) {
        raise = false;
        messages.push_back(Ksefrules::MissingElementMessage(element.Path()));
    };
}

// Clears the handlers and does not bring back earlier ones, so two collectors on one structure
// must not overlap: the first to end would silence the other.
TKsefSchemaFaults::~TKsefSchemaFaults()
{
    // The handlers hold the messages of their owner's reading.
    FStructure.OnInvalidValue = nullptr;
    FStructure.OnMissingAttribute = nullptr;
    FStructure.OnMissingElement = nullptr;
}

std::vector<std::string> KsefSchemaBreaches(Ksef2client::TKsef2FormCodeKind form, const std::string& xml)
{
    std::unique_ptr<Xsd::TXsdStructure> document;
    // Any form other than FaRr1 is read as FA(3), so a new form code needs its own branch here.
    if (form == Ksef2client::TKsef2FormCodeKind::FaRr1) {
        document = std::make_unique<KsefFaRr_v1_1::TKsefFaRr>();
    } else {
        document = std::make_unique<KsefFa_v3_0::TKsefFa>();
    }
    document->Initialize();
    std::vector<std::string> breaches;
    bool read = false;
    {
        const TKsefSchemaFaults faults(*document, breaches);
        // A text type fits an over-long value to its length by default; KSeF would refuse it.
        document->OnBeforeSetText = [](Xsd::TXsdValue& value, const std::string&, bool&) { value.Coerce = false; };
        read = document->RootDocument->LoadFromXml(xml);
        document->OnBeforeSetText = nullptr;
    }
    // Comes after the faults found before the reading failed, so those are kept in the result too.
    if (!read) {
        breaches.push_back(Ksefrules::UnreadableDocumentMessage());
    }
    breaches.insert(breaches.end(), document->ReadMessages.begin(), document->ReadMessages.end());
    return breaches;
}

} // namespace Ksef2operations

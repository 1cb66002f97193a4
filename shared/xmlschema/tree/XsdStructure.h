#pragma once

// The object of one schema: owns its value factory and its tree, and decides how validation failures
// of the tree are reported. A schema class implements CreateValueFactory and CreateDocument; a user
// calls Initialize once, then fills or loads the tree. Events get a flag set to true and clear it to
// suppress the exception (or refuse the change); IgnoreValidation silences every missing-node and
// invalid-value report but not the before-set events. One thread at a time.

#include "shared/xmlschema/tree/XsdNodePool.h"

#include "shared/foundation/values/Multivar.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Xsd {

class TXsdAttribute;
class TXsdDocument;
class TXsdElement;
class TXsdValue;
class TXsdValueFactory;

using TXsdInvalidValueEvent = std::function<void(TXsdValue& value, const std::string& text, bool& raise)>;
using TXsdMissingAttributeEvent = std::function<void(TXsdAttribute& attribute, bool& raise)>;
using TXsdMissingElementEvent = std::function<void(TXsdElement& element, bool& raise)>;
using TXsdBeforeSetTextEvent = std::function<void(TXsdValue& value, const std::string& text, bool& allow)>;
using TXsdBeforeSetValueEvent =
    std::function<void(TXsdValue& value, const Velmocommons::TMultiVar& newValue, bool& allow)>;

class TXsdStructure
{
public:
    TXsdStructure();
    TXsdStructure(const TXsdStructure&) = delete;
    TXsdStructure& operator=(const TXsdStructure&) = delete;
    // The tree first, then the factory it was built from.
    virtual ~TXsdStructure();

    virtual std::unique_ptr<TXsdValueFactory> CreateValueFactory() = 0;
    virtual std::unique_ptr<TXsdDocument> CreateDocument() = 0;
    // The factory first: every node asks it for its value while the document builds the tree.
    virtual TXsdDocument& Initialize();

    // Before the tree: its nodes live in it.
    TXsdNodePool NodePool;
    std::unique_ptr<TXsdDocument> RootDocument;
    std::unique_ptr<TXsdValueFactory> ValueFactory;
    TXsdInvalidValueEvent OnInvalidValue;
    TXsdMissingAttributeEvent OnMissingAttribute;
    TXsdMissingElementEvent OnMissingElement;
    TXsdBeforeSetTextEvent OnBeforeSetText;
    TXsdBeforeSetValueEvent OnBeforeSetValue;
    bool IgnoreValidation = false;
    // What the last load found against the schema and read past (a choice holding more than one of
    // its alternatives, of which the first is kept), each text once; none with IgnoreValidation.
    std::vector<std::string> ReadMessages;
};

} // namespace Xsd

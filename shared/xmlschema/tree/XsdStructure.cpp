/*
 * Creates the factory and the tree in Initialize; both pointers are null until then.
 */
#include "shared/xmlschema/tree/XsdStructure.h"

#include "shared/xmlschema/tree/XsdDocument.h"
#include "shared/xmlschema/values/XsdValueFactory.h"

namespace Xsd {

TXsdStructure::TXsdStructure() = default;

TXsdStructure::~TXsdStructure()
{
    // Left to the members' own order, ValueFactory, declared last, would be destroyed before the
    // tree.
    RootDocument.reset();
    ValueFactory.reset();
}

TXsdDocument& TXsdStructure::Initialize()
{
    ValueFactory = CreateValueFactory();
    RootDocument = CreateDocument();
    return *RootDocument;
}

} // namespace Xsd

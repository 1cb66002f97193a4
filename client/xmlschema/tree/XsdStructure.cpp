/*
 * Makes the value factory ahead of the root document in Initialize, and takes them down in the
 * opposite order in the destructor.
 */
#include "client/xmlschema/tree/XsdStructure.h"

#include "client/xmlschema/tree/XsdDocument.h"
#include "client/xmlschema/values/XsdValueFactory.h"

namespace Xsd {

TXsdStructure::TXsdStructure() = default;

TXsdStructure::~TXsdStructure()
{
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

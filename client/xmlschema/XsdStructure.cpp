/*
 * Builds the value factory and then the root document, and on destruction frees the document first
 * and the factory last.
 */
#include "client/xmlschema/XsdStructure.h"

#include "client/xmlschema/XsdDocument.h"
#include "client/xmlschema/XsdValueFactory.h"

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

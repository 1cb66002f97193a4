#pragma once

// The four failures of reading and filling a schema-bound tree. Each is raised only after the owning
// structure had its say (IgnoreValidation, then the matching event). The messages name neither the
// node nor the text: the events receive those.

#include "shared/foundation/application/Exceptions.h"

namespace Xsd {

class ENoXsdElement : public Velmocommons::Exception
{
public:
    ENoXsdElement() : Exception("No required element") {}
};

class ENoXsdAttribute : public Velmocommons::Exception
{
public:
    ENoXsdAttribute() : Exception("No required attribute") {}
};

class EXsdInvalidValueFormat : public Velmocommons::Exception
{
public:
    EXsdInvalidValueFormat() : Exception("Invalid value format") {}
};

class EXsdValueOutOfRange : public Velmocommons::Exception
{
public:
    EXsdValueOutOfRange() : Exception("Value out of range") {}
};

} // namespace Xsd

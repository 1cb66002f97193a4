#pragma once

// Makes the typed value of a leaf from its simple-type code. The plain factory answers the built-in
// codes 1 to 10; a composite also searches the sub-factories added to it, in order, depth first, and
// its own codes win. Generated factories override CreateValue only and answer their own range.
// Code 0 (complex nodes) is answered by none.

#include "shared/xmlschema/values/XsdValue.h"

#include <memory>
#include <vector>

namespace Xsd {

class TXsdAtom;
class TXsdValue;

enum TXsdBuiltInType : int {
    XsdToken = 1,
    XsdString = 2,
    XsdDecimal = 3,
    XsdDate = 4,
    XsdDateTime = 5,
    XsdInteger = 6,
    XsdNonNegativeInteger = 7,
    XsdByte = 8,
    XsdBoolean = 9,
    XsdGYear = 10,
};

// For generated factories: a value of class T with its facets set by setup.
template <class T, class Setup> std::unique_ptr<TXsdValue> MakeXsdValue(TXsdAtom* owner, Setup&& setup)
{
    auto value = TXsdValue::Make<T>(owner);
    setup(*value);
    return value;
}

class TXsdValueFactory
{
public:
    TXsdValueFactory() = default;
    TXsdValueFactory(const TXsdValueFactory&) = delete;
    TXsdValueFactory& operator=(const TXsdValueFactory&) = delete;
    virtual ~TXsdValueFactory();

    // A new value owned by the caller, or null for a code this factory does not answer.
    virtual std::unique_ptr<TXsdValue> CreateValue(int typeCode, TXsdAtom* owner);
    virtual std::unique_ptr<TXsdValue> FindValue(int typeCode, TXsdAtom* owner);
    // Takes the factory over; false (nothing added) for none.
    virtual bool AddFactory(std::unique_ptr<TXsdValueFactory> factory);

private:
    // The depth-first search of the sub-factories; answering: the one that made the value.
    std::unique_ptr<TXsdValue> SearchFactories(int typeCode, TXsdAtom* owner, TXsdValueFactory*& answering);

    std::vector<std::unique_ptr<TXsdValueFactory>> m_factories;
    // By code: the sub-factory that answered it last, asked first from then on. A large tree makes
    // thousands of values of a few codes, each of which would search the factories before it again.
    std::vector<TXsdValueFactory*> m_answering;
};

} // namespace Xsd

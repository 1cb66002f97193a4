/*
 * Describes an order document as a tree of typed nodes and supplies the schema object that builds
 * it. Each constructor adds its child elements and attributes by name and type code, then keeps
 * references to them so that tests can reach a node as a member. The type codes meet their length,
 * pattern, digit and enumeration rules in the value factory, which the schema object registers.
 * The same schema object creates the root document and declares the namespaces, including the etd
 * prefix that some element names carry.
 */
#pragma once

// A small hand-written binding of the test schema XsdTestOrder.xsd (with XsdTestCommon.xsd), shaped as
// generated bindings are: one class per complex type, one line per element or attribute.

#include "shared/xmlschema/tree/MultipliedXsdElement.h"
#include "shared/xmlschema/tree/XsdAttribute.h"
#include "shared/xmlschema/types/XsdDecimal.h"
#include "shared/xmlschema/tree/XsdDocument.h"
#include "shared/xmlschema/tree/XsdElementsList.h"
#include "shared/xmlschema/tree/XsdSequence.h"
#include "shared/xmlschema/types/XsdString.h"
#include "shared/xmlschema/tree/XsdStructure.h"
#include "shared/xmlschema/types/XsdToken.h"
#include "shared/xmlschema/values/XsdValueFactory.h"
#include "shared/xmlschema/values/XsdValuesList.h"

namespace XsdTest {

using namespace Xsd;

// These codes are passed to Add and AddAttribute below and select a case in CreateValue. A new
// code needs a case there too, or this factory returns null for it.
enum TTestType : int {
    DocumentNumberType = 100, // token 1..20, pattern
    NipType = 101,            // string of ten digits, in the common namespace
    AmountType = 102,         // decimal, 16 digits, 2 decimals
    QuantityType = 103,       // decimal, 6 decimals, not negative
    VatRateType = 104,        // token enumeration
    CurrencyType = 105,       // string of three capitals
    NameType = 106,           // string 1..40
    KindType = 107,           // token enumeration invoice, correction
};

class TTestValueFactory : public TXsdValueFactory
{
public:
    std::unique_ptr<TXsdValue> CreateValue(int typeCode, TXsdAtom* owner) override
    {
        switch (typeCode) {
        case DocumentNumberType:
            // The digits in the middle have no limit in the pattern, so MaxLength bounds them:
            // AB/1/2024 takes 9 characters, and 20 characters leave room for 12 middle digits.
            return MakeXsdValue<TXsdToken>(owner, [](TXsdToken& v) {
                v.MinLength = 1;
                v.MaxLength = 20;
                v.Pattern = R"(^[A-Z]{2}/\d+/\d{4}$)";
            });
        case NipType:
            // Held as text, so a leading zero as in 0123456789 stays part of the value.
            return MakeXsdValue<TXsdString>(owner, [](TXsdString& v) { v.Pattern = R"(^\d{10}$)"; });
        case AmountType:
            // With 2 of the 16 digits after the point, 14 remain for the whole part.
            return MakeXsdValue<TXsdDecimal>(owner, [](TXsdDecimal& v) {
                v.TotalDigits = 16;
                v.FractionDigits = 2;
            });
        case QuantityType:
            return MakeXsdValue<TXsdDecimal>(owner, [](TXsdDecimal& v) {
                v.FractionDigits = 6;
                // Only a lower bound is set; the quantity gets no maximum and, unlike the amount,
                // no total digit count.
                v.RangeMode = XsdRangeMin;
                v.MinValue = 0.0;
            });
        case VatRateType:
            return MakeXsdValue<TXsdToken>(owner, [](TXsdToken& v) {
                // The item zw is not a number, which is why the rate is a token and not a decimal.
                for (const char* rate : {"23", "8", "5", "0", "zw"})
                    v.AddEnumItem(rate);
            });
        case CurrencyType:
            return MakeXsdValue<TXsdString>(owner, [](TXsdString& v) {
                v.MinLength = 3;
                v.MaxLength = 3;
                v.Pattern = "^[A-Z]{3}$";
            });
        case NameType:
            return MakeXsdValue<TXsdString>(owner, [](TXsdString& v) {
                v.MinLength = 1;
                v.MaxLength = 40;
            });
        case KindType:
            return MakeXsdValue<TXsdToken>(owner, [](TXsdToken& v) {
                v.AddEnumItem("invoice", "Invoice");
                v.AddEnumItem("correction", "Correction note");
            });
        default:
            // Built-in codes such as XsdDate also end here, since this factory makes values only
            // for the codes of TTestType.
            return nullptr;
        }
    }
};

class THeader : public TXsdElement
{
public:
    // C++ initialises members in the order of their declaration, not of this list, so the fields
    // below fix the order in which children are added. Moving a field changes the order of the Add
    // calls.
    THeader(TXsdAtom* parent, std::string name, int typeCode = 0, TXsdStructure* structure = nullptr)
        : TXsdElement(parent, std::move(name), typeCode, structure),
          Number(Add<TXsdElement>("Number", DocumentNumberType)),
          IssueDate(Add<TXsdElement>("IssueDate", XsdDate)),
          Created(Add<TXsdElement>("Created", XsdDateTime)), SellerNip(Add<TXsdElement>("etd:NIP", NipType)),
          Kind(Mandatory(*AddAttribute("kind", KindType))), Currency(*AddAttribute("currency", CurrencyType))
    {
    }

    TXsdElement& Number;
    TXsdElement& IssueDate;
    TXsdElement& Created;
    // The etd prefix in the element name must match the one declared in CreateDocument.
    TXsdElement& SellerNip;
    TXsdAttribute& Kind;
    TXsdAttribute& Currency;
};

class TCompany : public TXsdElement
{
public:
    TCompany(TXsdAtom* parent, std::string name, int typeCode = 0, TXsdStructure* structure = nullptr)
        : TXsdElement(parent, std::move(name), typeCode, structure), Name(Add<TXsdElement>("Name", NameType)),
          Nip(Add<TXsdElement>("etd:NIP", NipType))
    {
    }

    TXsdElement& Name;
    TXsdElement& Nip;
};

// Being one sequence, the three children can be offered to AddChoice in TBuyer as a single
// alternative.
class TPerson : public TXsdSequence
{
public:
    TPerson(TXsdAtom* parent, std::string name, int typeCode = 0, TXsdStructure* structure = nullptr)
        : TXsdSequence(parent, std::move(name), typeCode, structure),
          FirstName(Add<TXsdElement>("FirstName", NameType)),
          LastName(Add<TXsdElement>("LastName", NameType)),
          Phone(Optional(Add<TXsdElement>("Phone", XsdToken)))
    {
    }

    TXsdElement& FirstName;
    TXsdElement& LastName;
    TXsdElement& Phone;
};

// A choice between a company and a person's names.
class TBuyer : public TXsdElement
{
public:
    TBuyer(TXsdAtom* parent, std::string name, int typeCode = 0, TXsdStructure* structure = nullptr)
        : TXsdElement(parent, std::move(name), typeCode, structure), Company(Add<TCompany>("Company")),
          Person(Add<TPerson>("Person"))
    {
        // Runs in the body because both alternatives must already have been added and their
        // references bound.
        AddChoice({&Company, &Person});
    }

    TCompany& Company;
    TPerson& Person;
};

class TLine : public TXsdElement
{
public:
    TLine(TXsdAtom* parent, std::string name, int typeCode = 0, TXsdStructure* structure = nullptr)
        : TXsdElement(parent, std::move(name), typeCode, structure), Name(Add<TXsdElement>("Name", NameType)),
          Quantity(Add<TXsdElement>("Quantity", QuantityType)), Price(Add<TXsdElement>("Price", AmountType)),
          Vat(Add<TXsdElement>("Vat", VatRateType)),
          Discount(Optional(Add<TXsdElement>("Discount", XsdByte))),
          Number(Mandatory(*AddAttribute("nr", XsdNonNegativeInteger)))
    {
    }

    TXsdElement& Name;
    TXsdElement& Quantity;
    TXsdElement& Price;
    TXsdElement& Vat;
    TXsdElement& Discount;
    // Bound to the attribute nr, not to a child element as Number in THeader is.
    TXsdAttribute& Number;
};

class TPayment : public TXsdElement
{
public:
    TPayment(TXsdAtom* parent, std::string name, int typeCode = 0, TXsdStructure* structure = nullptr)
        : TXsdElement(parent, std::move(name), typeCode, structure),
          Amount(Add<TXsdElement>("Amount", AmountType)), Paid(Add<TXsdElement>("Paid", XsdBoolean))
    {
    }

    TXsdElement& Amount;
    TXsdElement& Paid;
};

// Shows three forms of repetition: lines with bounds 1 and 10000 in their type, a list of
// structured payments, and a list of plain string notes.
class TOrder : public TXsdDocument
{
public:
    TOrder(std::string name, TXsdStructure* structure)
        : TXsdDocument(std::move(name), structure), Header(Add<THeader>("Header")),
          Buyer(Add<TBuyer>("Buyer")), Lines(Add<TMultipliedXsdElement<TLine, 1, 10000>>("Line")),
          Payments(Add<TXsdElementsListOf<TPayment>>("Payment")),
          Notes(Add<TXsdValuesList>("Note", XsdString)), Year(Add<TXsdElement>("Year", XsdGYear)),
          Approved(Optional(Add<TXsdElement>("Approved", XsdBoolean)))
    {
    }

    THeader& Header;
    TBuyer& Buyer;
    // The template arguments must equal those in the constructor's Add call, as other bounds make
    // a different type to which this reference cannot bind.
    TMultipliedXsdElement<TLine, 1, 10000>& Lines;
    TXsdElementsListOf<TPayment>& Payments;
    TXsdValuesList& Notes;
    TXsdElement& Year;
    TXsdElement& Approved;
};

inline constexpr const char* OrderNamespace = "urn:kv:test:order";
inline constexpr const char* CommonNamespace = "urn:kv:test:common";

class TOrderSchema : public TXsdStructure
{
public:
    std::unique_ptr<TXsdValueFactory> CreateValueFactory() override
    {
        auto factory = std::make_unique<TXsdValueFactory>();
        // The test factory is added to a general one, so a single factory object serves both the
        // built-in codes and those of TTestType.
        factory->AddFactory(std::make_unique<TTestValueFactory>());
        return factory;
    }
    std::unique_ptr<TXsdDocument> CreateDocument() override
    {
        // The document receives this schema as a plain pointer and does not own it through that
        // argument.
        auto document = std::make_unique<TOrder>("Order", this);
        // Each entry is a complete attribute text, here xmlns="urn:kv:test:order", with the quotes
        // included.
        document->Namespaces.push_back(std::string("xmlns=\"") + OrderNamespace + "\"");
        document->Namespaces.push_back(std::string("xmlns:etd=\"") + CommonNamespace + "\"");
        return document;
    }
    // The cast is unchecked: RootDocument must be set and hold the TOrder made by CreateDocument.
    TOrder& Document() { return static_cast<TOrder&>(*RootDocument); }
};

} // namespace XsdTest

// A fresh FA(3) tree walked beside the official schema: element names and order, occurrence,
// choice groups, repeated elements with their bounds, type codes and enumerations. What the
// binding does differently on purpose is listed below with its reason; anything else fails.
#include "KsefFaFill.h"

#include "shared/xmlschema/tree/XsdAttribute.h"
#include "shared/xmlschema/tree/XsdElementsList.h"
#include "shared/xmlschema/values/XsdValuesList.h"

#include "shared/foundation/files/XmlUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

using Velmocommons::XmlElement;

// Groups of the schema that are no alternative of a choice are bound as their members, which the
// tree creates directly in the parent (optional where the group is): the schema still tells which
// go together, and the writer fills them together.
const std::set<std::string> FlatGroups = {
    // The totals of each rate: P_13_x with its P_14_x (and P_14_xW).
    "Faktura/Fa/P_13_1",
    "Faktura/Fa/P_13_2",
    "Faktura/Fa/P_13_3",
    "Faktura/Fa/P_13_4",
    "Faktura/Fa/P_13_5",
    // Pairs and optional tails: the amount before correction with its rate, the contractual rate with
    // its currency, the transport's times and places, the bank account's number with its SWIFT code.
    "Faktura/Fa/P_15ZK",
    "Faktura/Fa/WarunkiTransakcji/KursUmowny",
    "Faktura/Fa/WarunkiTransakcji/Transport/DataGodzRozpTransportu",
    "Faktura/Fa/Platnosc/RachunekBankowy/NrRB",
    "Faktura/Fa/Platnosc/RachunekBankowyFaktora/NrRB",
    // The name after an identification, wherever the buyer's identification type is used.
    "Faktura/Podmiot2/DaneIdentyfikacyjne/Nazwa",
    "Faktura/Podmiot3/DaneIdentyfikacyjne/Nazwa",
    "Faktura/Fa/Podmiot2K/DaneIdentyfikacyjne/Nazwa",
    "Faktura/Fa/WarunkiTransakcji/Transport/Przewoznik/DaneIdentyfikacyjne/Nazwa",
    // Types whose whole content is one optional group: their members are optional.
    "Faktura/Podmiot1/DaneKontaktowe/Email",
    "Faktura/Podmiot2/DaneKontaktowe/Email",
    "Faktura/Fa/Platnosc/TerminPlatnosci/Termin",
    "Faktura/Fa/WarunkiTransakcji/Umowy/DataUmowy",
    "Faktura/Fa/WarunkiTransakcji/Zamowienia/DataZamowienia",
    "Faktura/Stopka/Informacje",
    "Faktura/Stopka/Informacje/StopkaFaktury",
    "Faktura/Stopka/Rejestry/PelnaNazwa",
    "Faktura/Zalacznik/BlokDanych/Tabela",
};
// Children whose type the binding gives otherwise, with the reason.
const std::map<std::string, std::string> OtherTypes = {
    {"Faktura/Fa/Platnosc/LinkDoPlatnosci",
     "a text of up to 512 characters; KSeF checks the address it must hold"},
};

// Codes of the schema's named types, and of the types declared inside elements by element name.
const std::map<std::string, int> NamedCodes = {
    {"TKodyKrajowUE", 298},
    {"TKodWaluty", 299},
    {"TKodFormularza", 300},
    {"TZnakowy512", 301},
    {"TZnakowy50", 302},
    {"TZnakowy20", 303},
    {"TGLN", 304},
    {"TKwotowy", 305},
    {"TKwotowy2", 306},
    {"TNaturalny", 307},
    {"TZnakowy", 308},
    {"TZnakowy2", 309},
    {"TNumerKSeF", 310},
    {"TIlosci", 311},
    {"TData", 312},
    {"TDataT", 313},
    {"TDataU", 314},
    {"TNrVatUE", 316},
    {"TNIPIdWew", 317},
    {"TNrRB", 318},
    {"SWIFT_Type", 319},
    {"TFormaPlatnosci", 320},
    {"TLadunek", 321},
    {"TProcentowy", 322},
    {"TRachunekWlasnyBanku", 323},
    {"TStatusInfoPodatnika", 325},
    {"TRolaPodmiotuUpowaznionego", 326},
    {"TRolaPodmiotu3", 327},
    {"TNumerTelefonu", 328},
    {"TRodzajFaktury", 329},
    {"TTypKorekty", 330},
    {"TStawkaPodatku", 331},
    {"TOznaczenieProcedury", 332},
    {"TOznaczenieProceduryZ", 333},
    {"TGTU", 334},
    {"TRodzajTransportu", 335},
    {"TDataCzas", 343},
    {"etd:TNrNIP", 145},
    {"etd:TKodKraju", 160},
    {"etd:TWybor1", 165},
    {"etd:TWybor1_2", 166},
    {"etd:TAdresEmail", 144},
    {"etd:TTekstowy", 130},
    {"etd:TNrKRS", 149},
    {"etd:TNrREGON", 147},
    {"xsd:integer", 6},
};
// CompareValue looks for parent and name together first, then for the name alone. IDNabywcy needs
// the longer key, as its code differs under its three parents: 338, 337 and 341. An inner type
// found under neither key makes the lookup throw, which fails the test.
const std::map<std::string, int> InnerCodes = {
    {"WariantFormularza", 336},
    {"DataWytworzeniaFa", 315},
    {"NrID", 324},
    {"JST", 339},
    {"GV", 340},
    {"IPKSeF", 342},
    {"BDO", 344},
    {"LinkDoPlatnosci", 301},
    {"Podmiot2/IDNabywcy", 338},
    {"Podmiot3/IDNabywcy", 337},
    {"Podmiot2K/IDNabywcy", 341},
    {"Typ", 345},
};

// A missing attribute and an empty one both give an empty string. Callers build on that, for
// instance by reading an empty minOccurs as the default of 1.
std::string Attribute(const XmlElement& x, const char* name)
{
    const auto attribute = x.Attribute(name);
    return attribute ? Velmocommons::GetXmlAttributeText(attribute, false) : std::string();
}

// Walks the schema and the tree in step. Walk starts at the root, Compare matches the particles of
// a group with the tree's children by position, CompareElement checks one element and goes down
// through WalkComplex or ends in CompareValue. Mismatches are reported as test failures on the
// way, while Flattened and Leaves collect results for the caller to check afterwards.
class TStructureWalk
{
public:
    // Only declarations directly below the schema's root are indexed, by name without prefix. A
    // later global element would replace an earlier one as m_root, so the schema has to declare a
    // single one.
    explicit TStructureWalk(const std::string& xsdText)
        : m_document(Velmocommons::XmlDocument::Parse(xsdText))
    {
        for (const XmlElement& x : m_document.Root().ChildElements()) {
            if (x.LocalName() == "complexType")
                m_complex[Attribute(x, "name")] = x;
            else if (x.LocalName() == "simpleType")
                m_simple[Attribute(x, "name")] = x;
            else if (x.LocalName() == "element")
                m_root = x;
        }
    }

    void Walk(const Xsd::TXsdElement& tree)
    {
        // next is the position of the first child not yet matched. It is passed by reference
        // through the whole walk of one parent, so groups bound as their members go on where the
        // previous particle stopped.
        std::size_t next = 0;
        Compare(tree, Content(m_root), "Faktura", false, next);
        // Compare fails where the tree has too few children; this check finds those left over.
        EXPECT_EQ(next, ElementChildren(tree).size()) << "Faktura: children the schema lacks";
    }

    // Path and first element of each group whose members stand directly in the parent. The test
    // compares the set with FlatGroups, so both a new group and a stale entry in the list fail.
    std::set<std::string> Flattened;
    // Counts the simple values reached, so that a walk that ends early cannot pass unnoticed.
    int Leaves = 0;

private:
    // Positions such as next refer to this filtered list and not to Children, which may also hold
    // atoms that are no elements. The pointers stay owned by the tree.
    static std::vector<const Xsd::TXsdElement*> ElementChildren(const Xsd::TXsdAtom& node)
    {
        std::vector<const Xsd::TXsdElement*> children;
        for (const auto& child : node.Children)
            if (child->IsElement())
                children.push_back(static_cast<const Xsd::TXsdElement*>(child.get()));
        return children;
    }

    // The element's complex type (inline or named); empty for simple content.
    XmlElement Content(const XmlElement& element) const
    {
        for (const XmlElement& x : element.ChildElements())
            if (x.LocalName() == "complexType")
                return x;
        // The prefix is cut for the lookup, so tns:TAdres is searched as TAdres. The test for tns:
        // below is still needed: a type of another namespace with the same local name must not be
        // taken for one of this schema.
        const std::string type = Attribute(element, "type");
        const auto named = m_complex.find(type.substr(type.find(':') + 1));
        return named != m_complex.end() && type.starts_with("tns:") ? named->second : XmlElement();
    }

    // A complex type with simpleContent is a text with attributes, like KodFormularza, and is
    // compared as a value and not walked.
    static bool IsSimple(const XmlElement& type)
    {
        for (const XmlElement& x : type.ChildElements())
            if (x.LocalName() == "simpleContent")
                return true;
        return false;
    }

    // Walks the particles of group (a complex type, sequence or choice) against the tree's children
    // of parent from position next on. A sequence child that is no alternative is a group kept as a
    // holder; any other group of the schema stands for its members.
    void Compare(const Xsd::TXsdElement& parent, const XmlElement& group, const std::string& path,
                 bool optional, std::size_t& next)
    {
        const auto children = ElementChildren(parent);
        for (const XmlElement& particle : group.ChildElements()) {
            const std::string_view kind = particle.LocalName();
            // Annotations and attributes also appear among the children and take no position in
            // the tree.
            if (kind != "sequence" && kind != "choice" && kind != "element")
                continue;
            // Optional particles need a node too, because a fresh tree creates single elements
            // whether or not they are required. The ASSERT also guards the indexing of children
            // below; it leaves only this call, so the callers go on and may report more.
            ASSERT_LT(next, children.size()) << path << ": nothing for " << FirstElement(particle);
            // Members of an optional group bound directly in the parent become optional
            // themselves, even if the schema requires them within the group.
            const bool particleOptional = optional || Attribute(particle, "minOccurs") == "0";
            if (kind == "element") {
                // The inherited flag is passed on, not particleOptional, as CompareElement reads
                // minOccurs itself. The position moves on even when the names differ, so one wrong
                // element does not shift its siblings.
                CompareElement(*children[next++], particle, path, optional, group.LocalName() == "choice");
            } else if (group.LocalName() == "choice" ||
                       (group.LocalName() != "complexType" &&
                        children[next]->Kind() == Xsd::XsdKindSequence && !children[next]->InParentChoice)) {
                // A holder takes one position in the parent and has children of its own. A group
                // that is an alternative of a choice always comes here, since the choice needs one
                // node to select.
                const Xsd::TXsdElement& holder = *children[next++];
                EXPECT_EQ(holder.Kind(), Xsd::XsdKindSequence) << path << "/" << holder.Name;
                // For an alternative the choice decides whether it appears, so Required is not
                // compared.
                if (group.LocalName() != "choice") {
                    EXPECT_EQ(holder.Required == 0, particleOptional) << path << "/" << holder.Name;
                }
                // The holder's children are counted from zero, apart from the parent's position,
                // and have to be used up exactly.
                std::size_t inner = 0;
                if (kind == "choice")
                    CompareChoice(holder, particle, path, inner);
                else
                    Compare(holder, particle, path, false, inner);
                EXPECT_EQ(inner, ElementChildren(holder).size()) << path << "/" << holder.Name;
            } else if (kind == "choice") {
                // The alternatives are direct children of the parent here, so the parent's
                // position is used and moved on.
                CompareChoice(parent, particle, path, next);
            } else {
                // A required sequence directly in a complex type is the ordinary form and is not
                // recorded. An optional one is, because its members turn optional: the group
                // Faktura/Podmiot1/DaneKontaktowe/Email is such a case.
                if (group.LocalName() != "complexType" || particleOptional)
                    Flattened.insert(path + "/" + FirstElement(particle));
                Compare(parent, particle, path, particleOptional, next);
            }
        }
    }

    void CompareChoice(const Xsd::TXsdElement& parent, const XmlElement& choice, const std::string& path,
                       std::size_t& next)
    {
        const auto children = ElementChildren(parent);
        // The children matched between first and the new next are the alternatives: with first at
        // 0 and two alternatives, next ends at 2 and the range holds children 0 and 1.
        const std::size_t first = next;
        Compare(parent, choice, path, false, next);
        // One group of exactly these alternatives, in order.
        const std::vector<const Xsd::TXsdElement*> alternatives(children.begin() + static_cast<long>(first),
                                                                children.begin() + static_cast<long>(next));
        // A parent may have several choices, so one equal group is enough. The pointers are
        // compared, which means the same nodes in the same order, with none missing or added.
        const bool registered =
            std::any_of(parent.Choices().begin(), parent.Choices().end(), [&](const auto& group) {
                return std::vector<const Xsd::TXsdElement*>(group.begin(), group.end()) == alternatives;
            });
        EXPECT_TRUE(registered) << path << ": the choice of " << FirstElement(choice);
    }

    // Groups have no name in the schema, so the first element found inside, depth first, labels
    // them in messages and in Flattened. A group without elements gives an empty string.
    static std::string FirstElement(const XmlElement& group)
    {
        for (const XmlElement& x : group.ChildElements()) {
            if (x.LocalName() == "element")
                return Attribute(x, "name");
            const std::string inner = FirstElement(x);
            if (!inner.empty())
                return inner;
        }
        return {};
    }

    void CompareElement(const Xsd::TXsdElement& node, const XmlElement& element,
                        const std::string& parentPath, bool optional, bool alternative)
    {
        const std::string name = Attribute(element, "name");
        const std::string path = parentPath + "/" + name;
        EXPECT_EQ(node.Name, name) << parentPath;
        // After a wrong name the remaining checks would compare two different elements and bury
        // the real failure.
        if (node.Name != name)
            return;
        const int minimum =
            Attribute(element, "minOccurs").empty() ? 1 : std::stoi(Attribute(element, "minOccurs"));
        // Kept as text, because the schema may say unbounded instead of a number.
        const std::string maximum =
            Attribute(element, "maxOccurs").empty() ? "1" : Attribute(element, "maxOccurs");
        const XmlElement content = Content(element);
        const bool complex = content && !IsSimple(content);
        if (node.Kind() == Xsd::XsdKindMultiplied) {
            // Trying out the bounds creates and removes items, which needs write access to a tree
            // that is otherwise only read.
            auto& repeated = const_cast<Xsd::TXsdElement&>(node);
            // Has to come first: MaximumOf and WithItem reset the element, and afterwards this
            // would no longer describe the tree as Initialize left it.
            EXPECT_EQ(repeated.ChildCount(), minimum) << path << ": items of a fresh tree";
            // MaximumOf returns 0 to 100000 and so never -1, which makes an unbounded element
            // bound with a fixed maximum fail here.
            EXPECT_EQ(MaximumOf(repeated), maximum == "unbounded" ? -1 : std::stoi(maximum)) << path;
            WithItem(repeated, 0, [&](Xsd::TXsdElement* item) {
                ASSERT_NE(item, nullptr) << path;
                WalkComplex(*item, content, path);
            });
            return;
        }
        if (node.Kind() == Xsd::XsdKindElementsList || node.Kind() == Xsd::XsdKindValuesList) {
            EXPECT_NE(maximum, "1") << path << ": a list of one";
            if (node.Kind() == Xsd::XsdKindElementsList) {
                auto& list =
                    const_cast<Xsd::TXsdElementsList&>(static_cast<const Xsd::TXsdElementsList&>(node));
                // A list starts without items, so one is added to have something to walk, and
                // Clear removes it again.
                const Xsd::TXsdElement* item = list.AddNew();
                ASSERT_NE(item, nullptr) << path;
                WalkComplex(*item, content, path);
                list.Clear();
            } else {
                // No item is needed here, since the list itself knows the type code of its values.
                const auto& values = static_cast<const Xsd::TXsdValuesList&>(node);
                CompareValue(values.ItemTypeCode, element, parentPath, path);
            }
            return;
        }
        EXPECT_EQ(maximum, "1") << path << ": repeated, bound as a single element";
        // Whether an alternative is needed depends on the choice, so only other elements are
        // compared with minOccurs and the inherited flag.
        if (!alternative) {
            EXPECT_EQ(node.Required == 0, optional || minimum == 0) << path;
        }
        EXPECT_EQ(node.InParentChoice, alternative) << path;
        if (complex)
            WalkComplex(node, content, path);
        else
            CompareValue(node.TypeCode, element, parentPath, path);
        // For a text with attributes this is the only check of them, and it covers their presence
        // alone; WalkComplex also compares whether they are required.
        for (const XmlElement& attribute : AttributesOf(content))
            EXPECT_NE(node.FindAttribute(Attribute(attribute, "name")), nullptr) << path;
    }

    // Attributes stand either directly in the complex type or, for a text with attributes, in the
    // extension inside simpleContent. An empty type, as Content gives for a plain value, has none.
    std::vector<XmlElement> AttributesOf(const XmlElement& type) const
    {
        std::vector<XmlElement> attributes;
        if (!type)
            return attributes;
        for (const XmlElement& x : type.ChildElements()) {
            if (x.LocalName() == "attribute")
                attributes.push_back(x);
            else if (x.LocalName() == "simpleContent")
                for (const XmlElement& extension : x.ChildElements())
                    for (const XmlElement& attribute : extension.ChildElements())
                        if (attribute.LocalName() == "attribute")
                            attributes.push_back(attribute);
        }
        return attributes;
    }

    void WalkComplex(const Xsd::TXsdElement& node, const XmlElement& type, const std::string& path)
    {
        XmlElement content = type;
        // A type derived through complexContent has no particles of its own at this level, so
        // those of its base type are walked. The base has to be a named complex type of this
        // schema, or the lookup throws.
        for (const XmlElement& x : type.ChildElements())
            if (x.LocalName() == "complexContent")
                for (const XmlElement& extension : x.ChildElements()) {
                    const std::string base = Attribute(extension, "base");
                    content = m_complex.at(base.substr(base.find(':') + 1));
                }
        // A complex element starts its own count of positions, as its children are separate from
        // those of the parent.
        std::size_t next = 0;
        Compare(node, content, path, false, next);
        EXPECT_EQ(next, ElementChildren(node).size()) << path << ": children the schema lacks";
        for (const XmlElement& attribute : AttributesOf(content)) {
            const Xsd::TXsdAttribute* bound = node.FindAttribute(Attribute(attribute, "name"));
            ASSERT_NE(bound, nullptr) << path;
            EXPECT_EQ(bound->Required, Attribute(attribute, "use") == "required") << path;
        }
    }

    // Item answers null from the maximum on: found by halving, each probe removed again.
    static int MaximumOf(Xsd::TXsdElement& repeated)
    {
        // The maximum stays between low and high: low items are known to be possible, and more
        // than high are not. For a maximum of 50000 the first probe is middle 50000, where
        // Item(49999) exists, so low becomes 50000; the later probes find nothing above it and
        // bring high down. A maximum above 100000 would show as 100000.
        int low = 0;
        int high = 100000;
        while (low < high) {
            // Rounded up so that the range shrinks on each pass: with low 2 and high 3, rounding
            // down would probe 2, set low to 2 and never end.
            const int middle = (low + high + 1) / 2;
            bool made = false;
            WithItem(repeated, middle - 1, [&](Xsd::TXsdElement* item) { made = item != nullptr; });
            if (made)
                low = middle;
            else
                high = middle - 1;
        }
        return low;
    }

    // Calls use with the item at index of a repeated element (null past its maximum), then resets it.
    template <class F> static void WithItem(Xsd::TXsdElement& repeated, int index, F&& use);

    void CompareValue(int code, const XmlElement& element, const std::string& parentPath,
                      const std::string& path)
    {
        // Counted before the exemption below, so values listed in OtherTypes are included.
        ++Leaves;
        if (OtherTypes.contains(path))
            return;
        // The type comes from the attribute or from the extension base of a text with attributes.
        // It stays empty for a type declared inside the element, which is then found through
        // InnerCodes.
        std::string type = Attribute(element, "type");
        XmlElement inner;
        for (const XmlElement& x : element.ChildElements())
            if (x.LocalName() == "simpleType")
                inner = x;
            else if (x.LocalName() == "complexType")
                for (const XmlElement& simple : x.ChildElements())
                    for (const XmlElement& extension : simple.ChildElements())
                        type = Attribute(extension, "base");
        // Only the schema's own prefix is cut. NamedCodes keeps the others in its keys, as in
        // etd:TNrNIP and xsd:integer.
        if (type.starts_with("tns:"))
            type = type.substr(4);
        int expected = 0;
        if (!type.empty()) {
            ASSERT_TRUE(NamedCodes.contains(type)) << path << " " << type;
            expected = NamedCodes.at(type);
        } else {
            // The last part of the path: Faktura/Podmiot3 gives Podmiot3. For Faktura alone rfind
            // finds no slash, and npos plus 1 is 0, so the whole text is taken.
            const std::string parent = parentPath.substr(parentPath.rfind('/') + 1);
            const std::string name = Attribute(element, "name");
            expected = InnerCodes.contains(parent + "/" + name) ? InnerCodes.at(parent + "/" + name)
                                                                : InnerCodes.at(name);
        }
        EXPECT_EQ(code, expected) << path;
        // The enumeration of the schema's own types, in order.
        const XmlElement simple =
            inner ? inner : (m_simple.contains(type) ? m_simple.at(type) : XmlElement());
        // Types of other namespaces end here with only their code compared, as their declarations
        // are not among the types read from this schema.
        if (!simple)
            return;
        std::vector<std::string> listed;
        for (const XmlElement& restriction : simple.ChildElements())
            for (const XmlElement& facet : restriction.ChildElements())
                if (facet.LocalName() == "enumeration")
                    listed.push_back(Attribute(facet, "value"));
        KsefFa_v3_0::TKsefFaValueFactory factory;
        // The factory builds a value from the code alone, which gives access to the enumeration
        // without an element.
        const auto value = factory.CreateValue(code, nullptr);
        if (value == nullptr)
            return;
        std::vector<std::string> bound;
        for (int i = 0; i < value->EnumCount(); ++i)
            bound.push_back(Xsd::TXsdValue::TextOf(value->EnumItem(i)->Value));
        // For a type without enumeration the schema's list is empty, and the bound value must then
        // have no items either.
        EXPECT_EQ(bound, listed) << path;
    }

    // The elements kept below are taken from this document, which stays alive as long as they do.
    Velmocommons::XmlDocument m_document;
    std::map<std::string, XmlElement> m_complex;
    std::map<std::string, XmlElement> m_simple;
    XmlElement m_root;
};

template <class F> void TStructureWalk::WithItem(Xsd::TXsdElement& repeated, int index, F&& use)
{
    // The item class is known only to each instance of the binding.
    using namespace KsefFa_v3_0;
    // Called with the result of a dynamic_cast: null means another class and lets the chain below
    // try the next one. The item is valid only inside use, because Reset follows at once; without
    // it the probes would leave items behind in the tree.
    auto with = [&](auto* multiplied) {
        if (multiplied == nullptr)
            return false;
        use(multiplied->Item(index));
        multiplied->Reset();
        return true;
    };
    // The bounds are part of each class, so a cast succeeds only if item type, minimum and maximum
    // all agree. A new repeated element, or a changed bound in the binding, needs its line here.
    // The chain stops at the first match, so use runs once.
    const bool known =
        with(dynamic_cast<Xsd::TMultipliedXsdElement<TKsefFa_FakturaPodmiot3, 0, 100>*>(&repeated)) ||
        with(dynamic_cast<Xsd::TMultipliedXsdElement<TKsefFa_FakturaPodmiotUpowazniony, 0, 1>*>(&repeated)) ||
        with(dynamic_cast<Xsd::TMultipliedXsdElement<TKsefFa_FakturaPodmiot1DaneKontaktowe, 0, 3>*>(
            &repeated)) ||
        with(dynamic_cast<Xsd::TMultipliedXsdElement<TKsefFa_FakturaPodmiot2DaneKontaktowe, 0, 3>*>(
            &repeated)) ||
        with(dynamic_cast<Xsd::TMultipliedXsdElement<TKsefFa_FakturaPodmiot3DaneKontaktowe, 0, 3>*>(
            &repeated)) ||
        with(dynamic_cast<Xsd::TMultipliedXsdElement<TKsefFa_FakturaPodmiotUpowaznionyDaneKontaktowe, 0, 3>*>(
            &repeated)) ||
        with(dynamic_cast<Xsd::TMultipliedXsdElement<TKsefFa_FakturaFaZaliczkaCzesciowa, 0, 31>*>(
            &repeated)) ||
        with(dynamic_cast<Xsd::TMultipliedXsdElement<TKsefFa_KluczWartosc, 0, 10000>*>(&repeated)) ||
        with(dynamic_cast<Xsd::TMultipliedXsdElement<TKsefFa_FakturaFaDaneFaKorygowanej, 1, 50000>*>(
            &repeated)) ||
        with(dynamic_cast<Xsd::TMultipliedXsdElement<TKsefFa_FakturaFaKorektaPodmiot2K, 0, 101>*>(
            &repeated)) ||
        with(dynamic_cast<Xsd::TMultipliedXsdElement<TKsefFa_FakturaFaPlatnoscTerminPlatnosci, 0, 100>*>(
            &repeated)) ||
        with(dynamic_cast<Xsd::TMultipliedXsdElement<TKsefFa_FakturaStopkaInformacje, 0, 3>*>(&repeated));
    // If no cast matched, use was not called, and MaximumOf would answer 0; this failure names the
    // element behind it.
    ASSERT_TRUE(known) << repeated.Name << ": a repeated element of an unknown class";
}

TEST(KsefFaStructure, AFreshTreeFollowsTheSchema)
{
    std::ifstream file(TestSupport::OfficialSchemaFile("fa3/schemat_FA(3)_v1-0E.xsd"), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    TStructureWalk walk(text.str());
    KsefFa_v3_0::TKsefFa schema;
    schema.Initialize();
    // The walk needs the tree just as Initialize leaves it, since it checks how many items each
    // repeated element starts with.
    walk.Walk(*schema.RootDocument);
    // A lower limit and not the exact count: it catches a walk cut short, which would otherwise
    // report few failures or none.
    EXPECT_GT(walk.Leaves, 250);
    // The groups bound as their members are exactly those the list above keeps on purpose.
    EXPECT_EQ(walk.Flattened, FlatGroups);
}

} // namespace

// Every generated version against its official file, read with libxml2: the enumerations in order
// and each facet the file declares. A difference the tables keep on purpose is listed beside the
// version (with its reason in the tables); any other fails.
#include "shared/statutory/edeclaration/generated/EdOfficialTypes.h"

#include "testsupport/files/OfficialSchemas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using TestSupport::TOfficialSimpleType;
using TTypes = std::map<std::string, TOfficialSimpleType>;

// A type's own list, else its named base's.
std::vector<std::string> EnumerationOf(const TTypes& types, const std::string& name)
{
    // Throws when the name is not in the file, so callers check the type first.
    const TOfficialSimpleType& type = types.at(name);
    // Climbs from base to base until a list is found. A base that the map does not hold ends the
    // climb, and the empty result then stands for a type without a list.
    if (type.Enumeration.empty() && types.contains(type.Base))
        return EnumerationOf(types, type.Base);
    return type.Enumeration;
}

std::string ExpectedPattern(const std::vector<std::string>& patterns)
{
    // The result is compared with the binding's pattern as text, so anchors and brackets must be
    // placed just as the tables place them. A single pattern gets the anchors alone.
    if (patterns.size() == 1)
        return "^" + patterns.front() + "$";
    std::string joined;
    for (const std::string& pattern : patterns)
        joined += (joined.empty() ? "" : "|") + pattern;
    // Several patterns are alternatives: a and b become ^(a|b)$. Without the brackets ^ would bind
    // to the first one and $ to the last.
    return "^(" + joined + ")$";
}

// The binding's side of one declared facet, by the tables' facet names.
std::map<std::string, std::string> BoundFacets(const Xsd::TXsdValue& value)
{
    std::map<std::string, std::string> facets = {
        {"MinLength", std::to_string(value.MinLength)},
        {"MaxLength", std::to_string(value.MaxLength)},
        {"WhiteSpace", std::to_string(value.WhiteSpace)},
        {"Pattern", value.Pattern},
    };
    // Only numerical values have digits and bounds; for the others these names are missing from
    // the map.
    if (const auto* number = dynamic_cast<const Xsd::TXsdNumericalBase*>(&value)) {
        facets["TotalDigits"] = std::to_string(number->TotalDigits);
        facets["FractionDigits"] = std::to_string(number->FractionDigits);
        // Dates as yyyy-mm-dd.
        facets["MinValue"] = Xsd::TXsdValue::TextOf(number->MinValue).substr(0, 10);
        facets["MaxValue"] = Xsd::TXsdValue::TextOf(number->MaxValue).substr(0, 10);
    }
    return facets;
}

// The file's declared facets, by the tables' names.
std::map<std::string, std::string> DeclaredFacets(const TOfficialSimpleType& type)
{
    static const std::map<std::string, std::string> names = {
        {"minLength", "MinLength"},     {"maxLength", "MaxLength"},           {"totalDigits", "TotalDigits"},
        {"fractionDigits", "FractionDigits"}, {"minInclusive", "MinValue"}, {"maxInclusive", "MaxValue"},
    };
    // The right side is the number of the binding's WhiteSpace setting as text, because
    // BoundFacets writes it that way.
    static const std::map<std::string, std::string> spaces = {{"preserve", "0"}, {"replace", "1"}, {"collapse", "2"}};
    std::map<std::string, std::string> facets;
    for (const auto& [name, value] : type.Facets) {
        if (name == "length") {
            // A fixed length is both bounds at once: length 10 gives MinLength 10 and MaxLength
            // 10.
            facets["MinLength"] = facets["MaxLength"] = value;
        } else if (name == "whiteSpace") {
            facets["WhiteSpace"] = spaces.at(value);
        } else if (names.contains(name)) {
            facets[names.at(name)] = value;
        }
    }
    // Entered only when the file has a pattern, so a type without one is not compared with an
    // empty text.
    if (!type.Patterns.empty())
        facets["Pattern"] = ExpectedPattern(type.Patterns);
    return facets;
}

// Takes the name of the bound class, not of the official type. The facet is one of the names used
// by BoundFacets, or Enumeration for the list.
bool Deviates(const EdOfficial::TVersion& version, const char* cls, const std::string& facet)
{
    // The class name is wrapped in a string so that the characters are compared and not two
    // pointers.
    return std::any_of(version.Deviations.begin(), version.Deviations.end(),
                       [&](const EdOfficial::TDeviation& d) { return facet == d.Facet && std::string(cls) == d.Class; });
}

TEST(EdOfficialComparison, EveryVersionMatchesItsFile)
{
    for (const EdOfficial::TVersion& version : EdOfficial::Versions) {
        SCOPED_TRACE(version.Namespace);
        // The official file is read once per version and serves all of its types.
        const TTypes types = TestSupport::OfficialSimpleTypes(version.File);
        const auto factory = version.Factory();
        for (const EdOfficial::TType& bound : version.Types) {
            SCOPED_TRACE(bound.Name);
            // A bound type that the file does not declare is an error in itself, and the lookups
            // below need the entry.
            ASSERT_TRUE(types.contains(bound.Name));
            const auto value = factory->CreateValue(bound.Code, nullptr);
            ASSERT_NE(value, nullptr);
            const auto deviates = [&](const std::string& facet) { return Deviates(version, bound.Class, facet); };
            // A listed deviation skips this one comparison; the type's other facets are still
            // checked.
            if (!deviates("Enumeration")) {
                std::vector<std::string> items;
                const Xsd::TXsdValue& shown = *value;
                for (int i = 0; i < shown.EnumCount(); ++i)
                    items.push_back(Xsd::TXsdValue::TextOf(shown.EnumItem(i)->Value));
                // Compares whole lists, so a missing, extra or misplaced item fails.
                EXPECT_EQ(items, EnumerationOf(types, bound.Name));
            }
            const std::map<std::string, std::string> mine = BoundFacets(*value);
            // Led by the file's facets: a limit that the binding alone sets is not compared.
            for (const auto& [facet, text] : DeclaredFacets(types.at(bound.Name))) {
                if (!deviates(facet)) {
                    // at() throws if the file declares a facet that the binding's kind of value
                    // lacks, such as TotalDigits on a text.
                    EXPECT_EQ(mine.at(facet), text) << facet;
                }
            }
        }
    }
}

} // namespace

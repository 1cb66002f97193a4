/*
 * Gives the tests a generated value factory by its version's name, together with the type codes it
 * has to answer. FactoryCases joins each name to a function that makes the factory and to its set
 * of codes, which Range builds. FactoryNamed searches that table and hands the caller a factory of
 * its own. A new version needs a row here before a test can ask for it by name.
 */
#pragma once

// Every generated version's factory by its namespace, with the codes it answers.

#include "shared/statutory/edeclaration/generated/EdOfficialTypes.h"

#include <set>
#include <stdexcept>
#include <string>

namespace EdTest {

// Both ends are included. Range(129, 168, {160, 161, 162, 164}) gives 40 - 4 = 36 codes; a first
// above last gives an empty set.
inline std::set<int> Range(int first, int last, std::set<int> without = {})
{
    std::set<int> codes;
    for (int code = first; code <= last; ++code)
        if (!without.contains(code))
            codes.insert(code);
    return codes;
}

struct TFactoryCase
{
    const char* Name;
    // A function rather than a finished factory, so each test gets its own and nothing carries
    // over between them.
    std::unique_ptr<Xsd::TXsdValueFactory> (*Make)();
    // The exact set: for a code outside it CreateValue must return null.
    std::set<int> Answered;
};

inline const TFactoryCase FactoryCases[] = {
    {"eDElem_v4_0E", &EdOfficial::Make<eDElem_v4_0E::TeDElemValueFactory>, Range(129, 167)},
    {"eDElem_v5_0E", &EdOfficial::Make<eDElem_v5_0E::TeDElemValueFactory>, Range(129, 167)},
    {"eDElem_v6_0E", &EdOfficial::Make<eDElem_v6_0E::TeDElemValueFactory>, Range(129, 167)},
    {"eDElem_v8_0E", &EdOfficial::Make<eDElem_v8_0E::TeDElemValueFactory>, Range(129, 167)},
    {"eDElem_v10_0E", &EdOfficial::Make<eDElem_v10_0E::TeDElemValueFactory>, Range(129, 167)},
    {"eDStruct_v12_0E", &EdOfficial::Make<eDStruct_v12_0E::TeDStructValueFactory>,
     Range(129, 168, {160, 161, 162, 164})},
    {"eDKodyCechKraj_v3_0E", &EdOfficial::Make<eDKodyCechKraj_v3_0E::TeDKodyCechKrajValueFactory>, Range(224, 229)},
    {"eDKodyKraj_v4_1E", &EdOfficial::Make<eDKodyKraj_v4_1E::TeDKodyKrajValueFactory>, {240}},
    {"eDKodyKraj_v5_0E", &EdOfficial::Make<eDKodyKraj_v5_0E::TeDKodyKrajValueFactory>, {240}},
    {"eDKodyKraj_v6_0E", &EdOfficial::Make<eDKodyKraj_v6_0E::TeDKodyKrajValueFactory>, {240}},
    {"eDKodyKraj_v8_0E", &EdOfficial::Make<eDKodyKraj_v8_0E::TeDKodyKrajValueFactory>, {240}},
    {"eDKodyKraj_v13_0E", &EdOfficial::Make<eDKodyKraj_v13_0E::TeDKodyKrajValueFactory>, {240}},
    {"eDUs_v4_0E", &EdOfficial::Make<eDUs_v4_0E::TeDUsValueFactory>, {192}},
    {"eDUs_v5_0E", &EdOfficial::Make<eDUs_v5_0E::TeDUsValueFactory>, {192}},
    {"eDUs_v6_0E", &EdOfficial::Make<eDUs_v6_0E::TeDUsValueFactory>, {192}},
    {"eDUs_v7_0E", &EdOfficial::Make<eDUs_v7_0E::TeDUsValueFactory>, {192}},
    {"eDUs_v8_0E", &EdOfficial::Make<eDUs_v8_0E::TeDUsValueFactory>, {192}},
};

inline std::unique_ptr<Xsd::TXsdValueFactory> FactoryNamed(const std::string& name)
{
    for (const TFactoryCase& c : FactoryCases)
        if (name == c.Name)
            return c.Make();
    // Fails the calling test on an unknown name, so callers need no check for null.
    throw std::invalid_argument("no factory " + name);
}

} // namespace EdTest

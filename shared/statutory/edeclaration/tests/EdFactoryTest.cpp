// Each version's factory answers its own codes, each with a value of that version's class, and
// leaves every other code (its neighbours, the built-in codes) to the other factories.
#include "EdFactories.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using EdTest::FactoryCases;
using EdTest::Range;
using EdTest::TFactoryCase;

TEST(EdFactory, EachFactoryAnswersItsCodesAndNothingElse)
{
    for (const TFactoryCase& c : FactoryCases) {
        const auto factory = c.Make();
        // The built-in codes, the neighbours of every family and a few far away.
        std::set<int> asked = Range(0, 12);
        asked.merge(Range(120, 250));
        asked.insert({321, 322, 1000});
        for (const int code : asked)
            EXPECT_EQ(factory->CreateValue(code, nullptr) != nullptr, c.Answered.contains(code))
                << c.Name << " code " << code;
    }
}

TEST(EdFactory, AValueIsOfItsVersionsClass)
{
    eDElem_v10_0E::TeDElemValueFactory v10;
    eDElem_v8_0E::TeDElemValueFactory v8;
    const auto street = v10.CreateValue(156, nullptr);
    EXPECT_NE(dynamic_cast<eDElem_v10_0E::TeDUlica*>(street.get()), nullptr);
    EXPECT_NE(dynamic_cast<eDElem_v10_0E::TeDZnakowy*>(street.get()), nullptr);
    EXPECT_EQ(dynamic_cast<eDElem_v8_0E::TeDUlica*>(street.get()), nullptr);
    EXPECT_NE(dynamic_cast<eDElem_v8_0E::TeDUlica*>(v8.CreateValue(156, nullptr).get()), nullptr);
    EXPECT_NE(typeid(eDKodyKraj_v5_0E::TeDKodKraju), typeid(eDKodyKraj_v6_0E::TeDKodKraju));
    EXPECT_NE(typeid(eDUs_v7_0E::TeDUsValueFactory), typeid(eDUs_v8_0E::TeDUsValueFactory));
}

TEST(EdFactory, ACompositeReachesEveryFamilyOfItsVersion)
{
    Xsd::TXsdValueFactory composite;
    composite.AddFactory(std::make_unique<eDElem_v8_0E::TeDElemValueFactory>());
    composite.AddFactory(std::make_unique<eDUs_v7_0E::TeDUsValueFactory>());
    composite.AddFactory(std::make_unique<eDKodyKraj_v8_0E::TeDKodyKrajValueFactory>());
    EXPECT_NE(dynamic_cast<Xsd::TXsdToken*>(composite.FindValue(Xsd::XsdToken, nullptr).get()), nullptr);
    EXPECT_NE(dynamic_cast<eDElem_v8_0E::TeDData*>(composite.FindValue(139, nullptr).get()), nullptr);
    EXPECT_NE(dynamic_cast<eDUs_v7_0E::TeDKodUS*>(composite.FindValue(192, nullptr).get()), nullptr);
    EXPECT_NE(dynamic_cast<eDKodyKraj_v8_0E::TeDKodKraju*>(composite.FindValue(240, nullptr).get()), nullptr);
    EXPECT_EQ(composite.FindValue(168, nullptr), nullptr);
}

} // namespace

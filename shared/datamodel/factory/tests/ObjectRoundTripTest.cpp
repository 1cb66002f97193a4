// Every business class, fully filled, written as object XML and as a binary stream and read back.

#include "BusinessTypes.h"
#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"

#include <gtest/gtest.h>

#include <vector>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

using Datacore::TBasicDataObject;
using Datacore::TBasicObjectList;
using Datacore::TObjectProperty;
using GxdataspaceTest::BusinessTypes;
using GxdataspaceTest::TBusinessType;

namespace {

// Lists get one item each down to this depth (a third party's customer owns third parties again).
constexpr int ListDepth = 3;

// A value text of the property's kind that differs from what it holds, with markup characters,
// Polish letters and line breaks where the kind keeps them.
std::string OtherValue(const TObjectProperty& property, int seed)
{
    const std::string n = std::to_string(seed);
    switch (property.GetType()) {
    case 1:
        return property.AsString() == "1" ? "0" : "1";
    case 2:
        return "-" + n;
    case 3:
        return n;
    case 4:
        return "0." + std::to_string(125 + seed % 7 * 125);
    case 5:
        return n + ".4321";
    case 6:
        return "W" + n + " <ż&\"ółw'>";
    case 7:
        return "2024-02-29 23:59:" + std::to_string(10 + seed % 40);
    case 8:
        return "2023-10-" + std::to_string(10 + seed % 18);
    case 9:
        return "07:08:" + std::to_string(10 + seed % 40);
    case 10:
        return "Tekst " + n + "\r\nżółć & <b>";
    case 11:
        return "00FF7A" + std::to_string(10 + seed % 89);
    case 13:
        return std::to_string(1 + seed % 200);
    case 14:
        return std::to_string(1000 + seed);
    default:
        ADD_FAILURE() << "kind " << property.GetType();
        return {};
    }
}

// Document classes refuse kinds they do not hold: the kind written is one the VAT invoice holds
// besides its first; the other documents keep their own.
constexpr unsigned DocumentTypeColumnId = 1792;
constexpr const char* HeldKind = "6";

// Every property of the tree gets another value; every list gets one filled, inserted item.
void Fill(TBasicDataObject& object, int& seed, int depth)
{
    object.SetId(static_cast<std::uint32_t>(++seed));
    for (int i = 0; i < object.GetPropertyCount(); ++i) {
        TObjectProperty& property = *object.GetProperty(i);
        const std::string before = property.AsString();
        std::string value = OtherValue(property, ++seed);
        // The seed may happen to give the default itself.
        if (value == before)
            value = OtherValue(property, ++seed);
        property.SetAsString(property.GetColumnId() == DocumentTypeColumnId ? HeldKind : value);
        // A document's kind guard keeps the kinds its class does not hold.
        if (property.GetColumnId() != DocumentTypeColumnId) {
            EXPECT_NE(property.AsString(), before) << "column " << property.GetColumnId();
        }
    }
    for (int i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject& sub = *object.GetSubObject(i);
        if (auto* list = dynamic_cast<TBasicObjectList*>(&sub)) {
            if (depth >= ListDepth)
                continue;
            TBasicDataObject* item = list->AddNew();
            ASSERT_NE(item, nullptr) << "list of type " << list->GetTypeId();
            item->SetInserted(true);
            Fill(*item, seed, depth + 1);
        } else {
            Fill(sub, seed, depth);
        }
    }
}

std::string Xml(const TBasicDataObject& object, bool fullForm)
{
    std::string text;
    object.WriteXml(text, true, fullForm);
    return text;
}

// The objects of two trees of one shape, pair by pair, list items included.
void ForEachPair(TBasicDataObject& a, TBasicDataObject& b,
                 const std::function<void(TBasicDataObject&, TBasicDataObject&)>& visit)
{
    visit(a, b);
    ASSERT_EQ(a.GetSubObjectCount(), b.GetSubObjectCount());
    for (int i = 0; i < a.GetSubObjectCount(); ++i)
        ForEachPair(*a.GetSubObject(i), *b.GetSubObject(i), visit);
}

class ObjectRoundTripTest : public ::testing::TestWithParam<TBusinessType>
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    std::unique_ptr<TBasicDataObject> Create() const
    {
        return Gxdataspace::DataObjectFactory().CreateObject(GetParam().typeId, false);
    }
};

TEST_P(ObjectRoundTripTest, FilledObjectReadsBackEqual)
{
    const std::unique_ptr<TBasicDataObject> original = Create();
    ASSERT_NE(original, nullptr);
    int seed = 0;
    Fill(*original, seed, 0);
    const std::string plain = Xml(*original, false);
    const std::string full = Xml(*original, true);

    // Plain object XML into a fresh object of the class.
    const std::unique_ptr<TBasicDataObject> fromXml = Create();
    ASSERT_TRUE(fromXml->UpdateFromXmlText(plain, false)) << plain;
    EXPECT_EQ(Xml(*fromXml, true), full);

    // Full object XML into a generic tree (lists included) and back to the same text.
    TBasicDataObject generic(0);
    ASSERT_TRUE(generic.ReadFromXmlText(full));
    EXPECT_EQ(Xml(generic, true), full);

    // Each object's binary stream into a tree of the same shape whose values were cleared.
    const std::unique_ptr<TBasicDataObject> fromStream = Create();
    ASSERT_TRUE(fromStream->UpdateFromXmlText(plain, false));
    fromStream->ClearValues();
    ASSERT_NE(Xml(*fromStream, true), full);
    ForEachPair(*original, *fromStream, [](TBasicDataObject& source, TBasicDataObject& target) {
        std::string bytes;
        Datacore::TStreamWriter writer(bytes);
        source.SaveToStream(writer);
        Datacore::TStreamReader reader(bytes);
        target.LoadFromStream(reader, "");
        EXPECT_EQ(reader.Remaining(), 0u) << "type " << source.GetTypeId();
    });
    EXPECT_EQ(Xml(*fromStream, true), full);
}

std::vector<TBusinessType> StoredTypes()
{
    std::vector<TBusinessType> types;
    for (const TBusinessType& type : BusinessTypes)
        if (type.typeId != GxdataspaceTest::UnstoredTypeId)
            types.push_back(type);
    return types;
}

INSTANTIATE_TEST_SUITE_P(BusinessClasses, ObjectRoundTripTest, ::testing::ValuesIn(StoredTypes()),
                         [](const ::testing::TestParamInfo<TBusinessType>& typeInfo) {
                             return std::string(typeInfo.param.className.substr(1));
                         });

} // namespace

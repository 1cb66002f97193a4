// The columns of every business class: one kind per column id across all classes, no column twice in
// an object, each property of the class its kind names. The columns and their defaults are the
// column tables' own, stated nowhere else; the server's tests hold the columns against the tables
// of a fresh database.

#include "BusinessTypes.h"
#include "shared/datacore/properties/TypedProperties.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

using Datacore::TBasicDataObject;
using Datacore::TObjectProperty;
using GxdataspaceTest::TBusinessType;

namespace {

// The property class of the kind that the column catalogue holds for the column.
bool IsOfItsKind(const TObjectProperty& property)
{
    TBasicDataObject holder(0);
    const std::unique_ptr<const TObjectProperty> sample(
        Datacore::CreatePropertyOfType(property.GetType(), holder, 4000));
    return sample && typeid(*sample) == typeid(property);
}

void CheckTree(const TBasicDataObject& object, std::map<unsigned, int>& kinds)
{
    std::set<unsigned> columns;
    for (int i = 0; i < object.GetPropertyCount(); ++i) {
        const TObjectProperty& property = *object.GetProperty(i);
        const unsigned column = property.GetColumnId();
        SCOPED_TRACE("type " + std::to_string(object.GetTypeId()) + " column " + std::to_string(column));
        EXPECT_TRUE(columns.insert(column).second);
        EXPECT_TRUE(IsOfItsKind(property));
        const auto [known, fresh] = kinds.emplace(column, property.GetType());
        EXPECT_EQ(known->second, property.GetType());
    }
    for (int i = 0; i < object.GetSubObjectCount(); ++i)
        CheckTree(*object.GetSubObject(i), kinds);
}

TEST(BusinessColumns, OneKindPerColumnAndEachColumnOncePerObject)
{
    Gxdataspace::RegisterDataModel();
    std::map<unsigned, int> kinds;
    for (const TBusinessType& type : GxdataspaceTest::BusinessTypes) {
        if (type.typeId == GxdataspaceTest::UnstoredTypeId)
            continue;
        const std::unique_ptr<TBasicDataObject> object =
            Gxdataspace::DataObjectFactory().CreateObject(type.typeId, false);
        ASSERT_NE(object, nullptr);
        CheckTree(*object, kinds);
    }
    EXPECT_FALSE(kinds.empty());
}

} // namespace

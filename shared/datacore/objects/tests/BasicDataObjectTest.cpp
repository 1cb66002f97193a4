#include "shared/datacore/objects/BasicDataObject.h"

#include "testsupport/datacore/TestDataObjects.h"

#include <gtest/gtest.h>

using namespace Datacore;
using namespace DatacoreTest;
using Velmocommons::Currency;

namespace {

class BasicDataObjectTest : public ::testing::Test
{
protected:
    DatacoreTest::TTestFactoryScope testFactory;
};

TSmartColsRange Range(std::initializer_list<unsigned> columns)
{
    TSmartColsRange range;
    for (unsigned column : columns)
        range.Include(column);
    return range;
}

void FillParent(TParentObject& parent, std::string_view title, std::uint32_t ownedId,
                std::uint32_t referenceId)
{
    parent.title.SetValue(title);
    parent.ownedId.SetValue(ownedId);
    parent.referenceId.SetValue(referenceId);
    parent.Owned().value.SetValue(std::string(title) + " owned");
    parent.Reference().value.SetValue(std::string(title) + " reference");
}

std::string SavedStream(const TBasicDataObject& object)
{
    std::string bytes;
    TStreamWriter writer(bytes);
    object.SaveToStream(writer);
    return bytes;
}

} // namespace

TEST_F(BasicDataObjectTest, ConstructionAndOwnership)
{
    TBasicDataObject owner(10);
    EXPECT_EQ(owner.GetId(), 0u);
    EXPECT_TRUE(owner.IsModified());
    EXPECT_FALSE(owner.IsInserted());
    EXPECT_TRUE(owner.SaveColumns().IsEmpty());

    auto* attached = new TBasicDataObject(11, &owner, 5, true);
    EXPECT_EQ(owner.GetSubObjectCount(), 1);
    EXPECT_EQ(attached->GetLinkColumn(), 5);
    EXPECT_TRUE(attached->IsReferential());

    // Link column 0: the owner is known but the object is not one of its sub-objects.
    TBasicDataObject loose(12, &owner, 0);
    EXPECT_EQ(loose.GetOwner(), &owner);
    EXPECT_EQ(owner.GetSubObjectCount(), 1);
    loose.SetOwner(&owner);
    EXPECT_EQ(owner.GetSubObjectCount(), 1);
    loose.SetOwner(nullptr);
    loose.SetOwner(&owner);
    ASSERT_EQ(owner.GetSubObjectCount(), 2);
    EXPECT_EQ(owner.GetSubObject(1), &loose);
    owner.RemoveSubObject(&loose);
    EXPECT_EQ(owner.GetSubObjectCount(), 1);

    TMixedObject mixed;
    EXPECT_EQ(mixed.AddProperty(&mixed.name), 5);
    EXPECT_EQ(mixed.GetPropertyCount(), 13);
    EXPECT_EQ(mixed.FindProperty(1006), &mixed.name);
    EXPECT_EQ(mixed.IndexOfProperty(1013), 12);
    EXPECT_EQ(mixed.FindProperty(999), nullptr);
    EXPECT_EQ(mixed.IndexOfProperty(999), -1);
}

TEST_F(BasicDataObjectTest, FlatFields)
{
    TMixedObject object;
    TBasicDataObject::TDBFields fields;
    object.GetFields(fields);
    ASSERT_EQ(fields.size(), 13u);
    EXPECT_EQ(fields[4].column, 1005u);
    EXPECT_EQ(fields[4].value, "12.500000");
    EXPECT_EQ(fields[4].type, 0);

    object.SetFields({{1002, "41", 0}, {1002, "42", 0}, {9999, "x", 0}, {1006, "Nowa nazwa", 0}});
    EXPECT_EQ(object.count.GetValue(), 41);
    EXPECT_EQ(object.name.GetValue(), "Nowa nazwa");
    EXPECT_EQ(object.parentId.GetValue(), 7u);
}

TEST_F(BasicDataObjectTest, LinkColumns)
{
    TParentObject parent;
    EXPECT_TRUE(parent.IsSubObjectLinkColumn(3002));
    EXPECT_TRUE(parent.IsSubObjectLinkColumn(3003));
    EXPECT_FALSE(parent.IsSubObjectLinkColumn(3001));
    EXPECT_FALSE(parent.IsReferentialLinkColumn(3002));
    EXPECT_TRUE(parent.IsReferentialLinkColumn(3003));

    FillParent(parent, "a", 5, 6);
    EXPECT_EQ(parent.ClearValues(), 2);
    EXPECT_EQ(parent.title.GetValue(), "");
    EXPECT_EQ(parent.ownedId.GetValue(), 5u); // kept: the tree maintains it
    EXPECT_EQ(parent.referenceId.GetValue(), 0u);
    EXPECT_EQ(parent.Owned().value.GetValue(), "");
}

// The four copy modes with link columns, ranges and sub-object counts.
TEST_F(BasicDataObjectTest, CopyModes)
{
    TParentObject source;
    TParentObject target;
    FillParent(source, "src", 5, 6);
    FillParent(target, "dst", 8, 9);
    source.SetId(77);
    source.SetTag(3);
    source.SetInserted(true);
    source.SetReadOnly(true);
    source.SetSaveColumns(Range({3001}));

    // Without ranges and links: all but the owned link column; sub-objects too.
    EXPECT_TRUE(target.AssignValues(source, false, false));
    EXPECT_EQ(target.title.GetValue(), "src");
    EXPECT_EQ(target.ownedId.GetValue(), 8u);
    EXPECT_EQ(target.referenceId.GetValue(), 6u);
    EXPECT_EQ(target.Owned().value.GetValue(), "src owned");
    EXPECT_EQ(target.GetId(), 0u);

    // With ranges: only what the source saves.
    FillParent(target, "dst", 8, 9);
    source.Owned().value.SetValue("changed");
    EXPECT_TRUE(target.AssignValues(source, true, true));
    EXPECT_EQ(target.title.GetValue(), "src");
    EXPECT_EQ(target.referenceId.GetValue(), 9u);
    EXPECT_EQ(target.Owned().value.GetValue(), "dst owned"); // its own save range holds 3001 only

    // An empty save range copies nothing; member 0 copies all but the skipped columns.
    FillParent(target, "dst", 8, 9);
    source.SetSaveColumns(TSmartColsRange());
    target.AssignValues(source, true, true);
    EXPECT_EQ(target.title.GetValue(), "dst");
    source.SetSaveColumns(Range({AllColumns}));
    source.SetSkipSaveColumns(Range({3003}));
    target.AssignValues(source, true, true);
    EXPECT_EQ(target.title.GetValue(), "src");
    EXPECT_EQ(target.ownedId.GetValue(), 5u);
    EXPECT_EQ(target.referenceId.GetValue(), 9u);

    // Assign takes flags, id, tag and ranges as well.
    EXPECT_TRUE(target.Assign(source, false));
    EXPECT_EQ(target.GetId(), 77u);
    EXPECT_EQ(target.GetTag(), 3);
    EXPECT_TRUE(target.IsInserted());
    EXPECT_TRUE(target.IsReadOnly());
    EXPECT_TRUE(target.SkipSaveColumns().Contains(3003));
    EXPECT_EQ(target.referenceId.GetValue(), 6u);

    // AssignAsNew: a new object; modified and tag stay, a retrieve range with a set gets {0}.
    TParentObject fresh;
    fresh.SetTag(12);
    fresh.SetModified(false);
    fresh.SetRetrieveColumns(Range({7}));
    EXPECT_TRUE(fresh.AssignAsNew(source, false));
    EXPECT_EQ(fresh.GetId(), 0u);
    EXPECT_FALSE(fresh.IsInserted());
    EXPECT_FALSE(fresh.IsReadOnly());
    EXPECT_FALSE(fresh.IsModified());
    EXPECT_EQ(fresh.GetTag(), 12);
    EXPECT_TRUE(fresh.SaveColumns().IsEmpty());
    EXPECT_TRUE(fresh.RetrieveColumns().Contains(AllColumns));
    EXPECT_FALSE(fresh.RetrieveColumns().Contains(7));
    EXPECT_EQ(fresh.title.GetValue(), "src");
    TParentObject untouched;
    untouched.AssignAsNew(source, false);
    EXPECT_TRUE(untouched.RetrieveColumns().IsEmpty());

    // AssignValuesDeep spares the owned link column on every level.
    FillParent(target, "dst", 8, 9);
    EXPECT_TRUE(target.AssignValuesDeep(source, false));
    EXPECT_EQ(target.ownedId.GetValue(), 8u);
    EXPECT_EQ(target.referenceId.GetValue(), 6u);
    EXPECT_EQ(target.Owned().value.GetValue(), "changed");
}

TEST_F(BasicDataObjectTest, CopiesRefuseOtherTypesAndSpareUnmatchedSubObjects)
{
    TParentObject parent;
    TChildObject child;
    EXPECT_FALSE(parent.Assign(child, false));
    EXPECT_FALSE(parent.AssignValues(child, false, true));
    EXPECT_FALSE(parent.AssignAsNew(child, false));
    EXPECT_FALSE(parent.AssignValuesDeep(child, false));

    TParentObject source;
    TParentObject target;
    FillParent(source, "src", 1, 2);
    new TChildObject(&source, 2001);
    source.SetId(4);
    EXPECT_TRUE(target.Assign(source, false));
    EXPECT_EQ(target.GetId(), 4u);
    EXPECT_EQ(target.title.GetValue(), "src");
    EXPECT_EQ(target.Owned().value.GetValue(), "");
}

TEST_F(BasicDataObjectTest, CreateSameTypeCopiesThroughTheFactory)
{
    TParentObject source;
    FillParent(source, "src", 1, 2);
    source.SetId(9);
    const std::unique_ptr<TBasicDataObject> copy = source.CreateSameType();
    ASSERT_NE(copy, nullptr);
    auto* parent = dynamic_cast<TParentObject*>(copy.get());
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->GetId(), 9u);
    EXPECT_EQ(parent->Reference().value.GetValue(), "src reference");

    TBasicDataObject unknown(999);
    EXPECT_EQ(unknown.CreateSameType(), nullptr);
}

TEST_F(BasicDataObjectTest, FindingAndCollectingSubObjects)
{
    TBasicDataObject root(1);
    auto* first = new TBasicDataObject(50, &root, 1);
    auto* inner1 = new TBasicDataObject(50, first, 1);
    auto* inner2 = new TBasicDataObject(50, first, 2);
    auto* second = new TBasicDataObject(50, &root, 2);
    new TBasicDataObject(60, inner2, 1);

    EXPECT_EQ(root.FindSubObject(50, 0, false), first);
    EXPECT_EQ(root.FindSubObject(50, 1, false), second);
    EXPECT_EQ(root.FindSubObject(50, 1, true), inner2);
    EXPECT_EQ(root.FindSubObject(60, 0, false), nullptr);
    EXPECT_NE(root.FindSubObject(60, 0, true), nullptr);

    std::vector<TBasicDataObject*> found;
    root.CollectSubObjectsOfType(50, found);
    EXPECT_EQ(found, (std::vector<TBasicDataObject*>{first, inner1, inner2, second}));
}

TEST_F(BasicDataObjectTest, RangesAndColumnCollection)
{
    TParentObject parent;
    auto* extra = new TChildObject(&parent, 2001);
    parent.SetSaveColumns(Range({3001, 2002}));
    EXPECT_TRUE(parent.Owned().SaveColumns().Contains(2002));
    EXPECT_TRUE(parent.Reference().SaveColumns().IsEmpty()); // referential: never saved
    parent.SetSkipRetrieveColumns(Range({2001}));
    EXPECT_TRUE(parent.Reference().SkipRetrieveColumns().Contains(2001));

    extra->SetSaveColumns(Range({2001}));
    const TSmartColsRange all = parent.GetSaveColumns();
    std::vector<unsigned> members;
    all.GetMembers(members);
    EXPECT_EQ(members, (std::vector<unsigned>{2001, 2002, 3001}));

    // Each type once, from its first place in the tree.
    std::vector<unsigned> columns;
    std::vector<unsigned> seen;
    parent.CollectSaveColumns(columns, seen);
    EXPECT_EQ(columns, (std::vector<unsigned>{3001, 2002}));
    EXPECT_EQ(seen, (std::vector<unsigned>{TParentObject::TypeId, TChildObject::TypeId}));
    columns.clear();
    seen.clear();
    parent.CollectRetrieveColumns(columns, seen);
    EXPECT_EQ(columns, (std::vector<unsigned>{3001, 3002, 3003, 2002}));
}

TEST_F(BasicDataObjectTest, FlagsClearOnTheWholeTree)
{
    TParentObject parent;
    parent.SetInserted(true);
    parent.SetDeleted(true);
    parent.Owned().SetDeleted(true);
    parent.ClearFlags(TBasicDataObject::FlagDeleted);
    EXPECT_TRUE(parent.IsInserted());
    EXPECT_FALSE(parent.IsDeleted());
    EXPECT_FALSE(parent.Owned().IsDeleted());
    EXPECT_TRUE(parent.Owned().IsModified());
    parent.ClearAllFlags();
    EXPECT_FALSE(parent.IsInserted());
    EXPECT_FALSE(parent.Reference().IsModified());
    EXPECT_TRUE(parent.IsNotDeleted());
}

TEST_F(BasicDataObjectTest, CompareWithRecordsDifferences)
{
    TMixedObject mine;
    TMixedObject theirs;
    mine.SetId(3);
    theirs.SetId(4);
    theirs.count.SetValue(99);
    theirs.picture.SetAsString("FF");
    TObjectComparison comparison;
    EXPECT_TRUE(mine.CompareWith(theirs, comparison));
    EXPECT_EQ(comparison.object, &mine);
    EXPECT_EQ(comparison.otherId, 4u);
    ASSERT_EQ(comparison.items.size(), 2u);
    EXPECT_EQ(comparison.items[0].column, 1002u);
    EXPECT_EQ(comparison.items[0].value, "-3");
    EXPECT_EQ(comparison.items[0].otherValue, "99");
    EXPECT_EQ(comparison.items[0].objectId, 3u);
    EXPECT_EQ(comparison.items[1].typeCode, 11);
    EXPECT_EQ(comparison.items[1].value, "");
    EXPECT_EQ(comparison.items[1].otherValue, "");

    TParentObject parent;
    TParentObject larger;
    new TChildObject(&larger, 2001);
    TObjectComparison shape;
    EXPECT_FALSE(parent.CompareWith(larger, shape));
    TChildObject child;
    EXPECT_FALSE(parent.CompareWith(child, shape));
}

// The stream form: id and properties, a newer object reading an older stream, and truncated or
// damaged streams refused at every length.
TEST_F(BasicDataObjectTest, StreamForm)
{
    TMixedObject source;
    source.SetId(1234);
    source.count.SetValue(-77);
    source.name.SetValue("Łódź <\"&\">");
    source.note.SetValue("uwagi\r\ndruga linia");
    source.picture.SetAsString("00FF10");
    source.level.SetValue(200);
    source.flags.SetValue(9);
    const std::string bytes = SavedStream(source);

    for (const std::string_view version : {"", "V3"}) {
        TMixedObject copy;
        TStreamReader reader(bytes);
        copy.LoadFromStream(reader, version);
        EXPECT_EQ(reader.Remaining(), 0u);
        EXPECT_EQ(copy.GetId(), 1234u);
        EXPECT_EQ(copy.name.GetValue(), "Łódź <\"&\">");
        EXPECT_EQ(copy.note.GetValue(), "uwagi\r\ndruga linia");
        EXPECT_EQ(copy.picture.AsString(), "00FF10");
        EXPECT_EQ(copy.level.GetValue(), 200);
        EXPECT_EQ(copy.flags.GetValue(), 513); // temporary: never in a stream
    }

    // A stream written when only the V1 columns existed.
    std::string old;
    TStreamWriter writer(old);
    writer.WriteInt<std::uint32_t>(55);
    for (int i = 0; i < source.GetPropertyCount(); ++i)
        if (source.GetProperty(i)->ExistsInDataVersion("V1"))
            source.GetProperty(i)->WriteToStream(writer);
    TMixedObject reader;
    reader.ratio.SetValue(0.5);
    TStreamReader oldReader(old);
    reader.LoadFromStream(oldReader, "V1");
    EXPECT_EQ(oldReader.Remaining(), 0u);
    EXPECT_EQ(reader.GetId(), 55u);
    EXPECT_EQ(reader.count.GetValue(), -77);
    EXPECT_EQ(reader.ratio.GetValue(), 0.5);
    EXPECT_EQ(reader.note.GetValue(), "");
    EXPECT_EQ(reader.level.GetValue(), 3);

    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        TMixedObject truncated;
        TStreamReader cut(std::string_view(bytes).substr(0, length));
        EXPECT_THROW(truncated.LoadFromStream(cut, ""), EStreamError);
    }
    std::string damaged = bytes;
    damaged[4] = 5; // the Boolean of column 1001
    TMixedObject target;
    TStreamReader damagedReader(damaged);
    EXPECT_THROW(target.LoadFromStream(damagedReader, ""), EStreamError);
}

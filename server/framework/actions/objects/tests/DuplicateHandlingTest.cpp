// The duplicate modes of actions 4 and 5 over HTTP: customers of the same name (letter case aside)
// are left alone, refuse the save, are deleted, or take the saved values; all inside the saving
// transaction.
#include "testsupport/server/ObjectWriteSupport.h"

using namespace ServerTest;

namespace {

class DuplicateHandling : public ObjectWriteFixture
{
protected:
    std::vector<std::string> InsertCustomer(const std::string& session, const std::string& name,
                                            const std::string& fields)
    {
        TTestCustomer customer;
        customer.name.SetValue(name);
        return Write(session, Protocol::ActionInsertObject, customer, fields);
    }

    std::vector<std::string> Customers() const
    {
        return Rows("SELECT id, name FROM tb_testcustomers ORDER BY id");
    }
};

} // namespace

TEST_F(DuplicateHandling, NoneRefuseAndUnknownModes)
{
    const std::string admin = LoginAs("admin");
    struct Case
    {
        std::string name;
        std::string fields;
        int error;
    };
    const Case cases[] = {
        // Mode 0 does not even search (the search would fail here).
        {"acme", "&duplicates=0&duplicationparam=0&refuse=find", 0},
        // Without both fields there is no duplicate step at all.
        {"Acme", "&duplicates=1&refuse=find", 0},
        {"Bravo", "&duplicates=1&duplicationparam=0", 0},
        {"ACME", "&duplicates=1&duplicationparam=0", ERROR_DUPLICATED_OBJECT},
        {"ACME", "&duplicates=1&duplicationparam=0&phantom=99", ERROR_DUPLICATED_OBJECT},
        // Any other mode searches and lets the save go on.
        {"Charlie", "&duplicates=7&duplicationparam=0&refuse=find", RefusedByHook},
        {"acme", "&duplicates=7&duplicationparam=0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + c.fields);
        const std::vector<std::string> before = Customers();
        EXPECT_EQ(ErrorCode(InsertCustomer(admin, c.name, c.fields)), c.error);
        const std::vector<std::string> after = Customers();
        if (c.error != 0) {
            EXPECT_EQ(after, before);
        } else {
            ASSERT_EQ(after.size(), before.size() + 1);
            EXPECT_TRUE(after.back().ends_with("|" + c.name)) << after.back();
        }
    }
}

TEST_F(DuplicateHandling, ReplaceDeletesTheDuplicatesAsActionEightWould)
{
    const std::string admin = LoginAs("admin");
    // An update: customer 6 takes the name of customer 5, which goes with its directory row.
    TTestCustomer zenith;
    zenith.SetId(6);
    zenith.name.SetValue("ACME");
    EXPECT_EQ(ErrorCode(Write(admin, Protocol::ActionUpdateObject, zenith,
                              "&duplicates=2&duplicationparam=0&phantom=99")),
              0);
    EXPECT_EQ(Customers(), std::vector<std::string>{"6|ACME"});
    EXPECT_TRUE(Rows("SELECT * FROM tb_testcustomersdir").empty());

    // An insert: customer 6 goes, the new one takes its place in the directory.
    EXPECT_EQ(ErrorCode(InsertCustomer(admin, "acme", "&duplicates=2&duplicationparam=0&savetodictionary=1")),
              0);
    EXPECT_EQ(Customers(), std::vector<std::string>{"7|acme"});
    EXPECT_EQ(Rows("SELECT object FROM tb_testcustomersdir"), std::vector<std::string>{"7"});
}

TEST_F(DuplicateHandling, ReplaceAndUpdateNeedTheirRightsOnlyWhenDuplicatesExist)
{
    StandardUserRights()["clerk"] = {{4, 5}, {}, {}, {16}, {}, {}, {}, {}};
    const std::string clerk = LoginAs("clerk");
    const std::string admin = LoginAs("admin");
    const std::string boss = LoginAs("boss");
    ASSERT_EQ(ErrorCode(Load(boss, "objecttype=16&id=5&mode=1")), 0);
    const std::vector<std::string> before = Snapshot();
    struct Case
    {
        std::string session;
        std::string name;
        std::string mode;
        int error;
    };
    const Case cases[] = {
        {clerk, "acme", "2", ERROR_NO_PRIVILEGES}, // no ActionDeleteObjects
        {clerk, "acme", "3", ERROR_NO_PRIVILEGES}, // no ActionLoadObject
        {admin, "acme", "2", ERROR_OBJECT_IN_USE}, // the boss edits customer 5
        {admin, "acme", "3", ERROR_OBJECT_IN_USE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + c.mode);
        EXPECT_EQ(ErrorCode(InsertCustomer(c.session, c.name, "&duplicationparam=0&duplicates=" + c.mode)),
                  c.error);
        EXPECT_EQ(Snapshot(), before);
    }
    // Without duplicates neither mode asks for more than the insert.
    EXPECT_EQ(ErrorCode(InsertCustomer(clerk, "Unique", "&duplicates=2&duplicationparam=0")), 0);
    EXPECT_EQ(ErrorCode(InsertCustomer(clerk, "Single", "&duplicates=3&duplicationparam=0")), 0);
}

TEST_F(DuplicateHandling, UpdateGivesEveryDuplicateTheSavedValues)
{
    const std::string admin = LoginAs("admin");
    Sql("INSERT INTO tb_testcustomers VALUES (7, 'ACME')");
    // The admin's own lock on a duplicate is no obstacle, and goes with the update.
    ASSERT_EQ(ErrorCode(Load(admin, "objecttype=16&id=7&mode=1")), 0);
    EXPECT_EQ(ErrorCode(InsertCustomer(admin, "aCmE", "&duplicates=3&duplicationparam=0&phantom=99")), 0);
    EXPECT_EQ(Customers(), (std::vector<std::string>{"5|aCmE", "6|Zenith", "7|aCmE", "8|aCmE"}));
    EXPECT_TRUE(Locks(admin).empty());

    // On an update only the columns sent reach the duplicates.
    TTestCustomer zenith;
    zenith.SetId(6);
    zenith.name.SetValue("ACME");
    EXPECT_EQ(ErrorCode(Write(admin, Protocol::ActionUpdateObject, zenith,
                              "&duplicates=3&duplicationparam=0&columns=1602")),
              0);
    EXPECT_EQ(Customers(), (std::vector<std::string>{"5|ACME", "6|ACME", "7|ACME", "8|ACME"}));
}

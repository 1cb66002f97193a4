#pragma once

// A logged-in server (LoginServerSupport.h) with a small business model of its own, stored in real
// tables: customers (type 16, with a directory), documents (17) that refer to a customer, own a data
// record (19) and list their items (20, which name their owner's type in a column).

#include "testsupport/server/LoginServerSupport.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectOfType.h"
#include "shared/datacore/properties/TypedProperties.h"

#include <initializer_list>
#include <regex>

namespace ServerTest {

using Datacore::TBasicObjectList;
using Datacore::TDataObjectOfType;
using Datacore::TUnsignedIntegerProperty;
using Datacore::TVarcharProperty;

class TTestCustomer : public TDataObjectOfType<16>
{
public:
    using TDataObjectOfType::TDataObjectOfType;
    TVarcharProperty name{*this, "", 1602};
};

class TTestDocumentData : public TDataObjectOfType<19>
{
public:
    using TDataObjectOfType::TDataObjectOfType;
    TVarcharProperty note{*this, "new note", 1902};
};

class TTestItem : public TDataObjectOfType<20>
{
public:
    using TDataObjectOfType::TDataObjectOfType;
    TUnsignedIntegerProperty document{*this, 0, 2002};
    TUnsignedIntegerProperty ownerType{*this, 0, 2003};
    TVarcharProperty text{*this, "", 2004};
};

// Sub-objects in this order: the customer (referential), the data record, the items.
class TTestDocument : public TDataObjectOfType<17>
{
public:
    explicit TTestDocument(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                           bool referential = false)
        : TDataObjectOfType(owner, linkColumn, referential)
    {
        new TTestCustomer(this, 1703, true);
        new TTestDocumentData(this, 1704, false);
        new TBasicObjectList(TTestItem::TypeId, this, 2002, 2003);
    }

    TVarcharProperty name{*this, "", 1702};
    TUnsignedIntegerProperty customer{*this, 0, 1703};
    TUnsignedIntegerProperty data{*this, 0, 1704};
};

class TTestObjectFactory : public TCoreObjectFactory
{
public:
    std::unique_ptr<Datacore::TBasicDataObject> CreateObject(unsigned typeId, bool referential) override
    {
        static constexpr Datacore::TDataObjectType Types[] = {
            {Datacore::TSystemUserBase::TypeId, Datacore::CreateDataObjectOf<Datacore::TSystemUserBase>},
            {TTestCustomer::TypeId, Datacore::CreateDataObjectOf<TTestCustomer>},
            {TTestDocument::TypeId, Datacore::CreateDataObjectOf<TTestDocument>},
            {TTestDocumentData::TypeId, Datacore::CreateDataObjectOf<TTestDocumentData>},
            {TTestItem::TypeId, Datacore::CreateDataObjectOf<TTestItem>},
        };
        return Datacore::CreateFromTable(Types, typeId, referential);
    }
};

// Table ids equal type ids; 18 is the customers' directory.
class TTestTables : public TTablesArray
{
protected:
    void FillCustom() override
    {
        AddTable(16, "tb_testcustomers", false);
        AddTable(17, "tb_testdocuments", false);
        AddTable(18, "tb_testcustomersdir", false);
        AddTable(19, "tb_testdocumentdata", false);
        AddTable(20, "tb_testitems", false);
    }
};

class TTestFields : public TFieldsArray
{
protected:
    void FillCustom(const TTablesArray& tables) override
    {
        const std::initializer_list<std::tuple<std::uint32_t, std::uint32_t, const char*>> fields = {
            {1601, 16, "id"},        {1602, 16, "name"}, {1701, 17, "id"}, {1702, 17, "name"},
            {1703, 17, "customer"},  {1704, 17, "data"}, {1801, 18, "id"}, {1802, 18, "object"},
            {1901, 19, "id"},        {1902, 19, "note"}, {2001, 20, "id"}, {2002, 20, "document"},
            {2003, 20, "ownertype"}, {2004, 20, "text"},
        };
        for (const auto& [id, table, column] : fields) {
            SetField(id, tables.GetTableName(table) + "." + column);
        }
    }
};

class TTestObjects : public TObjectsArray
{
protected:
    void FillCustom() override
    {
        const auto set = [](std::initializer_list<unsigned> ids) {
            TDBFieldSet fields;
            for (unsigned id : ids) {
                fields.Include(id);
            }
            return fields;
        };
        AddObject(16, 16, 18, set({0, 1601, 1602}), true, false);
        AddObject(17, 17, 0, set({1701, 1702, 1703, 1704, 4096}), false, false);
        AddObject(19, 19, 0, TDBFieldSet(), false, false);
        AddObject(20, 20, 0, set({2001, 2002, 2003, 2004}), false, false);
    }
};

// Captions for action 20 and a few test actions (51, "exaction" 100 and up) that reach the object
// history operations directly.
class TObjectThread : public TLoginThread
{
protected:
    std::string GetColumnAlias(int fieldId) override
    {
        switch (fieldId) {
        case 1:
            return "Id";
        case 1602:
            return "Name & <first> name";
        case 4096:
            return "Zażółć gęślą jaźń";
        default:
            return {};
        }
    }
    std::string GetQueryAlias(int queryId) override { return queryId == 512 ? "Last query" : ""; }
    std::string GetObjectAlias(int typeId) override
    {
        return typeId == 16 ? "Customer" : typeId == 17 ? "Document \"A\"" : "";
    }

    void ExtendedAction() override
    {
        const int action = Fields().GetInteger("exaction");
        const auto type = static_cast<std::uint32_t>(Fields().GetInteger("objecttype"));
        const auto id = static_cast<std::uint32_t>(Fields().GetInteger("id"));
        switch (action) {
        case 100:
            RecordObjectCreated(type, id);
            break;
        case 101:
            RecordObjectModified(type, id);
            break;
        case 102:
            RecordObjectAccessed(type, id);
            break;
        case 103:
            DeleteObjectHistory(type, id);
            break;
        default:
            TLoginThread::ExtendedAction();
            return;
        }
        ReplyLine(std::to_string(FindObjectHistoryId(type, id)));
    }
};

class TObjectServer : public TLoginServer
{
public:
    void SetObjectHistory(bool on) { FObjectHistory = on; }

protected:
    std::unique_ptr<TVelmoServerThread> CreateRequestObject() override
    {
        return std::make_unique<TObjectThread>();
    }
    std::unique_ptr<TTablesArray> CreateTablesArray() override { return std::make_unique<TTestTables>(); }
    std::unique_ptr<TFieldsArray> CreateFieldsArray() override { return std::make_unique<TTestFields>(); }
    std::unique_ptr<TObjectsArray> CreateObjectsArray() override { return std::make_unique<TTestObjects>(); }
    void UpgradeCustomSchema(TSqliteConnection& connection, std::string_view, std::string_view) override
    {
        connection.Execute(
            "CREATE TABLE IF NOT EXISTS tb_testcustomers (id integer primary key autoincrement, name "
            "varchar(64));"
            "CREATE TABLE IF NOT EXISTS tb_testdocuments (id integer primary key autoincrement, name "
            "varchar(64), "
            "customer int, data int);"
            "CREATE TABLE IF NOT EXISTS tb_testcustomersdir (id integer primary key autoincrement, object "
            "int);"
            "CREATE TABLE IF NOT EXISTS tb_testdocumentdata (id integer primary key autoincrement, note "
            "text);"
            "CREATE TABLE IF NOT EXISTS tb_testitems (id integer primary key autoincrement, document int, "
            "ownertype int, text varchar(64));");
    }
};

// Users of LoginServerFixture; "clerk" may load documents and their parts but not customers (16 is
// accessible, and not to be loaded), "reader" may load but not save (no ActionUpdateObject).
// Stored: customers 5 "Acme" and 6 "Zenith" (only 5 in the directory); document 1 "Invoice & co" of
// customer 5 with data 7 and items 3 and 4; document 2 without a data record (link 0) and without
// items; an item 9 of document 1 that belongs to another owner type.
class ObjectServerFixture : public LoginServerFixture
{
protected:
    // Made after the login fixture's, so it is the one that creates.
    TTestObjectFactory objectFactory;
    Datacore::TDataObjectFactoryScope objectFactoryScope{objectFactory};

    void SetUp() override
    {
        LoginServerFixture::SetUp();
        StandardUserRights()["clerk"] = {
            {5, 6, 7, 10, 11, 14, 16, 51}, {1}, {}, {16, 17, 19, 20}, {16}, {}, {}, {}};
        StandardUserRights()["reader"] = {
            {6, 7, 10, 11, 14, 16, 51}, {1}, {}, {16, 17, 19, 20}, {}, {}, {}, {}};
        AddUser("reader", 2, 1, HashPassword("readerPass1", 1000));
        Sql("INSERT INTO tb_testcustomers VALUES (5, 'Acme'), (6, 'Zenith');"
            "INSERT INTO tb_testcustomersdir (object) VALUES (5);"
            "INSERT INTO tb_testdocuments VALUES (1, 'Invoice & co', 5, 7), (2, 'Draft', 6, 0);"
            "INSERT INTO tb_testdocumentdata VALUES (7, 'first note');"
            "INSERT INTO tb_testitems VALUES (4, 1, 17, 'second'), (3, 1, 17, 'first'), (9, 1, 99, "
            "'other');");
    }

    std::unique_ptr<TTestServer> CreateServer() override
    {
        auto server = std::make_unique<TObjectServer>();
        server->SetClock(FClock);
        server->SetObjectHistory(true);
        FObjectServer = server.get();
        FLoginServer = server.get();
        return server;
    }

    // Action 6 of the session; the reply lines.
    std::vector<std::string> Load(const std::string& session, const std::string& fields)
    {
        return Request(ActionForm(Protocol::ActionLoadObject) + "&sessionid=" + session + "&" + fields);
    }

    // The lock rows (objtype|objid) of the session, in the order written.
    std::vector<std::string> Locks(const std::string& session) const
    {
        return Rows("SELECT objtype, objid FROM tb_objects WHERE sessionid = '" + session + "' ORDER BY id");
    }

    // The accessmode of every record of a reply, in order.
    static std::string AccessModes(const std::vector<std::string>& reply)
    {
        static const std::regex mode(R"re(^<record accessmode="(\d)")re");
        std::string modes;
        for (const std::string& line : reply) {
            std::smatch match;
            if (std::regex_search(line, match, mode)) {
                modes += match[1].str();
            }
        }
        return modes;
    }

    TObjectServer* FObjectServer = nullptr;
};

} // namespace ServerTest

#pragma once

// The object server of ObjectServerSupport.h with the framework's own object writers, business
// hooks that a request's field "refuse" makes fail, duplicates of customers found by name, and a
// note type (21) whose text may hold line breaks. Objects travel as the client sends them.

#include "testsupport/server/ObjectServerSupport.h"

#include "shared/foundation/text/StrConv.h"
#include "server/framework/db/SQLiteSelectQuery.h"

#include <algorithm>

namespace ServerTest {

using Datacore::TBasicDataObject;
using Datacore::TTextProperty;

class TTestNote : public TDataObjectOfType<21>
{
public:
    using TDataObjectOfType::TDataObjectOfType;
    TVarcharProperty title{*this, "", 2102};
    TTextProperty text{*this, "", 2103};
};

class TWriteObjectFactory : public TTestObjectFactory
{
public:
    std::unique_ptr<TBasicDataObject> CreateObject(unsigned typeId, bool referential) override
    {
        if (typeId == TTestNote::TypeId) {
            return Datacore::CreateDataObjectOf<TTestNote>(referential);
        }
        return TTestObjectFactory::CreateObject(typeId, referential);
    }
};

class TWriteTables : public TTestTables
{
protected:
    void FillCustom() override
    {
        TTestTables::FillCustom();
        AddTable(21, "tb_testnotes", false);
    }
};

class TWriteFields : public TTestFields
{
protected:
    void FillCustom(const TTablesArray& tables) override
    {
        TTestFields::FillCustom(tables);
        SetField(2101, tables.GetTableName(21) + ".id");
        SetField(2102, tables.GetTableName(21) + ".title");
        SetField(2103, tables.GetTableName(21) + ".text");
    }
};

// Notes change the lists that clients cache.
class TWriteObjects : public TTestObjects
{
protected:
    void FillCustom() override
    {
        TTestObjects::FillCustom();
        AddObject(21, 21, 0, TDBFieldSet(), false, true);
    }
};

// The business code of the test hooks' refusals.
inline constexpr int RefusedByHook = 101;

// "refuse" names the hook that refuses with RefusedByHook: checkinsert, beforeinsert, afterinsert,
// checkupdate, beforeupdate, beforedelete, afterdelete; "find" makes the duplicate search fail.
// Customers duplicate the stored customers of the same name, letter case aside, and the id of a
// field "phantom" that no object has.
class TWriteThread : public TObjectThread
{
protected:
    bool Refuses(std::string_view hook, int& errorCode) const
    {
        if (Fields().GetRaw("refuse") != hook) {
            return false;
        }
        errorCode = RefusedByHook;
        return true;
    }

    bool OnCheckInsert(TBasicDataObject&, int& errorCode) override
    {
        return !Refuses("checkinsert", errorCode);
    }
    bool OnBeforeInsert(TBasicDataObject&, int& errorCode) override
    {
        return !Refuses("beforeinsert", errorCode);
    }
    bool OnAfterInsert(TBasicDataObject&, int& errorCode) override
    {
        return !Refuses("afterinsert", errorCode);
    }
    bool OnCheckUpdate(TBasicDataObject&, int& errorCode) override
    {
        return !Refuses("checkupdate", errorCode);
    }
    bool OnBeforeUpdate(TBasicDataObject&, int& errorCode) override
    {
        return !Refuses("beforeupdate", errorCode);
    }
    bool OnBeforeDelete(TBasicDataObject&, int& errorCode) override
    {
        return !Refuses("beforedelete", errorCode);
    }
    bool OnAfterDelete(TBasicDataObject&, int& errorCode) override
    {
        return !Refuses("afterdelete", errorCode);
    }

    bool FindDuplicateIds(TBasicDataObject& object, std::uint32_t, std::vector<std::uint32_t>& ids,
                          int& errorCode) override
    {
        ids.clear();
        if (Refuses("find", errorCode)) {
            return false;
        }
        if (object.GetTypeId() != TTestCustomer::TypeId) {
            return true;
        }
        if (Fields().HasField("phantom")) {
            ids.push_back(static_cast<std::uint32_t>(Fields().GetInteger("phantom")));
        }
        TSQLiteSelectQuery query(this);
        query.SetSql(
            "SELECT id FROM tb_testcustomers WHERE LOWER(name) = LOWER(?1) AND id <> ?2 ORDER BY id");
        query.SetParams({object.FindProperty(1602)->AsString(), std::int64_t{object.GetId()}});
        if (!query.Execute(TOnFailure::Quiet)) {
            return false;
        }
        for (int i = 0; i < query.GetRowCount(); ++i) {
            ids.push_back(static_cast<std::uint32_t>(query.GetRow(i).GetInt64(0)));
        }
        return true;
    }
};

class TWriteServer : public TObjectServer
{
protected:
    std::unique_ptr<TVelmoServerThread> CreateRequestObject() override
    {
        return std::make_unique<TWriteThread>();
    }
    std::unique_ptr<TTablesArray> CreateTablesArray() override { return std::make_unique<TWriteTables>(); }
    std::unique_ptr<TFieldsArray> CreateFieldsArray() override { return std::make_unique<TWriteFields>(); }
    std::unique_ptr<TObjectsArray> CreateObjectsArray() override { return std::make_unique<TWriteObjects>(); }
    void UpgradeCustomSchema(TSqliteConnection& connection, std::string_view from,
                             std::string_view to) override
    {
        TObjectServer::UpgradeCustomSchema(connection, from, to);
        connection.Execute("CREATE TABLE IF NOT EXISTS tb_testnotes (id integer primary key autoincrement, "
                           "title varchar(255), text text);");
    }
};

// The object XML as a client sends it: Base64, then URL-encoded.
inline std::string ObjectXmlValue(const TBasicDataObject& object)
{
    std::string xml;
    object.WriteXml(xml, true, false);
    return Velmocommons::EncodeHttpPost(Velmocommons::StrConv_Base64Encode(xml));
}

// The object XML of a reply (up to its meta block), read into the object; false when it cannot be
// read.
inline bool ReadReply(const std::vector<std::string>& reply, TBasicDataObject& object)
{
    std::string text;
    for (const std::string& line : reply) {
        if (line == "<meta>") {
            break;
        }
        text += line + "\r\n";
    }
    return object.UpdateFromXmlText(text, false);
}

// The database tables that requests write, with their rows: what a refused request must leave as
// it found it.
inline constexpr const char* WrittenTables[] = {
    "tb_testcustomers",  "tb_testcustomersdir", "tb_testdocuments", "tb_testdocumentdata",
    "tb_testitems",      "tb_testnotes",        "tb_users",         "tb_objects",
    "tb_objectshistory",
};

class ObjectWriteFixture : public ObjectServerFixture
{
protected:
    // Made after the object server fixture's, so it is the one that creates.
    TWriteObjectFactory writeFactory;
    Datacore::TDataObjectFactoryScope writeFactoryScope{writeFactory};

    std::unique_ptr<TTestServer> CreateServer() override
    {
        auto server = std::make_unique<TWriteServer>();
        server->SetClock(FClock);
        server->SetObjectHistory(true);
        FObjectServer = server.get();
        FLoginServer = server.get();
        return server;
    }

    // Action 4 or 5 with the object (a list of its items when it is a list) and further fields.
    std::vector<std::string> Write(const std::string& session, int action, const TBasicDataObject& object,
                                   const std::string& fields = {})
    {
        return Request("action=" + std::to_string(action) + "&sessionid=" + session + "&objecttype=" +
                       std::to_string(object.GetTypeId()) + (object.IsObjectList() ? "&listcount=1" : "") +
                       "&objectxml=" + ObjectXmlValue(object) + fields);
    }

    std::vector<std::string> Delete(const std::string& session, int typeId, const std::string& ids,
                                    const std::string& fields = {})
    {
        return Request(ActionForm(Protocol::ActionDeleteObjects) + "&sessionid=" + session +
                       "&objecttype=" + std::to_string(typeId) + "&id=" + ids + fields);
    }

    // The stored object of the type and id as action 6 reads it for the session.
    template <typename T> std::unique_ptr<T> Stored(const std::string& session, std::uint32_t id)
    {
        auto object = std::make_unique<T>();
        const std::vector<std::string> reply =
            Load(session, "objecttype=" + std::to_string(T::TypeId) + "&mode=0&id=" + std::to_string(id));
        EXPECT_TRUE(ReadReply(reply, *object)) << testing::PrintToString(reply);
        return object;
    }

    // Every row of the written tables.
    std::vector<std::string> Snapshot() const
    {
        std::vector<std::string> rows;
        for (const char* table : WrittenTables) {
            for (std::string& row : Rows("SELECT * FROM " + std::string(table) + " ORDER BY id")) {
                rows.push_back(std::string(table) + ": " + std::move(row));
            }
        }
        return rows;
    }

    // From here on every insert, update and delete of the test model's tables is logged, in order:
    // "I items 12 1" (kind, table, id and its link), read back by WriteLog.
    void LogWrites() const
    {
        Sql("CREATE TABLE tb_writelog (seq integer primary key autoincrement, what text)");
        const std::pair<const char*, const char*> tables[] = {
            {"customers", "name"}, {"documents", "data"},      {"documentdata", "note"},
            {"items", "document"}, {"customersdir", "object"},
        };
        for (const auto& [table, detail] : tables) {
            for (const auto& [kind, event, row] :
                 {std::tuple{"I", "INSERT", "NEW"}, {"U", "UPDATE", "NEW"}, {"D", "DELETE", "OLD"}}) {
                Sql("CREATE TRIGGER log_" + std::string(kind) + table + " AFTER " + event + " ON tb_test" +
                    table + " BEGIN INSERT INTO tb_writelog (what) VALUES ('" + kind + " " + table +
                    " ' || " + row + ".id || ' ' || " + row + "." + detail + "); END");
            }
        }
    }

    std::vector<std::string> WriteLog() const { return Rows("SELECT what FROM tb_writelog ORDER BY seq"); }
};

} // namespace ServerTest

#pragma once

// A logged-in server (LoginServerSupport.h) with one directory type of its own, for predefined
// queries and the CSV import: items (type 40, table tb_dataitems, a column of every kind) listed in
// their directory (table 41, tb_dataitemsdir). The request object knows a few queries and finds
// duplicates by name.

#include "testsupport/server/LoginServerSupport.h"

#include "shared/datacore/objects/DataObjectOfType.h"
#include "shared/datacore/properties/TypedProperties.h"
#include "shared/foundation/text/StrConv.h"
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/db/SQLiteSelectQuery.h"

#include <initializer_list>

namespace ServerTest {

using namespace Datacore;

class TDataItem : public TDataObjectOfType<40>
{
public:
    using TDataObjectOfType::TDataObjectOfType;

    TVarcharProperty name{*this, "", 4002};
    TVarcharProperty code{*this, "", 4003};
    TBooleanProperty active{*this, true, 4004};
    TIntegerProperty count{*this, 0, 4005};
    TUnsignedIntegerProperty number{*this, 0, 4006};
    TDoubleProperty ratio{*this, 0, 4007};
    TCurrencyProperty price{*this, Velmocommons::Currency(), 4008};
    TDateTimeProperty created{*this, 0, 4009};
    TDateProperty due{*this, 0, 4010};
    TTimeProperty at{*this, 0, 4011};
    TTextProperty note{*this, "", 4012};
    TBlobProperty picture{*this, 4013};
    TByteProperty level{*this, 0, 4014};
    TWordProperty flags{*this, 0, 4015};
};

class TDataObjectFactory : public TCoreObjectFactory
{
public:
    std::unique_ptr<TBasicDataObject> CreateObject(unsigned typeId, bool referential) override
    {
        static constexpr TDataObjectType Types[] = {
            {TSystemUserBase::TypeId, CreateDataObjectOf<TSystemUserBase>},
            {TDataItem::TypeId, CreateDataObjectOf<TDataItem>},
        };
        return CreateFromTable(Types, typeId, referential);
    }
};

inline constexpr const char* DataItemColumns[] = {"name",  "code",    "active",  "count", "number",
                                                  "ratio", "price",   "created", "due",   "at",
                                                  "note",  "picture", "level",   "flags"};

class TDataTables : public TTablesArray
{
protected:
    void FillCustom() override
    {
        AddTable(40, "tb_dataitems", false);
        AddTable(41, "tb_dataitemsdir", false);
    }
};

class TDataFields : public TFieldsArray
{
protected:
    void FillCustom(const TTablesArray& tables) override
    {
        SetField(4001, tables.GetTableName(40) + ".id");
        for (std::uint32_t i = 0; i < std::size(DataItemColumns); ++i) {
            SetField(4002 + i, tables.GetTableName(40) + "." + DataItemColumns[i]);
        }
        SetField(4101, tables.GetTableName(41) + ".id");
        SetField(4102, tables.GetTableName(41) + ".object");
    }
};

// The name is the one column an import must have.
class TDataObjects : public TObjectsArray
{
protected:
    void FillCustom() override
    {
        TDBFieldSet required;
        required.Include(4002);
        AddObject(40, 40, 41, required, true, false);
    }
};

// Queries: 1 every kind of column of the items; 2 ids and names whose name is LIKE parameter 0;
// 3 the parameters 0 to 3 back; 4 claimed without SQL; 5 SQL that does not prepare; 10 and 11
// refused by the hook before (code 47) and after (code 46) the query; 600 (for administrators).
// An item named "after-insert fails" is refused after its insert (code 48).
class TDataThread : public TLoginThread
{
protected:
    std::string BuildQuerySql(std::int32_t queryId, const std::vector<std::string>&, bool& handled) override
    {
        handled = true;
        switch (queryId) {
        case 1:
            return "SELECT id AS '4001#Id#3', name AS '4002#Nazwa#6', active AS '4004#Aktywny#1', count AS "
                   "'4005#Liczba#2', number AS '4006#Numer#3', ratio AS '4007#Współczynnik#4', price AS "
                   "'4008#Cena#5', created AS '4009#Utworzono#7', due AS '4010#Termin#8', at AS "
                   "'4011#Godzina#9', note AS '4012#Uwagi \"&\" <opis>#10', picture AS '4013#Obraz#11', "
                   "level AS "
                   "'4014#Poziom#13', flags AS '4015#Flagi#14', code AS '4003#Kod#12', code AS '0#Inne#0' "
                   "FROM tb_dataitems";
        case 2:
            return "SELECT id AS '4001#Id#3', name AS '4002#Nazwa#6' FROM tb_dataitems WHERE name LIKE ?1";
        case 3:
            return "SELECT ?1 AS '0#p0#10', ?2 AS '0#p1#10', ?3 AS '0#p2#10', ?4 AS '0#p3#10'";
        case 4:
            return {};
        case 5:
            return "SELECT FROM nowhere";
        case 10:
        case 11:
        case 600:
            return "SELECT " + std::to_string(queryId) + " AS '0#query#2'";
        default:
            handled = false;
            return {};
        }
    }

    bool OnBeforeSelectQuery(std::int32_t queryId, const std::vector<std::string>&, int& errorCode) override
    {
        errorCode = queryId == 10 ? ERROR_NO_DATA_FOUND : 0;
        return errorCode == 0;
    }

    bool OnAfterSelectQuery(std::int32_t queryId, const std::vector<std::string>&, int& errorCode) override
    {
        errorCode = queryId == 11 ? ERROR_OPERATION_NOT_AVAILABLE : 0;
        return errorCode == 0;
    }

    bool FindDuplicateIds(TBasicDataObject& object, std::uint32_t, std::vector<std::uint32_t>& ids,
                          int& errorCode) override
    {
        ids.clear();
        errorCode = ERROR_DBQUERY_FAILED;
        const auto* item = dynamic_cast<const TDataItem*>(&object);
        if (item == nullptr) {
            return true;
        }
        TSQLiteSelectQuery query(this);
        query.SetSql("SELECT id FROM tb_dataitems WHERE lower(trim(name)) = lower(trim(?1)) ORDER BY id");
        query.SetParams({item->name.AsString()});
        if (!query.Execute(TOnFailure::ReplyError)) {
            return false;
        }
        for (int i = 0; i < query.GetRowCount(); ++i) {
            ids.push_back(static_cast<std::uint32_t>(query.GetRow(i).GetInt64(0)));
        }
        return true;
    }

    bool OnAfterInsert(TBasicDataObject& object, int& errorCode) override
    {
        const auto* item = dynamic_cast<const TDataItem*>(&object);
        errorCode =
            item != nullptr && item->name.AsString() == "after-insert fails" ? ERROR_INVALID_INPUT : 0;
        return errorCode == 0;
    }
};

class TDataServer : public TLoginServer
{
protected:
    std::unique_ptr<TVelmoServerThread> CreateRequestObject() override
    {
        return std::make_unique<TDataThread>();
    }
    std::unique_ptr<TTablesArray> CreateTablesArray() override { return std::make_unique<TDataTables>(); }
    std::unique_ptr<TFieldsArray> CreateFieldsArray() override { return std::make_unique<TDataFields>(); }
    std::unique_ptr<TObjectsArray> CreateObjectsArray() override { return std::make_unique<TDataObjects>(); }
    void UpgradeCustomSchema(TSqliteConnection& connection, std::string_view, std::string_view) override
    {
        connection.Execute(
            "CREATE TABLE IF NOT EXISTS tb_dataitems (id integer primary key autoincrement, name "
            "varchar(64), code varchar(32), active int, count int, number int, ratio real, price "
            "numeric, created int, due int, at int, note text, picture blob, level int, flags "
            "int);"
            "CREATE TABLE IF NOT EXISTS tb_dataitemsdir (id integer primary key autoincrement, "
            "object int);");
    }
};

// Users of LoginServerFixture; "clerk" may run queries 1 to 3 and import items, "viewer" may run
// query 2 but not import, and "reader" may import only new items (no updates, no deletion).
class DataServerFixture : public LoginServerFixture
{
protected:
    // Made after the login fixture's, so it is the one that creates.
    TDataObjectFactory dataFactory;
    Datacore::TDataObjectFactoryScope dataFactoryScope{dataFactory};

    void SetUp() override
    {
        LoginServerFixture::SetUp();
        StandardUserRights()["clerk"] = {{3, 15, 51}, {}, {1, 2, 3}, {40}, {}, {}, {}, {}};
        StandardUserRights()["viewer"] = {{3}, {}, {2}, {40}, {}, {}, {}, {}};
        StandardUserRights()["reader"] = {{15}, {}, {}, {40}, {}, {}, {40}, {40}};
        AddUser("reader", 2, 1, HashPassword("readerPass1", 1000));
    }

    std::unique_ptr<TTestServer> CreateServer() override
    {
        auto server = std::make_unique<TDataServer>();
        server->SetClock(FClock);
        return server;
    }

    // A form field "name=value" with the value URL-encoded.
    static std::string Field(std::string_view name, std::string_view value)
    {
        return "&" + std::string(name) + "=" + Velmocommons::EncodeHttpPost(value);
    }
};

} // namespace ServerTest

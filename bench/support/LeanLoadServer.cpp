#include "bench/support/LeanLoadServer.h"

#include "server/framework/db/SqliteConnection.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace ServerBench {

namespace {

// An EXISTS for each of the tables, over the ids in parameter 1, with the owner's type in
// parameter 2 for those that name one.
struct TProbe
{
    std::string_view Table;
    std::string_view Column;
    std::string_view TypeColumn;
};

std::string ExistsSql(const std::vector<TProbe>& probes, bool manyIds)
{
    std::string sql;
    for (const TProbe& probe : probes) {
        const std::string column = std::string(probe.Table) + "." + std::string(probe.Column);
        sql += (sql.empty() ? "SELECT EXISTS (SELECT 1 FROM " : ", EXISTS (SELECT 1 FROM ") +
               std::string(probe.Table) + " WHERE " +
               (manyIds ? column + " IN (SELECT value FROM json_each(?1))" : column + " = ?1");
        if (!probe.TypeColumn.empty()) {
            sql += " AND " + std::string(probe.Table) + "." + std::string(probe.TypeColumn) + " = ?2";
        }
        sql += ")";
    }
    return sql;
}

std::string IdsInJson(std::int64_t first, std::int64_t count)
{
    std::string ids = "[";
    for (std::int64_t id = first; id < first + count; ++id) {
        ids += (id == first ? "" : ",") + std::to_string(id);
    }
    return ids + "]";
}

// The connection of one worker thread with its statements, prepared once.
struct TWorkerConnection
{
    std::uint64_t Serial;
    std::unique_ptr<Velmoserver::TSqliteConnection> Connection;
    std::vector<sqlite3_stmt*> Statements;

    TWorkerConnection(std::uint64_t serial, const std::filesystem::path& database,
                      const std::vector<TLeanStatement>& statements)
        : Serial(serial), Connection(std::make_unique<Velmoserver::TSqliteConnection>(database.string()))
    {
        for (const TLeanStatement& statement : statements) {
            sqlite3_stmt* prepared = nullptr;
            if (sqlite3_prepare_v3(Connection->Handle(), statement.Sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT,
                                   &prepared, nullptr) != SQLITE_OK) {
                throw std::runtime_error(Connection->LastError() + ": " + statement.Sql);
            }
            Statements.push_back(prepared);
        }
    }
    ~TWorkerConnection()
    {
        for (sqlite3_stmt* statement : Statements) {
            sqlite3_finalize(statement);
        }
    }
    TWorkerConnection(const TWorkerConnection&) = delete;
    TWorkerConnection& operator=(const TWorkerConnection&) = delete;
};

void AppendNumber(std::string& text, std::int64_t number)
{
    char buffer[24];
    text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr);
}

// The row as a record line, a field line per column by its type and the record's end.
void AppendRow(std::string& text, sqlite3_stmt* statement)
{
    text += "<record accessmode=\"0\" id=\"";
    AppendNumber(text, sqlite3_column_int64(statement, 0));
    text += "\" inserted=\"0\" deleted=\"0\" selected=\"0\" >\r\n";
    for (int column = 1; column < sqlite3_column_count(statement); ++column) {
        text += "<fld column=\"";
        AppendNumber(text, column);
        text += "\" value=\"";
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            AppendNumber(text, sqlite3_column_int64(statement, column));
            break;
        case SQLITE_FLOAT: {
            char buffer[32];
            text.append(buffer,
                        std::to_chars(buffer, buffer + sizeof buffer, sqlite3_column_double(statement, column)).ptr);
            break;
        }
        case SQLITE_NULL:
            break;
        default:
            Velmocommons::AppendFilteredEntities(
                text, std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                       static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
        }
        text += "\" />\r\n";
    }
    text += "</record>\r\n";
}

// The statement's rows into the reply; the number of rows, or -1 when a step fails.
int RunStatement(sqlite3_stmt* statement, const TLeanStatement& lean, std::string_view sessionId, std::string& text)
{
    int parameter = 1;
    if (lean.BindsSession) {
        sqlite3_bind_text(statement, parameter++, sessionId.data(), static_cast<int>(sessionId.size()),
                          SQLITE_STATIC);
    }
    for (const auto& value : lean.Values) {
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            sqlite3_bind_int64(statement, parameter++, *number);
        } else {
            const std::string& valueText = std::get<std::string>(value);
            sqlite3_bind_text(statement, parameter++, valueText.data(), static_cast<int>(valueText.size()),
                              SQLITE_STATIC);
        }
    }
    int rows = 0;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        AppendRow(text, statement);
        ++rows;
    }
    sqlite3_reset(statement);
    return result == SQLITE_DONE ? rows : -1;
}

std::uint64_t NextServerSerial()
{
    static std::atomic<std::uint64_t> serial = 0;
    return ++serial;
}

} // namespace

std::vector<TLeanStatement> RegularInvoiceLoadStatements(std::int64_t invoiceId, int items, std::int64_t userId)
{
    const std::string itemIds = IdsInJson(1, items);
    const auto byId = [invoiceId](std::string_view table) {
        return TLeanStatement{"SELECT * FROM " + std::string(table) + " WHERE id = ?1", false, {invoiceId}, 1};
    };
    const auto ofItems = [&itemIds, items](std::string_view table) {
        return TLeanStatement{"SELECT * FROM " + std::string(table) + " WHERE id IN (SELECT value FROM json_each(?1))",
                              false, {itemIds}, items};
    };
    return {
        {"SELECT tb_sessions.sessionid FROM tb_sessions WHERE tb_sessions.sessionid = ?1 LIMIT 1", true, {}, 1},
        {"SELECT * FROM tb_users WHERE id = ?1", false, {userId}, 1},
        {"PRAGMA data_version", false, {}, 1},
        byId("tb_regularinvoices"),
        byId("tb_basicdocumentdata"),
        {"SELECT * FROM tb_customers WHERE id IN (SELECT value FROM json_each(?1))", false, {"[1,2]"}, 2},
        {ExistsSql({{"tb_actualrecipients", "customer", ""},
                    {"tb_customfields", "parent_id", "parent_type"},
                    {"tb_thirdparties", "parent_id", "parent_type"},
                    {"tb_bankaccounts", "parent_id", "parent_type"}},
                   true),
         false, {"[1,2]", std::int64_t{16}}, 1},
        {ExistsSql({{"tb_actualissuers", "document_id", ""},
                    {"tb_thirdparties", "parent_id", "parent_type"},
                    {"tb_authorizedparties", "parent_id", "parent_type"}},
                   false),
         false, {invoiceId, std::int64_t{20}}, 1},
        byId("tb_basicinvoicedata"),
        {ExistsSql({{"tb_paymentreceipts", "payment_receipt_invoice", ""},
                    {"tb_remittanceforms", "remittance_form_invoice", ""},
                    {"tb_payments", "document_id", "document_type"},
                    {"tb_orderspecificationitems", "invoice", ""},
                    {"tb_invoicechainitems", "invoice", ""},
                    {"tb_ksefadditionaldescriptions", "parent_id", ""},
                    {"tb_settlements", "parent_id", "parent_type"}},
                   false),
         false, {invoiceId, std::int64_t{22}}, 1},
        byId("tb_saledocumentdata"),
        byId("tb_paymentterms"),
        byId("tb_regularinvoicedata"),
        {"SELECT *, tb_reginvoicerecords.invoice FROM tb_reginvoicerecords WHERE tb_reginvoicerecords.invoice = ?1 "
         "ORDER BY id",
         false, {invoiceId}, items},
        ofItems("tb_products"),
        {ExistsSql({{"tb_producttosupplierassignments", "product", ""},
                    {"tb_translatedvalues", "parent_id", "parent_type"},
                    {"tb_newmeansoftransport", "product", ""}},
                   true),
         false, {itemIds, std::int64_t{17}}, 1},
        ofItems("tb_productquantities"),
        ofItems("tb_invoiceitemoptions"),
        {"SELECT * FROM tb_sessions WHERE tb_sessions.sessionid = ?1 AND tb_sessions.updatedicts <> 0 LIMIT 1", true,
         {}, 0},
    };
}

TLeanLoadServer::TLeanLoadServer(std::filesystem::path database, std::vector<TLeanStatement> statements)
    : FSerial(NextServerSerial()), FDatabase(std::move(database)), FStatements(std::move(statements))
{
    new_task_queue = [] { return new httplib::ThreadPool(Velmoserver::THttpListener::WorkerCount); };
    set_keep_alive_max_count(1000);
    set_tcp_nodelay(true);
    Post("/", [this](const httplib::Request& request, httplib::Response& response) {
        constexpr std::string_view Field = "sessionid=";
        const std::string_view body = request.body;
        const std::size_t at = body.find(Field);
        response.body = Load(at == std::string_view::npos ? std::string_view()
                                                           : body.substr(at + Field.size(),
                                                                         body.find('&', at) - at - Field.size()));
    });
    Port = bind_to_any_port("127.0.0.1");
    ::listen(svr_sock_, SOMAXCONN);
    FThread = std::thread([this] { listen_after_bind(); });
    while (!is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TLeanLoadServer::~TLeanLoadServer()
{
    stop();
    FThread.join();
}

std::string TLeanLoadServer::Load(std::string_view sessionId) const
{
    // Worker threads belong to this server alone and end with it, and their connections with them;
    // a calling thread may outlive it and load from the next one.
    thread_local std::unique_ptr<TWorkerConnection> worker;
    if (!worker || worker->Serial != FSerial) {
        worker.reset();
        worker = std::make_unique<TWorkerConnection>(FSerial, FDatabase, FStatements);
    }
    sqlite3* connection = worker->Connection->Handle();
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    sqlite3_exec(connection, "BEGIN DEFERRED TRANSACTION", nullptr, nullptr, nullptr);
    std::string failure;
    for (std::size_t i = 0; i < FStatements.size() && failure.empty(); ++i) {
        const int rows = RunStatement(worker->Statements[i], FStatements[i], sessionId, text);
        if (rows < FStatements[i].MinRows) {
            failure = "FAIL\r\n" + FStatements[i].Sql + "\r\n" + worker->Connection->LastError() + "\r\n";
        }
    }
    sqlite3_exec(connection, "ROLLBACK TRANSACTION", nullptr, nullptr, nullptr);
    if (!failure.empty()) {
        return failure;
    }
    text += Velmocommons::Md5HexOfAnsi(text);
    text += "\r\n";
    return text;
}

} // namespace ServerBench

#pragma once

// kvserver's server in process over a fresh temporary folder holding VAT invoices of 2024 (the
// business fixture's, every tenth a draft without a number) and the bench user, logged in, for the
// benchmarks of the client's lists: a select query's reply is asked once and its lines, as the
// client's connection checks them, read as often as the runs need. The folder goes with the server.
#include "bench/support/BenchKvServer.h"
#include "bench/support/ServerBenchSupport.h"
#include "client/connection/requests/CheckedReply.h"
#include "server/framework/sessions/PasswordHash.h"
#include "shared/foundation/application/MyApplication.h"
#include "testsupport/business/GxDocumentFixture.h"
#include "testsupport/server/ProtocolForm.h"

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace ServerBench {

class TInvoicesBenchServer
{
public:
    TInvoicesBenchServer(const std::string& name, int invoices)
        : FFolder(std::filesystem::temp_directory_path() /
                  ("kv-" + name + "-bench-" + std::to_string(::getpid())))
    {
        InitializeBenchServer(FServer, FFolder);
        Fill(invoices);
        FServer.SetActive(true);
        const std::string login =
            Post(TestSupport::ActionForm(Protocol::ActionLogin) +
                 "&clientver=" + Velmocommons::MyApp().VersionSign() + "&login=bench&password=benchPass1");
        const std::size_t at = login.find("sessionid=");
        if (at == std::string::npos)
            throw std::runtime_error("The bench user cannot log in: " + login);
        FSession = login.substr(at + 10, login.find("\r\n", at) - at - 10);
    }
    ~TInvoicesBenchServer()
    {
        FServer.SetActive(false);
        std::filesystem::remove_all(FFolder);
    }
    TInvoicesBenchServer(const TInvoicesBenchServer&) = delete;
    TInvoicesBenchServer& operator=(const TInvoicesBenchServer&) = delete;

    // The reply to the form, handed over as the listener hands a request to the server.
    std::string Post(const std::string& form)
    {
        Velmoserver::THttpResponseInfo response;
        FServer.OnCommandGet(Velmoserver::THttpRequestInfo{"127.0.0.1", form}, response);
        return std::move(response.Content);
    }

    // The bench user's session.
    const std::string& Session() const { return FSession; }

    // Runs SQL on the server's database beside the server; std::runtime_error when it fails.
    void Execute(const std::string& sql) const
    {
        sqlite3* connection = nullptr;
        sqlite3_open((FFolder / "kv.dat").c_str(), &connection);
        sqlite3_busy_timeout(connection, 10000);
        try {
            ExecuteSql(connection, sql);
        } catch (...) {
            sqlite3_close(connection);
            throw;
        }
        sqlite3_close(connection);
    }

    // The lines of the query's reply; parameters as the form writes them ("&0=...&1=..."). A failure
    // reply raises.
    std::vector<std::string> SelectLines(int query, const std::string& parameters)
    {
        Network::TCheckedReply checked = Network::CheckReply(
            Post(TestSupport::ActionForm(Protocol::ActionSelectQuery) + "&query=" + std::to_string(query) +
                 parameters + "&sessionid=" + FSession),
            false);
        if (checked.IsFailure)
            throw std::runtime_error("Query " + std::to_string(query) + " fails: " + checked.FailureMessage);
        return checked.Lines();
    }

private:
    void Fill(int invoices) const
    {
        sqlite3* connection = nullptr;
        sqlite3_open((FFolder / "kv.dat").c_str(), &connection);
        try {
            ExecuteSql(connection,
                       "INSERT INTO tb_users (login, password, name, privileges, signature, active) "
                       "VALUES ('bench', '" +
                           Velmoserver::HashPassword("benchPass1", 1000) + "', 'Bench', 1, 'B', 1)");
            ExecuteSql(connection, "BEGIN");
            std::vector<std::string> sql = ServerTest::DictionarySql();
            ServerTest::Append(sql, ServerTest::DocumentHeadSql(1, 1, invoices));
            sql.push_back(ServerTest::PartRowsSql(1, "tb_regularinvoicedata", invoices));
            sql.push_back(ServerTest::DocumentRowsSql(
                1, "tb_regularinvoices",
                "basic_document_data,basic_invoice_data,sale_document_data,regular_invoice_data", invoices));
            ServerTest::Append(sql,
                               ServerTest::DocumentItemsSql(1, "tb_reginvoicerecords", "invoice", invoices));
            for (const std::string& statement : sql)
                ExecuteSql(connection, statement);
            ExecuteSql(connection, "COMMIT");
        } catch (...) {
            sqlite3_close(connection);
            throw;
        }
        sqlite3_close(connection);
    }

    std::filesystem::path FFolder;
    Velmoserver::TKvServer FServer;
    std::string FSession;
};

// The reply's lines as one text, each closed by CR LF, as the data core's reader takes it.
inline std::string ReplyText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace ServerBench

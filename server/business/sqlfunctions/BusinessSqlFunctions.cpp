/*
 * Puts the business SQL functions on a SQLite connection and keeps the language of the current
 * request there. Registration first stores a language object as the connection's client data, then
 * walks a constant table of scalar functions and finally adds the aggregates. Functions that show
 * captions in the request's language get the address of that object as user data. A later change
 * of language writes into the same object, so nothing has to be registered again. Registration
 * therefore has to come before any change of language.
 */
#include "server/business/sqlfunctions/BusinessSqlFunctions.h"

#include "server/business/sqlfunctions/SqlCaptionTables.h"
#include "server/business/sqlfunctions/SqlFunctionBodies.h"
#include "server/framework/db/DatabaseErrors.h"

#include <array>

namespace Gxserver {

namespace {

// The connection's client data that holds its request language.
constexpr const char* LanguageKey = "Gxserver.RequestLanguage";

struct TBusinessSqlFunction
{
    const char* name;
    // The exact number of arguments; SQLite rejects a statement that calls the function with
    // another number.
    int arguments;
    void (*entry)(sqlite3_context*, int, sqlite3_value**);
    // Shows captions in the request's language: gets the connection's language as user data.
    bool usesRequestLanguage = false;
};

// Makes a plain function pointer for SQLite out of a body. The body is a template argument because
// the callback's signature has no place for it. The argument count is dropped, as SQLite has
// already checked it against the registered one.
template <TSqlBody Body> void Entry(sqlite3_context* context, int, sqlite3_value** arguments)
{
    RunSqlBody(Body, context, arguments);
}

// The size has to follow the rows: one row too many does not compile, but one too few does and
// leaves an entry with a null name for the registration loop.
constexpr std::array<TBusinessSqlFunction, 42> Functions = {{
    {"PRICELISTTYPEALIAS", 2, Entry<CodeCaptionSql<PriceListTypeCaptions>>},
    {"TAXRATETOCSVVALUE", 1, Entry<TaxRateToCsvValue>},
    {"PRICETOCSVVALUE", 2, Entry<PriceToCsvValue>},
    {"COMPARENIPS", 2, Entry<CompareNips>},
    {"COMPAREPESELS", 2, Entry<ComparePesels>},
    {"NETTAXAMOUNT", 2, Entry<NetTaxAmount>},
    {"GROSSTAXAMOUNT", 2, Entry<GrossTaxAmount>},
    {"CUSTOMERSTRING", 2, Entry<CustomerString>},
    {"CALCULATEINTEREST", 4, Entry<CalculateInterest>},
    {"DELAY", 2, Entry<Delay>},
    {"USERTYPEALIAS", 2, Entry<CodeCaptionSql<UserTypeCaptions>>},
    {"KSEFSTATUSALIAS", 2, Entry<CodeCaptionSql<KsefStatusCaptions>>},
    {"USERACTIONSALIAS", 2, Entry<CodeCaptionSql<UserActionsCaptions>>},
    {"USERDEPARTMENTSALIAS", 2, Entry<UserDepartmentsAlias>},
    {"RRFUNDALIAS", 2, Entry<RrFundAlias>},
    {"INVOICESCOPEALIAS", 2, Entry<CodeCaptionSql<InvoiceScopeCaptions>>},
    {"TRANSACTIONALIAS", 2, Entry<CodeCaptionSql<TransactionCaptions>>},
    {"PROCEDURESALIAS", 1, Entry<ProceduresAlias>},
    {"PROCEDURESALIASEX", 6, Entry<ProceduresAliasEx>},
    {"PRODUCTGROUPSALIAS", 1, Entry<ProductGroupsAlias>},
    {"ORDERTYPEALIAS", 2, Entry<CodeCaptionSql<OrderTypeCaptions>>},
    {"ORDERSTATUSALIAS", 2, Entry<CodeCaptionSql<OrderStatusCaptions>>},
    {"ORDERITEMSTATUSALIAS", 2, Entry<CodeCaptionSql<OrderItemStatusCaptions>>},
    {"PROGRESSALIAS", 2, Entry<CodeCaptionSql<ProgressCaptions>>},
    {"PAYMENTMODEDESC", 2, Entry<PaymentModeDesc>},
    {"FISCALPAYMENTMODEDESC", 2, Entry<FiscalPaymentModeDesc>},
    {"REMITTANCEPAYMENTMODEDESC", 2, Entry<RemittancePaymentModeDesc>},
    {"REMITTANCEPURPOSEDESC", 2, Entry<RemittancePurposeDesc>},
    {"DOCUMENTTYPEALIAS", 1, Entry<DocumentTypeAliasSql>, true},
    {"JPKINVOICETYPEALIAS", 1, Entry<JpkInvoiceTypeAliasSql>, true},
    {"JPKINVOICETYPE", 3, Entry<JpkInvoiceTypeSql>},
    {"APPROX", 2, Entry<Approx>},
    {"ABSPAYMENTDATE", 4, Entry<AbsPaymentDate>},
    {"NETVALUE", 8, Entry<NetValue>},
    {"GROSSVALUE", 8, Entry<GrossValue>},
    {"TAXAMOUNT", 8, Entry<TaxAmount>},
    {"QTYVALUETOSTRING", 4, Entry<QtyValueToString>},
    {"LASTDAYOFMONTH", 1, Entry<LastDayOfMonth>},
    {"CUSTOMERRELATIONALIAS", 2, Entry<CodeCaptionSql<CustomerRelationCaptions>>},
    {"SUPPLYSTATUSALIAS", 2, Entry<CodeCaptionSql<SupplyStatusCaptions>>},
    {"FILTERVATNUMBER", 1, Entry<FilterVatNumber>},
    {"FILTERPESEL", 1, Entry<FilterPesel>},
}};

// SQLite hands back a bare pointer; the cast restores the type it was created with, which delete
// needs.
void DeleteLanguage(void* language)
{
    delete static_cast<TSqlRequestLanguage*>(language);
}

// SQLite keeps only the message of the latest call on a connection, so this has to come directly
// after the call that failed.
[[noreturn]] void RaiseSqliteError(sqlite3* connection)
{
    throw Velmoserver::EServerDatabaseError::FromSqlite(sqlite3_errmsg(connection));
}

} // namespace

void RegisterBusinessSqlFunctions(sqlite3* connection, Velmocommons::TShellIndex requestLanguage)
{
    // The connection owns its language and frees it when it closes, after the last statement that
    // could read it.
    auto* language = new TSqlRequestLanguage{requestLanguage};
    if (sqlite3_set_clientdata(connection, LanguageKey, language, DeleteLanguage) != SQLITE_OK) {
        // SQLite has already freed it through DeleteLanguage.
        RaiseSqliteError(connection);
    }
    for (const TBusinessSqlFunction& function : Functions) {
        // The flagged functions share one object; the others get null and must not read their user
        // data.
        void* userData = function.usesRequestLanguage ? language : nullptr;
        // The last argument, a destructor for the user data, stays null because the client data
        // owns the language, and a second owner would free it twice. Deterministic lets SQLite
        // reuse a result for equal arguments within a statement, so the language may change only
        // between statements.
        if (sqlite3_create_function_v2(connection, function.name, function.arguments,
                                       SQLITE_UTF8 | SQLITE_DETERMINISTIC, userData, function.entry, nullptr,
                                       nullptr, nullptr) != SQLITE_OK) {
            RaiseSqliteError(connection);
        }
    }
    // For an aggregate SQLite wants the step and final callbacks and a null scalar entry. The user
    // data is null too, so an aggregate cannot depend on the request's language.
    const auto registerAggregate = [connection](const TBusinessSqlAggregate& aggregate) {
        if (sqlite3_create_function_v2(connection, aggregate.name, aggregate.arguments,
                                       SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, aggregate.step,
                                       aggregate.final, nullptr) != SQLITE_OK) {
            RaiseSqliteError(connection);
        }
    };
    for (const TBusinessSqlAggregate& aggregate : TaxByRateAggregates) {
        registerAggregate(aggregate);
    }
    registerAggregate(DistinctLinesAggregate);
}

bool SetBusinessSqlLanguage(sqlite3* connection, Velmocommons::TShellIndex requestLanguage)
{
    // Null when nothing is stored under the key, which is how a connection without the functions
    // is recognised.
    auto* language = static_cast<TSqlRequestLanguage*>(sqlite3_get_clientdata(connection, LanguageKey));
    if (language == nullptr)
        return false;
    // Changed in place, because the registered functions hold this address; storing a new object
    // under the key would free the one they point to.
    language->shell = requestLanguage;
    return true;
}

} // namespace Gxserver

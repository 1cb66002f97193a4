#pragma once

#include "shared/foundation/translation/GuiTransl.h"

#include <sqlite3.h>

namespace Gxserver {

// The business server's SQL functions, used by the computed columns of the field catalog, the
// predefined list queries and the duplicate searches.
//
// RegisterBusinessSqlFunctions is the one entry point: it registers all 42 scalar functions and the
// 3 aggregates on the connection (UTF-8, deterministic), after the framework's own
// (Velmoserver::RegisterSqlFunctions). Call it once per new connection; a pooled connection keeps
// them. requestLanguage is the shell index of the request's language (TVelmoServerThread::Language),
// used by DOCUMENTTYPEALIAS and JPKINVOICETYPEALIAS; SetBusinessSqlLanguage changes it when another
// request takes the connection.
// EServerDatabaseError when SQLite refuses a registration.
//
// Conventions of the functions (none raises an SQL error for any argument):
// - Integer arguments are read as 64-bit integers: dates are signed seconds since 1970-01-01 00:00
//   without a time-zone shift, so the no-date value -2209161600 (1899-12-30) and dates after 2038
//   survive. Codes, bit sets and counts outside 32 bits match nothing.
// - NULL reads as 0, 0.0 or the empty text; a text where a number is expected as SQLite converts it.
// - A language shell argument is an index into the translation registry (a negative one is the
//   active shell); an index without a shell gives the empty text. It is never an address.
// - Money arguments are reals computed on the four-decimal money type; results are that value.
//   An amount beyond the range of money, or a date beyond the years 1 to 9999, gives NULL.
// - A "decimals" argument of a text function is read as at most 20, so that a stored value cannot
//   make a text of billions of digits.
//
// Functions, in the order of registration (captions: unknown codes give the empty text):
//   PRICELISTTYPEALIAS(code, shell)        caption of a price list type
//   TAXRATETOCSVVALUE(rate %)              "0.23" for 23; a negative code as its whole number
//   PRICETOCSVVALUE(price, decimals)       the price with that many decimals (2 when not above 0)
//   COMPARENIPS(a, b)                      1 when the ASCII letters and digits of both are the same
//                                          (case counts; both empty is equal), else 0
//   COMPAREPESELS(a, b)                    1 when the digits of both are the same, else 0
//   NETTAXAMOUNT(net, rate %)              VAT due on a net amount, 2 decimals
//   GROSSTAXAMOUNT(gross, rate %)          VAT contained in a gross amount, 2 decimals
//   CUSTOMERSTRING(name, address)          "name, address", line breaks as ", ", blanks trimmed
//   CALCULATEINTEREST(amount, rate % per year, first date, last date)
//                                          simple interest, both days included, every day 1/365 of
//                                          the yearly rate (leap years too), 2 decimals; 0 when the
//                                          last date lies before the first
//   DELAY(date, date)                      whole calendar days the first is after the second, or 0
//   USERTYPEALIAS, KSEFSTATUSALIAS, USERACTIONSALIAS (code, shell)
//   USERDEPARTMENTSALIAS(bits, shell)      "All" for 63, else the departments' captions joined by ";"
//   RRFUNDALIAS(position, shell)           item (from 0) of the promotion funds list
//   INVOICESCOPEALIAS, TRANSACTIONALIAS (code, shell)
//   PROCEDURESALIAS(bits)                  JPK procedure codes joined by " | "
//   PROCEDURESALIASEX(bits, oo, mpp, upr, zw, document kind)
//                                          "OO", "MPP", "UPR", "ZW", "MARŻA", then the procedures
//   PRODUCTGROUPSALIAS(bits)               GTU codes joined by " | "
//   ORDERTYPEALIAS, ORDERSTATUSALIAS, ORDERITEMSTATUSALIAS, PROGRESSALIAS (code, shell)
//   PAYMENTMODEDESC(form, shell)           name of a payment form
//   FISCALPAYMENTMODEDESC, REMITTANCEPAYMENTMODEDESC, REMITTANCEPURPOSEDESC (code, shell)
//   DOCUMENTTYPEALIAS(kind)                caption of a document kind in the request's language
//   JPKINVOICETYPEALIAS(type)              caption of a JPK invoice type in the request's language
//   JPKINVOICETYPE(kind, scope, advance mode)  JPK invoice type 0-3
//   APPROX(value, decimals)                the value rounded (halves away from zero), "%f" text
//   ABSPAYMENTDATE(kind, count, fixed date, base date)
//                                          0: the fixed date; 1, 2, 3: base plus count days, weeks
//                                          or calendar months (day kept or the month's last); else 0
//   NETVALUE, GROSSVALUE, TAXAMOUNT(mode, basis, net price, gross price, rate %, quantity,
//                                   discount, price decimals)
//                                          mode 3: the invoice line from the net (basis 1) or gross
//                                          price; mode 1: net of the discounted net price (others 0);
//                                          mode 2: gross of the discounted gross price (others 0)
//   QTYVALUETOSTRING(quantity, decimals, system separators, is decimal)  quantity or h:mm text
//   LASTDAYOFMONTH(date)                   the month's last day at 00:00
//   CUSTOMERRELATIONALIAS, SUPPLYSTATUSALIAS (code, shell)
//   FILTERVATNUMBER(text)                  only the ASCII letters and digits
//   FILTERPESEL(text)                      only the digits
// Aggregates:
//   NETTAXBYRATE, GROSSTAXBYRATE(amount, rate %)
//                                          NETTAXAMOUNT (GROSSTAXAMOUNT) of each rate's TOTAL of the
//                                          amounts, TOTAL of those in the order of the rates: what a
//                                          GROUP BY rate gives, in one pass (0.0 over no rows)
//   DISTINCTLINES(text)                    the distinct values in the order of the rows, one a line
//                                          (CR LF), each comma within them a line break too:
//                                          REPLACE(GROUP_CONCAT(DISTINCT text), ',', CR LF)
//
// Threads: a connection is used by one thread at a time; the functions read only the translation
// registry and the connection's own language.
void RegisterBusinessSqlFunctions(sqlite3* connection, Velmocommons::TShellIndex requestLanguage);

// The request language of a connection on which the functions are registered; false (and nothing
// changed) on a connection without them.
bool SetBusinessSqlLanguage(sqlite3* connection, Velmocommons::TShellIndex requestLanguage);

} // namespace Gxserver

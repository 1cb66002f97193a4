#pragma once

namespace Gxserver {

class TGxRequest;

// The exchange rates of the National Bank of Poland (NBP), which the server alone asks for.
// Failures of NBP go out as an <nbpactionreply> with code 1 (an exception: NBP unreachable), 2 (an
// HTTP error status), 3 (a reply that is no JSON) or 4 (no such rate); a missing field is error 7,
// the look-up switched off error 46. Run on the request's thread.

// Extended action 66: the mid rate of "nbpfld_currencyiso" in table "nbpfld_tabletype" (one
// character) on "nbpfld_exchangeratedate", as five content lines: code, table letter, effective
// date, the rate per one unit with eight decimals, table number.
void GetNbpExchangeRate(TGxRequest& request, int scope);

// Extended action 4: downloads tables A and B for "nbpfld_exchangeratedate" and then, in one write
// transaction, stores in every currency whose iso text a table lists (A before B) the table letter,
// the requested date, the rate for the currency's denominator (NBP's rate per unit times the
// denominator: 100 forints cost 100 times one forint) and the table number; "columns" (field ids
// separated by ";") limits the columns written. Refused with error 6 while a live session holds an
// edit lock on a currency. NBP is asked before the write lock is taken, so that writers never wait
// for the network.
void UpdateCurrencyRatesFromNbp(TGxRequest& request, int scope);

} // namespace Gxserver

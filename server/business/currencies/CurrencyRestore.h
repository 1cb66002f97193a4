#pragma once

namespace Gxserver {

class TGxRequest;

// Extended action 3: re-creates the currency dictionary from the built-in script CURRENCIES_170 in
// one write transaction. The script gives the currencies new ids; documents keep their currencies:
// a currency a document uses keeps standing for it (a built-in one by its iso text, one the users
// added is kept with its values), and the documents are pointed at the new ids. Error 36 without
// the script; a failing statement: error 5 and nothing changed.
void RestoreCurrencies(TGxRequest& request, int scope);

} // namespace Gxserver

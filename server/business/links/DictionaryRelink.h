#pragma once

namespace Velmoserver {
class TRequestConnection;
}

namespace Gxserver {

class TGxRequest;

// Rebuilds every product's dictionary_ref from the names: all links cleared, then each product
// that is not in the dictionary points at the dictionary product whose name equals its own in
// lower case (not trimmed); of two such dictionary products the one the dictionary query returns
// last wins. Runs in the caller's transaction; false at the first failed statement, which the
// connection has replied as error 5.
bool RelinkAllProducts(Velmoserver::TRequestConnection& connection);

// Extended action 62: RelinkAllProducts in a transaction of its own, then "OK".
void RelinkProductsToDictionary(TGxRequest& request, int scope);

} // namespace Gxserver

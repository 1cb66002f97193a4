#pragma once

// Extended action 30: the fiscal data of dictionary products found by name. Field "productnames"
// (required, else error 7; error 7 too when it is not Base64, see ProductNameList.h): one reply line
// per name, in order, "id;fiscal;tax rate;fiscal name" ("0;0;0.000000;" when the name is empty or no
// dictionary product has it; letter case and surrounding blanks aside). A failing query replies
// error 5 and nothing else. Threads: the request's; it only reads.

namespace Gxserver {

class TGxRequest;

void FindProductsByName(TGxRequest& request, int scope);

} // namespace Gxserver

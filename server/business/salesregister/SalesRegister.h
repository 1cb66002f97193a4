#pragma once

// Extended action 41: the VAT sales register of a period as a select result of 13 columns with
// captions in the request's language: one row per VAT rate of each listed VAT, VAT MP, internal
// and correction invoice and daily report whose VAT date lies in the period (both bounds
// included), the document's totals repeated on each of its rows; amounts in złoty (recalculated
// ones for a foreign-currency document recalculated into złoty).
// Fields (SalesRegisterOptions.h): all eleven required, and both bounds "yyyy-mm-dd" dates, else
// error 7. A failing query or load replies 5, a load refused its code; nothing is written but
// the sub-object records the load's repair adds. Threads: the request's, in one write transaction
// so that it sees one state of the documents.

namespace Gxserver {

class TGxRequest;

void GetSalesRegister(TGxRequest& request, int scope);

} // namespace Gxserver

#pragma once

namespace Gxdataspace {
class TCrtNote;
class TSaleDocument;
} // namespace Gxdataspace

// A correction note filled from the invoice it refers to: the invoice's number, issue date, KSeF
// number, kind and date of sale, its seller and purchaser as the corrected parties, and its
// recipient as the note's addressee. The note's own number, issuer and contents stay. A light
// note or invoice changes nothing. Not thread-safe, like the data objects.
namespace Clientcommons {

void FillCorrectionNote(const Gxdataspace::TSaleDocument& invoice, Gxdataspace::TCrtNote& note);

} // namespace Clientcommons

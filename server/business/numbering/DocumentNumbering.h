#pragma once

// The next sequence number of a document: the template's prefix and suffix with their date tags
// expanded around one more than the highest counter of the stored numbers of that shape. Stored
// numbers of every document kind count; kinds are told apart only by their templates. A duplicate
// repeats its original's number and counts for nothing.
//
// Two uses:
// - ComputeNextDocumentNumber: a proposal for a client (extended action 1); nothing is reserved, so
//   two clients asking at once get the same proposal.
// - TakeNextDocumentNumber: the number of a document being saved. It answers only inside the
//   request's write transaction (BEGIN IMMEDIATE, as every save runs), so the number is read and
//   the document stored under one write lock, and no two saved documents get the same number.
//   Call it from the insert check of a document and store its number in the document's serial_no
//   before the records are written; without a number the save is refused.
//
// When the highest stored counter of the shape is UINT32_MAX or more, it cannot be followed: the
// series has ended and no number is made, never a lower counter again.
// Threads: the request's thread and connection. Failures: a failing statement or a kind outside
// 1-25 gives no number; nothing is replied.

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmoserver {
class TRequestConnection;
}

namespace Gxserver {

struct TDocumentNumberRequest
{
    std::uint32_t DocumentType = 0;
    Velmocommons::TDateTime Date = 0;
    std::string Prefix;
    std::string Suffix;
    // Minimum counter digits, clamped to 0..MaxNumberPadding.
    int Padding = 0;
};

struct TNextDocumentNumber
{
    // Empty when none can be made.
    std::string Number;
    // The stored number whose counter cannot be followed, when the series has ended.
    std::string SeriesEnd;
};

TNextDocumentNumber ComputeNextDocumentNumber(Velmoserver::TRequestConnection& request,
                                              const TDocumentNumberRequest& number);
// No number either when the request's connection holds no write transaction.
TNextDocumentNumber TakeNextDocumentNumber(Velmoserver::TRequestConnection& request,
                                           const TDocumentNumberRequest& number);

} // namespace Gxserver

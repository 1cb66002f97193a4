/*
 * Orders UTF-8 texts by Polish collation through one ICU collator per thread, made on that
 * thread's first comparison and kept for its later ones.
 */
#include "shared/datamodel/core/TextCollation.h"

#include "shared/foundation/application/Exceptions.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include <memory>

namespace Gxdataspace {

namespace {

// Throws instead of returning null, so the caller may dereference at once; after a throw the
// thread_local stays unset and the thread's next comparison tries again.
std::unique_ptr<icu::Collator> NewPolishCollator()
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale("pl", "PL"), status));
    if (U_FAILURE(status) || !collator)
        throw Velmocommons::Exception("The Polish collation is not available.");
    return collator;
}

} // namespace

int ComparePolishTexts(std::string_view a, std::string_view b)
{
    // A collator is not safe for concurrent use, so each thread keeps its own.
    thread_local const std::unique_ptr<icu::Collator> collator = NewPolishCollator();
    // ICU functions return at once when handed a failed status, so it must start at zero.
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result =
        collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                              icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    // Falls back to byte order; callers may rely on the sign alone.
    if (U_FAILURE(status))
        return a.compare(b);
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

} // namespace Gxdataspace

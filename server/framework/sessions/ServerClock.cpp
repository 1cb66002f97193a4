/*
 * Supplies the real clock as one stateless object, made on the first SystemClock call and handed
 * out by constant reference.
 */
#include "server/framework/sessions/ServerClock.h"

#include "server/framework/db/DbValueConversions.h"

namespace Velmoserver {

namespace {

class TSystemClock final : public TServerClock
{
public:
    std::int64_t Now() const override { return NowAsUnixSeconds(); }
};

} // namespace

const TServerClock& SystemClock()
{
    static const TSystemClock clock;
    return clock;
}

} // namespace Velmoserver

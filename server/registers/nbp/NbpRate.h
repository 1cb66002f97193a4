#pragma once

#include <string>

struct json_t;

namespace Nbpclient {

// One row of an NBP table: the currency code and its rate per one unit.
class TNbpRate
{
public:
    virtual ~TNbpRate() = default;

    // "code" and "mid"; missing members give the empty text and 0.
    virtual void ReadFromJson(const json_t* object);

    std::string Code;
    double Mid = 0;
};

} // namespace Nbpclient

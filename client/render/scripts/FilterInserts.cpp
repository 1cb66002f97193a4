#include "client/render/scripts/FilterInserts.h"

namespace Docoutput {

std::string FilterInserts(std::string_view text, std::string_view insert, std::string_view replacement)
{
    if (insert.empty()) {
        return std::string(text);
    }
    std::string out;
    std::size_t pos = 0;
    for (std::size_t found = text.find(insert); found != std::string_view::npos;
         found = text.find(insert, pos)) {
        out.append(text.substr(pos, found - pos));
        out.append(replacement);
        pos = found + insert.size();
    }
    out.append(text.substr(pos));
    return out;
}

} // namespace Docoutput

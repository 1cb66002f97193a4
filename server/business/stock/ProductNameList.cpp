#include "server/business/stock/ProductNameList.h"

#include "server/business/server/GxServerThread.h"
#include "foundation/numbers/VatRateTexts.h"
#include "foundation/text/StrConv.h"
#include "foundation/text/StrUtils.h"

namespace Gxserver {

namespace {

std::string TrimBlanks(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') {
        text.remove_suffix(1);
    }
    return std::string(text);
}

} // namespace

std::optional<std::vector<std::string>> DecodeProductNames(std::string_view base64)
{
    const std::string text = Velmocommons::StrConv_Base64Decode(base64);
    if (text.empty() && !base64.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    Velmocommons::SplitText(U'\r', Velmocommons::ReplaceLineBreaks(Velmocommons::AnsiLowerText(text), "\r"), names);
    for (std::string& name : names) {
        name = Velmocommons::AnsiLowerText(TrimBlanks(name));
    }
    return names;
}

void ReplyNameLines(TGxServerThread& request, std::vector<std::string> lines)
{
    if (lines.empty()) {
        request.ReplyLine({});
    } else {
        request.SendReply(std::move(lines));
    }
}

} // namespace Gxserver

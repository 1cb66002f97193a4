#pragma once

#include <string>
#include <string_view>

namespace Gxdataspace {
class TBasicDocument;
} // namespace Gxdataspace

// The name, without extension, under which a document is saved as a file or attached to an
// e-mail: its number and, when the recipient has a tax number, "_" and that number's letters and
// digits. Each character that a Linux or Windows file name cannot hold ("/", "\", ":", "*", "?",
// quote, "<", ">", "|", NUL and the other control characters) becomes "_", so numbers that differ
// only there keep different names; a name that would be empty, "." or ".." is made of "_" alone.
// Any thread.
namespace Clientcommons {

std::string DocumentFileName(const Gxdataspace::TBasicDocument& document);
std::string DocumentFileNameOf(std::string_view number, std::string_view recipientNip);

} // namespace Clientcommons

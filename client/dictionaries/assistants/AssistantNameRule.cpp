#include "client/dictionaries/assistants/AssistantNameRule.h"

namespace Clientdictionaries {

namespace {

// Bytes of UTF-8 sequences are all above 0x7F, so a letter is never cut.
bool IsBlank(char letter)
{
    return static_cast<unsigned char>(letter) <= ' ';
}

} // namespace

std::string TrimmedFullName(std::string_view typed)
{
    while (!typed.empty() && IsBlank(typed.front())) {
        typed.remove_prefix(1);
    }
    while (!typed.empty() && IsBlank(typed.back())) {
        typed.remove_suffix(1);
    }
    return std::string(typed);
}

} // namespace Clientdictionaries

/*
 * Both overloads look a key up in one language section; the second also hands the lookup an
 * argument for the text.
 */
#include "client/ksef/operations/KsefTexts.h"

#include "shared/foundation/translation/GuiTransl.h"

namespace Ksef2operations {

std::string KsefCommonsText(const char* key)
{
    return Velmocommons::GTL_LngStrW("KSEF2COMMONS", key);
}

std::string KsefCommonsText(const char* key, const std::string& argument)
{
    return Velmocommons::GTL_LngStrW("KSEF2COMMONS", key, argument);
}

} // namespace Ksef2operations

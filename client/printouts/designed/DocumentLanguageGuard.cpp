/*
 * Hands the document language to the shells and, on destruction, activates the interface language
 * given at construction, even when Activate was never called or returned false.
 */
#include "client/printouts/designed/DocumentLanguageGuard.h"

#include "shared/foundation/translation/Languages.h"

namespace Docoutput {

TDocumentLanguageGuard::~TDocumentLanguageGuard()
{
    Velmocommons::ActivateGUILang(FGuiLanguage);
}

bool TDocumentLanguageGuard::Activate(int documentLanguage)
{
    return Velmocommons::ActivateDocLang(documentLanguage);
}

} // namespace Docoutput

#pragma once

// A printout is written in its document language while the program speaks its interface language:
// the guard activates document languages for the scope of one Make and activates the interface
// language again on every way out, exceptions included. GUI thread (the language shells).
namespace Docoutput {

class TDocumentLanguageGuard
{
public:
    // guiLanguage: the interface language to come back to.
    explicit TDocumentLanguageGuard(int guiLanguage) : FGuiLanguage(guiLanguage) {}
    TDocumentLanguageGuard(const TDocumentLanguageGuard&) = delete;
    TDocumentLanguageGuard& operator=(const TDocumentLanguageGuard&) = delete;
    ~TDocumentLanguageGuard();

    // False when no document language of the code is registered; the active shell then stays.
    bool Activate(int documentLanguage);

private:
    int FGuiLanguage;
};

} // namespace Docoutput

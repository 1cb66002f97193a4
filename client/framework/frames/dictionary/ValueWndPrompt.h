#pragma once

#include "client/framework/frames/dictionary/DictionaryValuePrompt.h"

#include <QPointer>

// The dictionary combos' prompt through the one-line value window, and for multilingual entries
// the multilingual dictionary value editor. One window of each serves all combos: it is made on the
// first question over the asking frame's window, moves to the window of each later asker, and is
// made again when the window that owned it is gone. A blank text is not accepted. GUI thread only.
namespace Velmocommons {

class TMultiLingualDictionaryEditWnd;
class TValueWnd;

class TValueWndPrompt : public TDictionaryValuePrompt
{
public:
    bool AskValue(QWidget& parent, std::string& value) override;
    bool AskLanguageValues(QWidget& parent, Datacore::TBasicDataObject& entry) override;

    // The prompt every combo uses unless its owner hands another.
    static TValueWndPrompt& Application();

private:
    QPointer<TValueWnd> FWindow;
    QPointer<TMultiLingualDictionaryEditWnd> FLanguagesWindow;
};

} // namespace Velmocommons

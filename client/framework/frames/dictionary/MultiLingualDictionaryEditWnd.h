#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/framework/frames/dictionary/LanguageTexts.h"

#include <memory>
#include <vector>

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

namespace Ui {
class TMultiLingualDictionaryEditWnd;
} // namespace Ui

// The texts of one multilingual dictionary entry (MultiLingualDictionaryEditWnd.ui, section
// MULTILINGUALDICTIONARYEDITWND): a row for the default text, "(domyślny)", and one per dictionary
// language with its symbol, the text of each typed in its cell. OK writes the texts, without the
// blanks around them, into the entry; Cancel leaves the entry as it was. Made at its first use and
// kept; GUI thread only.
namespace Velmocommons {

class TMultiLingualDictionaryEditWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TMultiLingualDictionaryEditWnd(QWidget* parent = nullptr);
    ~TMultiLingualDictionaryEditWnd() override;

    // Shows the entry's texts modally; true when they were accepted into the entry.
    bool Edit(Datacore::TBasicDataObject& entry);
    // The rows as the cells show them.
    std::vector<TLanguageText> ShownTexts() const;

    void OnShellLoaded() override;
    // Takes the text of a cell still being edited.
    void accept() override;

private:
    void ShowTexts(const std::vector<TLanguageText>& texts);

    std::unique_ptr<Ui::TMultiLingualDictionaryEditWnd> FUi;
};

} // namespace Velmocommons

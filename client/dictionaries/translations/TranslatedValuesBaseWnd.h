#pragma once

#include "client/dictionaries/rules/TranslatedValuesRules.h"
#include "client/framework/forms/TranslatedWindow.h"
#include "client/listcontrols/smartlist/SmartListEditDialog.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Gxdataspace {
class TTranslatedValuesList;
} // namespace Gxdataspace

namespace Ui {
class TTranslatedValuesBaseWnd;
} // namespace Ui

// The base of the translated values dialogs: the texts of an owner's translatable columns in each
// document language, one row per language, edited in the owner's own list. Showing completes the
// list with an empty entry per column and language and sorts it by language; OK takes the cells
// and drops the entries left empty (a stored one is marked deleted and goes with the owner's next
// save), Cancel asks before typed cells are discarded and drops the entries showing added. The
// backup (MakeBackup, RestoreBackup) lets a caller undo what OK accepted. A subclass gives the
// list; captions come from its own section (which includes [TRANSLATEDVALUESBASEWND]), weights
// and alignments from TranslatedValuesRules unless it overrides them. The caption is the base's.
// The form is TranslatedValuesBaseWnd.ui. Made once and kept; GUI thread only.
namespace Clientdictionaries {

class TTranslatedValuesFrame;

class TTranslatedValuesBaseWnd : public Listcontrols::TSmartListEditDialog, public Velmocommons::TTranslatedWindow
{
    Q_OBJECT

public:
    TTranslatedValuesBaseWnd(std::string section, QWidget* parent);
    ~TTranslatedValuesBaseWnd() override;

    // The list to edit; null: the grid stays empty.
    virtual Gxdataspace::TTranslatedValuesList* GetValuesList() = 0;
    virtual void GetColumnCaption(std::uint32_t columnId, std::string& caption);
    virtual void GetColumnWeights(std::uint32_t columnId, int& weight, int& base);
    virtual void GetColumnAlignment(std::uint32_t columnId, TTranslatedAlignment& alignment);

    void MakeBackup();
    void FreeBackup();
    void RestoreBackup();
    void CancelChanges() { RestoreBackup(); }
    void DiscardBackup() { FreeBackup(); }

    TTranslatedValuesFrame& Frame() const;
    void OnShellLoaded() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TTranslatedValuesBaseWnd> FUi;
    // The list shown by the last showing.
    Gxdataspace::TTranslatedValuesList* FShown = nullptr;
    std::unique_ptr<Gxdataspace::TTranslatedValuesList> FBackup;
    // The list FBackup copies.
    Gxdataspace::TTranslatedValuesList* FBackedUp = nullptr;
    std::vector<std::string> FShownInput;
};

} // namespace Clientdictionaries

/*
 * Gives a run its documents and its target file. Load fills the caller's objects one after another
 * inside RunUnderProgress; an abort leaves it as an exception, which also closes the progress
 * window on the way out. The save dialog turns a proposed name into a chosen path, and Notify
 * reports the outcome by message key.
 */
#include "client/jpk/windows/JpkRunServices.h"

#include "client/commons/store/ObjectStore.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/windows/ProgressWnd.h"
#include "client/jpk/rules/JpkSaveFilters.h"
#include "client/jpk/windows/JpkProgress.h"
#include "client/jpk/windows/JpkWindowText.h"
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/foundation/application/Exceptions.h"

#include <QFileDialog>

#include <algorithm>
#include <iterator>

namespace Clientjpk {

TJpkServerLoader::TJpkServerLoader(Clientcommons::TServerConnection& connection, QWidget* parent)
    : FConnection(connection), FParent(parent)
{
}

void TJpkServerLoader::Load(const std::vector<Datacore::TBasicDataObject*>& documents)
{
    // An empty list opens the window but makes no request. Objects loaded before an abort or an
    // error keep their contents, as nothing is undone here.
    RunUnderProgress(FParent, JpkText("JPKGUI", "LoadProgress", "Wczytywanie dokumentów..."), true,
                     [&](Velmocommons::TProgressWnd& progress) {
                         Clientcommons::TObjectStore store(FConnection);
                         for (std::size_t i = 0; i < documents.size(); ++i) {
                             // The click itself arrives while events are processed, before the
                             // first document or at the end of the previous pass, so a request
                             // already sent is completed first.
                             if (progress.Aborted())
                                 throw Velmocommons::Exception(Velmocommons::ToStdString(
                                     JpkText("JPKGUI", "LoadAborted", "Wczytywanie dokumentów zostało przerwane.")));
                             store.Load(*documents[i], Clientcommons::TLoadMode::Read);
                             // Multiplying before dividing keeps the integer percentage: of 3
                             // documents the first gives 100 / 3 = 33 and the last 300 / 3 = 100.
                             progress.SetPosition(static_cast<int>((i + 1) * 100 / documents.size()));
                             KeepProgressLive(true);
                         }
                     });
}

std::optional<std::string> TJpkFileSaveDialog::AskPath(const std::string& proposedName)
{
    QFileDialog dialog(FParent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added to a typed name without a suffix, so "raport" becomes "raport.xml".
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    const bool fa = FKind == TJpkSelectionKind::Fa;
    // The text holds captions and patterns in turn, split by bars. Qt takes a list of name filters
    // instead, hence the conversion below.
    const QString shellFilter = JpkText(fa ? "JPKFAGUI" : "JPKV7GUI", fa ? "JpkFaSaveFilter" : "JpkV7SaveFilter",
                                        "Dokumenty XML (*.xml)|*.xml|Wszystkie pliki (*.*)|*.*");
    QStringList filters;
    for (const std::string& filter : JpkSaveNameFilters(Velmocommons::ToStdString(shellFilter)))
        filters.push_back(Velmocommons::ToQString(filter));
    dialog.setNameFilters(filters);
    dialog.setFilter(dialog.filter() | QDir::Hidden);
    dialog.selectFile(Velmocommons::ToQString(proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return Velmocommons::ToStdString(dialog.selectedFiles().front());
}

void TJpkFileSaveDialog::Notify(std::string_view section, std::string_view key)
{
    struct TNotice
    {
        std::string_view Key, Polish;
        bool Valid;
    };
    // Matched by key alone; the section only serves the translation lookup. Valid is false for a
    // file that was written although its values were rejected.
    static constexpr TNotice notices[] = {
        {"JpkFaSavedSuccessfully", "Dokument JPK-FA został pomyślnie utworzony i zapisany.", true},
        {"JpkV7SavedSuccessfully", "Dokument w formacie JPK-V7 został pomyślnie utworzony i zapisany.", true},
        {"JpkFaSavedInvalid",
         "Dokument JPK-FA został zapisany, ale nie jest prawidłowy: struktura JPK odrzuciła wartości wymienione w "
         "raporcie.",
         false},
        {"JpkV7SavedInvalid",
         "Dokument w formacie JPK-V7 został zapisany, ale nie jest prawidłowy: struktura JPK odrzuciła wartości "
         "wymienione w raporcie.",
         false},
    };
    const auto notice = std::find_if(std::begin(notices), std::end(notices),
                                     [key](const TNotice& candidate) { return candidate.Key == key; });
    // A key outside the table has no Polish wording to fall back on, so an untranslated one gives
    // an empty text, shown as a plain notice.
    const std::string_view polish = notice != std::end(notices) ? notice->Polish : std::string_view();
    const std::string text = Velmocommons::ToStdString(JpkText(section, key, polish));
    if (notice != std::end(notices) && !notice->Valid)
        Velmocommons::WarnMsg(text);
    else
        Velmocommons::NotifyMsg(text);
}

} // namespace Clientjpk

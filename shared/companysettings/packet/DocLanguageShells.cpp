/*
 * Moves the texts of the user-defined document languages between the language registry and a
 * settings packet. Saving walks the registry and appends each shell that can be saved to the
 * packet. Applying first completes and sorts the packet's list, then passes each text through a
 * temporary file to the loader. Loading works on the shared registry and active shell, so a guard
 * object puts the interface language back at the end.
 */
#include "shared/companysettings/packet/DocLanguageShells.h"

#include "shared/foundation/files/FileUtils.h"
#include "shared/foundation/translation/DocumentLanguages.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <filesystem>
#include <fstream>

namespace Companysettings {

namespace {

// The shells load only from files: the text goes through a temporary one, removed on every way out.
class TTemporaryShellFile
{
public:
    explicit TTemporaryShellFile(const std::string& contents)
        : FPath(Velmocommons::GetTempFileNameWithPrefix("", 0))
    {
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before a loader opens it. Binary mode keeps the line ends as they are.
        std::ofstream(FPath, std::ios::binary | std::ios::trunc) << contents;
    }
    TTemporaryShellFile(const TTemporaryShellFile&) = delete;
    TTemporaryShellFile& operator=(const TTemporaryShellFile&) = delete;
    ~TTemporaryShellFile()
    {
        std::error_code ignored;
        // The error_code overload reports a failure instead of throwing, which a destructor must
        // not do.
        std::filesystem::remove(FPath, ignored);
    }

    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
};

// Whatever ends the application of the shells, the interface language is active again; while none
// is chosen (the first run), the shell that was active before.
class TGuiLanguageRestorer
{
public:
    explicit TGuiLanguageRestorer(int code) : FCode(code), FActive(Velmocommons::GTL_GetActiveShell()) {}
    TGuiLanguageRestorer(const TGuiLanguageRestorer&) = delete;
    TGuiLanguageRestorer& operator=(const TGuiLanguageRestorer&) = delete;
    ~TGuiLanguageRestorer()
    {
        if (!Velmocommons::ActivateGUILang(FCode)) {
            Velmocommons::GTL_ActivateShell(FActive);
        }
    }

private:
    int FCode;
    Velmocommons::TShellIndex FActive;
};

} // namespace

void AddDocLanguageShells(TSettingsPacket& packet)
{
    const Velmocommons::TLanguageContainer& languages = Velmocommons::DocLanguages();
    for (int index = 0; index < languages.getCount(); ++index) {
        const Velmocommons::TLanguageRecord* record = languages.getPointer(index);
        if (record->Code() < FirstUserLanguage || record->Code() > LastUserLanguage ||
            record->DLLIndex() < 0) {
            continue;
        }
        std::string shell;
        if (Velmocommons::GTL_SaveShellMem_2(static_cast<Velmocommons::TShellIndex>(record->DLLIndex()),
                                             shell)) {
            packet.Translations.push_back({record->Code(), std::move(shell)});
        }
    }
}

void ApplyTranslationShells(TSettingsPacket& packet, int guiLanguage)
{
    // Declared before the other steps so that its destructor runs after them, also while an
    // exception unwinds.
    const TGuiLanguageRestorer restorer(guiLanguage);
    packet.NormalizeUserTranslations();
    // Normalizing appends missing codes at the end: a packet with only 32 becomes 32, 31, 33, and
    // is applied as 31, 32, 33.
    packet.SortTranslations();
    for (const TPacketTranslation& translation : packet.Translations) {
        ApplyDocLanguageShell(translation.Code, translation.Contents);
    }
}

void ApplyDocLanguageShell(int code, const std::string& contents)
{
    const TTemporaryShellFile file(contents);
    Velmocommons::TLanguageRecord* record = Velmocommons::DocLanguages().FindByCode(code);
    if (record == nullptr) {
        Velmocommons::LoadDocLang(code, file.Path());
        return;
    }
    record->SetFileName(file.Path());
    record->SetResID(0);
    Velmocommons::ReloadDocLang(*record);
}

} // namespace Companysettings

#include "shared/foundation/translation/Languages.h"

#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/ShellText.h"

#include <array>
#include <memory>

namespace Velmocommons {

namespace {

constexpr std::array<std::string_view, 9> CodeSymbols = {"PL", "EN", "DE", "IT", "SE",
                                                         "NL", "ES", "FI", "FR"};

// The document language that SwitchToGUILang left; -1 when none.
int g_rememberedDocCode = -1;

template <typename Matches> TLanguageRecord* FindRecord(const TLanguageContainer& container, Matches matches)
{
    for (int i = 0; i < container.getCount(); ++i) {
        TLanguageRecord* record = container.getPointer(i);
        if (record && matches(*record)) {
            return record;
        }
    }
    return nullptr;
}

void RegisterGUILang(std::unique_ptr<TLanguageRecord> owned, int code)
{
    TLanguageRecord* record = owned.get();
    record->SetCode(code);
    record->LoadHeader();
    GUILanguages().Add(owned.release());
    record->SetDLLIndex(0);
}

bool RegisterDocLang(std::unique_ptr<TLanguageRecord> owned, int code)
{
    TLanguageRecord* record = owned.get();
    record->SetCode(code);
    DocLanguages().Add(owned.release());
    record->SetDLLIndex(static_cast<int>(GTL_CreateNewShell()));
    record->Activate();
    return record->Load();
}

std::unique_ptr<TLanguageRecord> EmbeddedRecord(int resid)
{
    auto record = std::make_unique<TLanguageRecord>();
    record->SetResID(resid);
    return record;
}

std::unique_ptr<TLanguageRecord> EmbeddedRecord(const std::vector<int>& resids)
{
    auto record = std::make_unique<TComplexLanguageRecord>();
    for (const int resid : resids) {
        record->AddResID(resid);
    }
    return record;
}

bool ActivateLang(const TLanguageContainer& container, int code)
{
    TLanguageRecord* record = container.FindByCode(code);
    return record && record->Activate();
}

} // namespace

bool TLanguageRecord::Activate() const
{
    return FDLLIndex >= 0 && GTL_ActivateShell(static_cast<TShellIndex>(FDLLIndex));
}

bool TLanguageRecord::Load()
{
    bool loaded = false;
    if (!FFileName.empty()) {
        loaded = GTL_LoadShell(FFileName);
    } else if (FResID != 0) {
        loaded = GTL_LoadShellRes(FResID);
    }
    return TakeLoadResult(loaded);
}

bool TLanguageRecord::LoadHeader()
{
    TLangHeader header;
    const std::string fileName = GetFileName();
    bool loaded = false;
    if (!fileName.empty()) {
        loaded = GTL_LoadShellHdr(fileName, header);
    } else if (GetResID() != 0) {
        loaded = GTL_LoadShellHdrRes(GetResID(), header);
    }
    if (loaded) {
        FName = header.Name;
        FISOCode = header.Symbol;
        FFileName = header.FileName;
    }
    return loaded;
}

bool TLanguageRecord::TakeLoadResult(bool loaded)
{
    TLangHeader header;
    GTL_GetLangHeader(header);
    if (loaded) {
        FName = header.Name;
        FISOCode = header.Symbol;
        if (!FFileName.empty()) {
            FFileName = header.FileName;
        }
    }
    return loaded;
}

std::string TComplexLanguageRecord::GetFileName() const
{
    return GetFileNames(0);
}

int TComplexLanguageRecord::GetResID() const
{
    return GetResIDs(0);
}

bool TComplexLanguageRecord::Load()
{
    bool loaded = false;
    if (!FFileNames.empty()) {
        loaded = GTL_LoadMultiPartShell(FFileNames);
    } else if (!FResIDs.empty()) {
        loaded = GTL_LoadMultiPartShellRes(FResIDs);
    }
    return TakeLoadResult(loaded);
}

std::string TComplexLanguageRecord::GetFileNames(int index) const
{
    return index >= 0 && index < GetFileNameCount() ? FFileNames[index] : std::string();
}

int TComplexLanguageRecord::GetResIDs(int index) const
{
    return index >= 0 && index < GetResIDCount() ? FResIDs[index] : 0;
}

TLanguageRecord* TLanguageContainer::FindByCode(int code) const
{
    return FindRecord(*this, [code](const TLanguageRecord& record) { return record.Code() == code; });
}

TLanguageRecord* TLanguageContainer::FindByDLLIndex(int index) const
{
    return FindRecord(*this, [index](const TLanguageRecord& record) { return record.DLLIndex() == index; });
}

TLanguageRecord* TLanguageContainer::GetActive() const
{
    const TShellIndex active = GTL_GetActiveShell();
    return FindRecord(*this, [active](const TLanguageRecord& record) {
        return record.DLLIndex() >= 0 && static_cast<TShellIndex>(record.DLLIndex()) == active;
    });
}

TLanguageContainer& GUILanguages()
{
    static TLanguageContainer languages;
    return languages;
}

TLanguageContainer& DocLanguages()
{
    static TLanguageContainer languages;
    return languages;
}

void LoadEmbeddedGUILang(int code, int resid)
{
    RegisterGUILang(EmbeddedRecord(resid), code);
}

void LoadEmbeddedGUILang(int code, const std::vector<int>& resids)
{
    RegisterGUILang(EmbeddedRecord(resids), code);
}

bool LoadEmbeddedDocLang(int code, int resid)
{
    return RegisterDocLang(EmbeddedRecord(resid), code);
}

bool LoadEmbeddedDocLang(int code, const std::vector<int>& resids)
{
    return RegisterDocLang(EmbeddedRecord(resids), code);
}

bool ActivateGUILang(int code)
{
    return ActivateLang(GUILanguages(), code);
}

bool ActivateDocLang(int code)
{
    return ActivateLang(DocLanguages(), code);
}

void SwitchToGUILang(int code)
{
    if (const TLanguageRecord* document = DocLanguages().GetActive()) {
        g_rememberedDocCode = document->Code();
        ActivateGUILang(code);
    }
}

void BackToDocLang()
{
    if (g_rememberedDocCode != -1) {
        ActivateDocLang(g_rememberedDocCode);
        g_rememberedDocCode = -1;
    }
}

std::string LanguageCodeToString(int code)
{
    return code >= 0 && code < static_cast<int>(CodeSymbols.size()) ? std::string(CodeSymbols[code])
                                                                    : std::string();
}

int StringToLanguageCode(std::string_view text)
{
    const std::string_view symbol = TrimShellBlanks(text);
    for (int code = 0; code < static_cast<int>(CodeSymbols.size()); ++code) {
        if (SameShellName(symbol, CodeSymbols[code])) {
            return code;
        }
    }
    return -1;
}

bool VerifyResource(const TLanguageRecord& reference, const TLanguageRecord& target)
{
    return reference.DLLIndex() >= 0 && target.DLLIndex() >= 0 &&
           GTL_ConformShell_2(static_cast<TShellIndex>(reference.DLLIndex()),
                              static_cast<TShellIndex>(target.DLLIndex()));
}

} // namespace Velmocommons

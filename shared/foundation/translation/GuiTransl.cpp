#include "shared/foundation/translation/GuiTransl.h"

#include "shared/foundation/application/EmbeddedResources.h"
#include "shared/foundation/translation/TranslationShell.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

namespace Velmocommons {

namespace {

struct TShellSlot
{
    TTranslationShell shell;
    std::optional<TTranslationShell> backup;
};

// Look-ups share the mutex; loading, editing and adding shells take it alone.
struct TEngine
{
    std::shared_mutex mutex;
    std::vector<TShellSlot> slots = std::vector<TShellSlot>(1);
    std::atomic<TShellIndex> active = 0;
};

TEngine& Engine()
{
    static TEngine engine;
    return engine;
}

thread_local TGTLArgs t_argsA;
thread_local TGTLArgs t_argsW;
thread_local std::string t_lastLoadError;

template <typename Result, typename Read> Result ReadShell(TShellIndex shell, Result fallback, Read read)
{
    TEngine& engine = Engine();
    std::shared_lock lock(engine.mutex);
    return shell < engine.slots.size() ? read(std::as_const(engine.slots[shell].shell)) : fallback;
}

template <typename Result, typename Read> Result ReadActive(Result fallback, Read read)
{
    return ReadShell(Engine().active.load(), std::move(fallback), read);
}

template <typename Result, typename Write> Result WriteSlot(TShellIndex shell, Result fallback, Write write)
{
    TEngine& engine = Engine();
    std::unique_lock lock(engine.mutex);
    return shell < engine.slots.size() ? write(engine.slots[shell]) : fallback;
}

template <typename Result, typename Write> Result WriteActive(Result fallback, Write write)
{
    return WriteSlot(Engine().active.load(), std::move(fallback),
                     [&write](TShellSlot& slot) { return write(slot.shell); });
}

const TGTLArgs& StoreArgs(TGTLArgs& target, std::string_view a1, std::string_view a2, std::string_view a3,
                          std::string_view a4, std::string_view a5, std::string_view a6, std::string_view a7,
                          std::string_view a8, std::string_view a9)
{
    // Built aside first: an argument may view the array it replaces.
    TGTLArgs args{std::string(a1), std::string(a2), std::string(a3), std::string(a4), std::string(a5),
                  std::string(a6), std::string(a7), std::string(a8), std::string(a9)};
    target = std::move(args);
    return target;
}

std::span<const std::string> FirstArgs(const TGTLArgs& args, int count)
{
    return std::span<const std::string>(args).first(static_cast<std::size_t>(std::clamp(count, 0, 9)));
}

std::string LookUp(TShellIndex shell, std::string_view section, std::string_view key,
                   std::span<const std::string> args = {})
{
    return ReadShell(shell, std::string(), [&](const TTranslationShell& found) {
        const std::string* text = found.Find(section, key);
        if (!text) {
            return std::string();
        }
        return args.empty() ? *text : FillShellArguments(*text, args);
    });
}

std::vector<TShellSection> ParseResource(int resid)
{
    const std::string name = "shell" + std::to_string(resid);
    for (const EmbeddedResource& resource : EmbeddedResources()) {
        if (resource.name == name) {
            return ParseShellText(resource.bytes, name);
        }
    }
    throw EShellFormatError("The language shell resource \"" + name + "\" is missing.");
}

std::vector<TShellSection> ParseFile(const std::string& path)
{
    std::error_code error;
    std::ifstream file;
    if (std::filesystem::is_regular_file(path, error)) {
        file.open(path, std::ios::binary);
    }
    std::string text(std::istreambuf_iterator<char>(file), {});
    if (!file.is_open() || file.bad()) {
        throw EShellFormatError("The language shell file \"" + path + "\" cannot be read.");
    }
    return ParseShellText(text, path);
}

void RequireParts(std::size_t count)
{
    if (count == 0) {
        throw EShellFormatError("No language shell parts were given.");
    }
}

TTranslationShell ShellFromResources(std::span<const int> resids)
{
    RequireParts(resids.size());
    TTranslationShell shell;
    for (const int resid : resids) {
        shell.Append(ParseResource(resid));
    }
    return shell;
}

TTranslationShell ShellFromFiles(std::span<const std::string> paths)
{
    RequireParts(paths.size());
    TTranslationShell shell;
    for (const std::string& path : paths) {
        shell.Append(ParseFile(path));
    }
    shell.SetFileName(paths.front());
    return shell;
}

TLangHeader HeaderOf(const TTranslationShell& shell)
{
    return {shell.Symbol(), shell.Name(), shell.FileName()};
}

// Reads the whole shell before the active one is touched, so a failed load changes nothing.
template <typename Build> bool LoadActive(Build build)
{
    const TShellIndex target = Engine().active.load();
    try {
        TTranslationShell shell = build();
        return WriteSlot(target, false, [&shell](TShellSlot& slot) {
            slot.shell = std::move(shell);
            return true;
        });
    } catch (const Exception& error) {
        t_lastLoadError = error.what();
        return false;
    }
}

template <typename Build> bool LoadHeader(Build build, TLangHeader& hdr)
{
    try {
        hdr = HeaderOf(build());
        return true;
    } catch (const Exception& error) {
        t_lastLoadError = error.what();
        return false;
    }
}

std::string ListItem(TShellIndex shell, std::string_view section, std::string_view key, int index)
{
    return ReadShell(shell, std::string(), [&](const TTranslationShell& found) {
        const std::string* list = found.Find(section, key);
        const std::optional<std::string_view> item = list ? ShellListItem(*list, index) : std::nullopt;
        return std::string(item.value_or(std::string_view()));
    });
}

std::string ValueText(int section, int value)
{
    return ReadActive(std::string(), [&](const TTranslationShell& shell) {
        const TShellValue* found = shell.Value(section, value);
        return found ? found->Text : std::string();
    });
}

} // namespace

void InitGUITransl()
{
    TEngine& engine = Engine();
    std::unique_lock lock(engine.mutex);
    engine.slots.clear();
    engine.slots.emplace_back();
    engine.active = 0;
}

const TGTLArgs& GTL_StrArgsA(std::string_view a1, std::string_view a2, std::string_view a3,
                             std::string_view a4, std::string_view a5, std::string_view a6,
                             std::string_view a7, std::string_view a8, std::string_view a9)
{
    return StoreArgs(t_argsA, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

const TGTLArgs& GTL_StrArgsW(std::string_view a1, std::string_view a2, std::string_view a3,
                             std::string_view a4, std::string_view a5, std::string_view a6,
                             std::string_view a7, std::string_view a8, std::string_view a9)
{
    return StoreArgs(t_argsW, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

std::string GTL_LngStr(std::string_view section, std::string_view key)
{
    return LookUp(GTL_GetActiveShell(), section, key);
}

std::string GTL_LngStr(std::string_view section, std::string_view key, std::string_view arg)
{
    return GTL_LngStr(section, key, GTL_StrArgsA(arg), 1);
}

std::string GTL_LngStr(std::string_view section, std::string_view key, const TGTLArgs& args, int count)
{
    return LookUp(GTL_GetActiveShell(), section, key, FirstArgs(args, count));
}

std::string GTL_LngStr_2(TShellIndex shell, std::string_view section, std::string_view key)
{
    return LookUp(shell, section, key);
}

std::string GTL_LngStr_2(TShellIndex shell, std::string_view section, std::string_view key,
                         std::string_view arg)
{
    return GTL_LngStr_2(shell, section, key, GTL_StrArgsA(arg), 1);
}

std::string GTL_LngStr_2(TShellIndex shell, std::string_view section, std::string_view key,
                         const TGTLArgs& args, int count)
{
    return LookUp(shell, section, key, FirstArgs(args, count));
}

std::string GTL_LngStrW(std::string_view section, std::string_view key)
{
    return GTL_LngStr(section, key);
}

std::string GTL_LngStrW(std::string_view section, std::string_view key, std::string_view arg)
{
    return GTL_LngStr(section, key, GTL_StrArgsW(arg), 1);
}

std::string GTL_LngStrW(std::string_view section, std::string_view key, const TGTLArgs& args, int count)
{
    return GTL_LngStr(section, key, args, count);
}

std::string GTL_LngStrW_2(TShellIndex shell, std::string_view section, std::string_view key)
{
    return GTL_LngStr_2(shell, section, key);
}

std::string GTL_LngStrW_2(TShellIndex shell, std::string_view section, std::string_view key,
                          std::string_view arg)
{
    return GTL_LngStr_2(shell, section, key, GTL_StrArgsW(arg), 1);
}

std::string GTL_LngStrW_2(TShellIndex shell, std::string_view section, std::string_view key,
                          const TGTLArgs& args, int count)
{
    return GTL_LngStr_2(shell, section, key, args, count);
}

std::optional<std::string> GTL_FindText(std::string_view section, std::string_view key)
{
    std::string text;
    const bool found = ReadActive(false, [&](const TTranslationShell& shell) {
        const std::string* stored = shell.Find(section, key);
        if (stored) {
            text = *stored;
        }
        return stored != nullptr;
    });
    return found ? std::optional<std::string>(std::move(text)) : std::nullopt;
}

bool GTL_LoadShellRes(int resid)
{
    return GTL_LoadMultiPartShellRes(std::span<const int>(&resid, 1));
}

bool GTL_LoadShell(std::string_view pathfile)
{
    const std::string path(pathfile);
    return GTL_LoadMultiPartShell(std::span<const std::string>(&path, 1));
}

bool GTL_LoadMultiPartShellRes(std::span<const int> resids)
{
    return LoadActive([resids] { return ShellFromResources(resids); });
}

bool GTL_LoadMultiPartShell(std::span<const std::string> pathfiles)
{
    return LoadActive([pathfiles] { return ShellFromFiles(pathfiles); });
}

bool GTL_LoadShellHdrRes(int resid, TLangHeader& hdr)
{
    return LoadHeader([resid] { return ShellFromResources(std::span<const int>(&resid, 1)); }, hdr);
}

bool GTL_LoadShellHdr(std::string_view pathfile, TLangHeader& hdr)
{
    const std::string path(pathfile);
    return LoadHeader([&path] { return ShellFromFiles(std::span<const std::string>(&path, 1)); }, hdr);
}

std::string GTL_LastLoadError()
{
    return t_lastLoadError;
}

bool GTL_SaveShellMem_2(TShellIndex shell, std::string& stream)
{
    return ReadShell(shell, false, [&stream](const TTranslationShell& found) {
        stream = found.Write();
        return true;
    });
}

bool GTL_BackupShell_2(TShellIndex shell)
{
    return WriteSlot(shell, false, [](TShellSlot& slot) {
        slot.backup = slot.shell;
        return true;
    });
}

bool GTL_RestoreShell_2(TShellIndex shell)
{
    return WriteSlot(shell, false, [](TShellSlot& slot) {
        if (slot.backup) {
            slot.shell = *slot.backup;
        }
        return slot.backup.has_value();
    });
}

bool GTL_ConformShell_2(TShellIndex reference, TShellIndex target)
{
    TEngine& engine = Engine();
    std::unique_lock lock(engine.mutex);
    if (reference >= engine.slots.size() || target >= engine.slots.size() || reference == target) {
        return false;
    }
    return engine.slots[target].shell.ConformTo(engine.slots[reference].shell);
}

TShellIndex GTL_CreateNewShell()
{
    TEngine& engine = Engine();
    std::unique_lock lock(engine.mutex);
    engine.slots.emplace_back();
    return static_cast<TShellIndex>(engine.slots.size() - 1);
}

TShellIndex GTL_GetShellCount()
{
    TEngine& engine = Engine();
    std::shared_lock lock(engine.mutex);
    return static_cast<TShellIndex>(engine.slots.size());
}

bool GTL_ActivateShell(TShellIndex index)
{
    TEngine& engine = Engine();
    std::shared_lock lock(engine.mutex);
    if (index >= engine.slots.size()) {
        return false;
    }
    engine.active = index;
    return true;
}

TShellIndex GTL_GetActiveShell()
{
    return Engine().active.load();
}

bool GTL_GetShellHdr(TShellIndex index, TLangHeader& hdr)
{
    return ReadShell(index, false, [&hdr](const TTranslationShell& shell) {
        hdr = HeaderOf(shell);
        return true;
    });
}

void GTL_GetLangHeader(TLangHeader& hdr)
{
    GTL_GetShellHdr(GTL_GetActiveShell(), hdr);
}

int GTL_GetListItemCount(int section, std::string_view key)
{
    return ReadActive(0, [&](const TTranslationShell& shell) {
        const std::string* list = shell.Find(section, key);
        return list ? ShellListCount(*list) : 0;
    });
}

std::string GTL_GetListItem2(std::string_view section, std::string_view key, int index)
{
    return ListItem(GTL_GetActiveShell(), section, key, index);
}

std::string GTL_GetListItem2(TShellIndex shell, std::string_view section, std::string_view key, int index)
{
    return ListItem(shell, section, key, index);
}

std::string GTL_GetListItemW2(std::string_view section, std::string_view key, int index)
{
    return ListItem(GTL_GetActiveShell(), section, key, index);
}

std::string GTL_GetListItemW2(TShellIndex shell, std::string_view section, std::string_view key, int index)
{
    return ListItem(shell, section, key, index);
}

int GTL_GetListItemIndex(std::string_view section, std::string_view key, std::string_view item)
{
    return ReadActive(-1, [&](const TTranslationShell& shell) {
        const std::string* list = shell.Find(section, key);
        return list ? ShellListIndex(*list, item) : -1;
    });
}

int GTL_GetSectionCount()
{
    return ReadActive(0, [](const TTranslationShell& shell) { return shell.SectionCount(); });
}

std::string GTL_GetSectionName2(int section)
{
    return ReadActive(std::string(), [section](const TTranslationShell& shell) {
        const TShellSection* found = shell.Section(section);
        return found ? found->Name : std::string();
    });
}

int GTL_GetSectionIndex(std::string_view name)
{
    return ReadActive(-1, [name](const TTranslationShell& shell) { return shell.SectionIndex(name); });
}

int GTL_AddSection(std::string_view name)
{
    return WriteActive(-1, [name](TTranslationShell& shell) { return shell.AddSection(name); });
}

bool GTL_DeleteSection(int section)
{
    return WriteActive(false, [section](TTranslationShell& shell) { return shell.DeleteSection(section); });
}

int GTL_GetValueCount(int section)
{
    return ReadActive(0, [section](const TTranslationShell& shell) {
        const TShellSection* found = shell.Section(section);
        return found ? static_cast<int>(found->Values.size()) : 0;
    });
}

std::string GTL_GetValueName2(int section, int value)
{
    return ReadActive(std::string(), [&](const TTranslationShell& shell) {
        const TShellValue* found = shell.Value(section, value);
        return found ? found->Key : std::string();
    });
}

int GTL_GetValueIndex(int section, std::string_view key)
{
    return ReadActive(-1, [&](const TTranslationShell& shell) { return shell.ValueIndex(section, key); });
}

std::string GTL_GetValue2(int section, int value)
{
    return ValueText(section, value);
}

std::string GTL_GetValueW2(int section, int value)
{
    return ValueText(section, value);
}

int GTL_AddValue(int section, std::string_view name, std::string_view text)
{
    return WriteActive(-1, [&](TTranslationShell& shell) { return shell.AddValue(section, name, text); });
}

bool GTL_DeleteValue(int section, int value)
{
    return WriteActive(false, [&](TTranslationShell& shell) { return shell.DeleteValue(section, value); });
}

bool GTL_SetValueW(int section, int value, std::string_view text)
{
    return WriteActive(false, [&](TTranslationShell& shell) { return shell.SetValue(section, value, text); });
}

bool GTL_SetValueFromRawW(int section, int value, std::string_view text)
{
    return GTL_SetValueW(section, value, RawToShellText(text));
}

} // namespace Velmocommons

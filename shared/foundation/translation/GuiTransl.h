#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The translation engine: language shells held in memory and searched by section and key. It is
// part of the program (there is no library to load), keeps the GTL_ names the callers know, and
// holds every text as UTF-8, so each W form does what its 8-bit twin does. Results are never cut to
// a length.
//
// Threads: loading, editing and activating shells happen at start-up or on the GUI thread; look-ups
// may run from any number of threads at once (the shells sit behind a shared mutex). The argument
// arrays are per thread, so one thread's arguments never reach another thread's text.
namespace Velmocommons {

using TShellIndex = std::uint32_t;

// The [HEAD] of a shell.
struct TLangHeader
{
    std::string Symbol;   // "PL", "EN", ...
    std::string Name;     // "Polski", "English", ...
    std::string FileName; // the file the shell came from; empty for an embedded shell
};

// Nine argument texts; a look-up fills the "%s" markers of its text with the first Count of them.
using TGTLArgs = std::array<std::string, 9>;

// Resets the engine to one empty shell 0, which is active. Call it at start-up, before any other
// thread runs.
void InitGUITransl();

// Store the texts, A1 first, into this thread's argument array and return it.
const TGTLArgs& GTL_StrArgsA(std::string_view a1 = {}, std::string_view a2 = {}, std::string_view a3 = {},
                             std::string_view a4 = {}, std::string_view a5 = {}, std::string_view a6 = {},
                             std::string_view a7 = {}, std::string_view a8 = {}, std::string_view a9 = {});
const TGTLArgs& GTL_StrArgsW(std::string_view a1 = {}, std::string_view a2 = {}, std::string_view a3 = {},
                             std::string_view a4 = {}, std::string_view a5 = {}, std::string_view a6 = {},
                             std::string_view a7 = {}, std::string_view a8 = {}, std::string_view a9 = {});

// The text of key in section (with the section's includes), in the active shell or, for the _2
// forms, in the given shell; empty when absent. Without arguments the text is returned as stored.
// The one-argument forms fill this thread's argument array with Arg and eight empty texts.
std::string GTL_LngStr(std::string_view section, std::string_view key);
std::string GTL_LngStr(std::string_view section, std::string_view key, std::string_view arg);
std::string GTL_LngStr(std::string_view section, std::string_view key, const TGTLArgs& args, int count);
std::string GTL_LngStr_2(TShellIndex shell, std::string_view section, std::string_view key);
std::string GTL_LngStr_2(TShellIndex shell, std::string_view section, std::string_view key,
                         std::string_view arg);
std::string GTL_LngStr_2(TShellIndex shell, std::string_view section, std::string_view key,
                         const TGTLArgs& args, int count);
std::string GTL_LngStrW(std::string_view section, std::string_view key);
std::string GTL_LngStrW(std::string_view section, std::string_view key, std::string_view arg);
std::string GTL_LngStrW(std::string_view section, std::string_view key, const TGTLArgs& args, int count);
std::string GTL_LngStrW_2(TShellIndex shell, std::string_view section, std::string_view key);
std::string GTL_LngStrW_2(TShellIndex shell, std::string_view section, std::string_view key,
                          std::string_view arg);
std::string GTL_LngStrW_2(TShellIndex shell, std::string_view section, std::string_view key,
                          const TGTLArgs& args, int count);

// Like GTL_LngStr without arguments, but tells a missing key from an empty text: windows take only
// the texts their section holds.
std::optional<std::string> GTL_FindText(std::string_view section, std::string_view key);

// Loading into the active shell, replacing its content only when the whole shell was read. A shell
// id names the embedded resource "shell<id>" (resources/shells/shell<id>.lng). Parts are joined in
// order. False when a file or resource cannot be read or parsed; GTL_LastLoadError then says why
// (naming the shell and the line).
bool GTL_LoadShellRes(int resid);
bool GTL_LoadShell(std::string_view pathfile);
bool GTL_LoadMultiPartShellRes(std::span<const int> resids);
bool GTL_LoadMultiPartShell(std::span<const std::string> pathfiles);
// Read only the [HEAD] of a resource or file; no shell changes.
bool GTL_LoadShellHdrRes(int resid, TLangHeader& hdr);
bool GTL_LoadShellHdr(std::string_view pathfile, TLangHeader& hdr);
// Why this thread's last failed load failed.
std::string GTL_LastLoadError();

// The file form of shell `shell`; false when there is no such shell.
bool GTL_SaveShellMem_2(TShellIndex shell, std::string& stream);
// Keep a copy of a shell's content and put it back; restoring without a copy fails.
bool GTL_BackupShell_2(TShellIndex shell);
bool GTL_RestoreShell_2(TShellIndex shell);

// Gives shell `target` exactly the sections and keys of shell `reference` (texts of keys both hold
// stay); true when it changed anything. Ours, in place of walking both shells through the calls
// below: it takes the shells under one lock and leaves the active shell alone.
bool GTL_ConformShell_2(TShellIndex reference, TShellIndex target);

// Shells. A new shell is empty and does not become active.
TShellIndex GTL_CreateNewShell();
TShellIndex GTL_GetShellCount();
bool GTL_ActivateShell(TShellIndex index);
TShellIndex GTL_GetActiveShell();
bool GTL_GetShellHdr(TShellIndex index, TLangHeader& hdr);
void GTL_GetLangHeader(TLangHeader& hdr);

// List values of the active shell (or of shell `shell`); items from 0. An item or value that is
// absent gives an empty text, a count of 0, an index of -1.
int GTL_GetListItemCount(int section, std::string_view key);
std::string GTL_GetListItem2(std::string_view section, std::string_view key, int index);
std::string GTL_GetListItem2(TShellIndex shell, std::string_view section, std::string_view key, int index);
std::string GTL_GetListItemW2(std::string_view section, std::string_view key, int index);
std::string GTL_GetListItemW2(TShellIndex shell, std::string_view section, std::string_view key, int index);
int GTL_GetListItemIndex(std::string_view section, std::string_view key, std::string_view item);

// Sections and values of the active shell, by index from 0; -1 where an index is not found. A shell
// holds each section name once and each key once per section, so adding one it holds gives -1.
int GTL_GetSectionCount();
std::string GTL_GetSectionName2(int section);
int GTL_GetSectionIndex(std::string_view name);
int GTL_AddSection(std::string_view name);
bool GTL_DeleteSection(int section);

int GTL_GetValueCount(int section);
std::string GTL_GetValueName2(int section, int value);
int GTL_GetValueIndex(int section, std::string_view key);
std::string GTL_GetValue2(int section, int value);
std::string GTL_GetValueW2(int section, int value);
// A text holding a line break is refused (-1, false).
int GTL_AddValue(int section, std::string_view name, std::string_view text);
bool GTL_DeleteValue(int section, int value);
bool GTL_SetValueW(int section, int value, std::string_view text);
// The text in its file form ("##" for "#").
bool GTL_SetValueFromRawW(int section, int value, std::string_view text);

} // namespace Velmocommons

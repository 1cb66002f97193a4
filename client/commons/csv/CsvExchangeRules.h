#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the CSV data exchange window decides, free of Qt: the refusals of Execute in their order,
// the import method's entry and value, which controls an item and an operation enable, the
// obligatory columns that an import lacks, and the lines of an imported file's bytes. Any thread.
namespace Clientcommons {

enum class TCsvRefusal { None, NoColumn, NoSeparator, NoFile };

// The separator radio buttons, in the window's order.
enum class TCsvSeparatorButton { Tabulator, Comma, Semicolon, Other };

struct TCsvExecuteChoices
{
    int CheckedColumns = 0;
    TCsvSeparatorButton Separator = TCsvSeparatorButton::Comma;
    // What the Other edit holds.
    std::u32string Other;
    // The file name as typed.
    std::string File;
};

// The first refusal of Execute: no column ticked, then Other without a character (a character
// outside ASCII counts as none: a separator is one ASCII byte), then a file name of blanks.
TCsvRefusal CheckExecute(const TCsvExecuteChoices& choices);
// The separator byte of the choices; none when CheckExecute refuses the separator.
std::optional<char> SeparatorOf(TCsvSeparatorButton button, std::u32string_view other);
// The button that shows a stored separator: tab, "," and ";" their own, any other Other.
TCsvSeparatorButton ButtonOf(char separator);

// The import method list: entries 0-3 are the methods 1-4 (replace all, insert new, update
// existing, insert and update); no entry (-1) is 0.
unsigned ImportModeOf(int entry);

enum class TCsvOperation { Export = 0, Import = 1 };

struct TCsvControls
{
    TCsvOperation Operation = TCsvOperation::Export;
    bool OperationEnabled = true;
    // The show-file and flatten boxes.
    bool ExportOptionsEnabled = true;
    bool ImportModeEnabled = false;
    // -1: none chosen.
    int ImportModeEntry = -1;
};

// The controls for an item that can be imported and/or exported, the operation chosen and the
// method entry chosen: an item that can do one only forces it; an export chooses no method, an
// import without one the first.
TCsvControls ControlsFor(bool canImport, bool canExport, TCsvOperation chosen, int importModeEntry);

// The columns an import must carry, from the reply to the field ids question ("OK" in any case:
// none; else ids separated by ";"), when one of them is not selected, so that the window asks and
// ticks them all; none when every one is selected.
std::optional<std::vector<std::uint32_t>> ObligatoryColumnsToTick(std::string_view reply,
                                                                  const std::vector<std::uint32_t>& selected);

// The lines of a file's bytes, each kept as bytes: CR, LF and CR LF end a line, the text after the
// last break is a line even when empty; a UTF-8 byte-order mark is dropped from a file longer than
// its three bytes.
std::vector<std::string> SplitCsvLines(std::string_view bytes);

} // namespace Clientcommons

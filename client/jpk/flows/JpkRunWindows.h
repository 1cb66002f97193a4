#pragma once

// The windows a JPK run shows, as the flows see them: each answers whether the user went on. The
// Qt windows implement them (client/jpk/windows); the flows' tests hand fakes. GUI thread.

#include "client/jpk/rules/JpkFaParameters.h"
#include "client/jpk/rules/JpkSelectionColumns.h"
#include "client/jpk/rules/JpkV7Parameters.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Companysettings {
class TMySettings;
}
namespace Datacore {
class TBasicDataObject;
}

namespace Clientjpk {

// One ticked row of the selection, in the order the list shows it.
struct TJpkChosenDocument
{
    unsigned TypeId = 0;
    std::uint32_t Id = 0;
    std::string Number;
    bool FiscalReceipt = false;
};

struct TJpkChosenDocuments
{
    // The result had no id or type column (nor, for JPK_V7, the receipt column).
    bool ColumnsMissing = false;
    std::vector<TJpkChosenDocument> Rows;
};

class TJpkFaParametersWindow
{
public:
    virtual ~TJpkFaParametersWindow() = default;
    virtual void LoadFromSettings(const Companysettings::TMySettings& settings) = 0;
    // True: Next was accepted.
    virtual bool ShowModal() = 0;
    virtual TJpkFaParameters Parameters() const = 0;
};

class TJpkV7ParametersWindow
{
public:
    virtual ~TJpkV7ParametersWindow() = default;
    // The company's tax office; the rest stays as the previous showing left it.
    virtual void LoadFromSettings(const Companysettings::TMySettings& settings) = 0;
    virtual bool ShowModal() = 0;
    virtual TJpkV7Parameters Parameters() const = 0;
};

class TJpkSelectionWindow
{
public:
    virtual ~TJpkSelectionWindow() = default;
    // Runs the query, shows the rows all ticked; none when the user cancels.
    virtual std::optional<TJpkChosenDocuments> Choose(TJpkSelectionKind kind, const TJpkSelectionRequest& request) = 0;
};

class TJpkDocumentLoader
{
public:
    virtual ~TJpkDocumentLoader() = default;
    // Loads each object (type and id set) from the server in place; a failure raises.
    virtual void Load(const std::vector<Datacore::TBasicDataObject*>& documents) = 0;
};

class TJpkReportWindow
{
public:
    virtual ~TJpkReportWindow() = default;
    // True: "Kontynuuj mimo wszystko >>".
    virtual bool Continue(const std::vector<std::string>& lines) = 0;
};

class TJpkConfirmWindow
{
public:
    virtual ~TJpkConfirmWindow() = default;
    virtual bool Confirm(const std::string& xml) = 0;
};

class TJpkSaveDialog
{
public:
    virtual ~TJpkSaveDialog() = default;
    // The chosen path (the dialog asked before overwriting); none when cancelled.
    virtual std::optional<std::string> AskPath(const std::string& proposedName) = 0;
    // The message of the section's key after the file was saved.
    virtual void Notify(std::string_view section, std::string_view key) = 0;
};

// What both runs show after their parameters.
struct TJpkRunWindows
{
    TJpkSelectionWindow& Selection;
    TJpkDocumentLoader& Loader;
    TJpkReportWindow& Report;
    TJpkConfirmWindow& Confirm;
    TJpkSaveDialog& Save;
};

} // namespace Clientjpk

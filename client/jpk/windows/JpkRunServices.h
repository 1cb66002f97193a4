#pragma once

#include "client/jpk/flows/JpkRunWindows.h"

#include <QString>

class QWidget;

namespace Clientcommons {
class TServerConnection;
}

// What a JPK run asks besides its windows: the chosen documents loaded from the server under the
// progress window (Abort stops the run), and the save dialog, which asks before overwriting.
// GUI thread.
namespace Clientjpk {

class TJpkServerLoader : public TJpkDocumentLoader
{
public:
    TJpkServerLoader(Clientcommons::TServerConnection& connection, QWidget* parent);
    void Load(const std::vector<Datacore::TBasicDataObject*>& documents) override;

private:
    Clientcommons::TServerConnection& FConnection;
    QWidget* FParent;
};

// The filters come from the run's section ([JPKFAGUI] or [JPKV7GUI]).
class TJpkFileSaveDialog : public TJpkSaveDialog
{
public:
    TJpkFileSaveDialog(TJpkSelectionKind kind, QWidget* parent) : FKind(kind), FParent(parent) {}
    std::optional<std::string> AskPath(const std::string& proposedName) override;
    void Notify(std::string_view section, std::string_view key) override;

private:
    TJpkSelectionKind FKind;
    QWidget* FParent;
};

} // namespace Clientjpk

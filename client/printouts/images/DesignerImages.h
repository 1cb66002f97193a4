#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "shared/printouts/templates/DocumentTemplate.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Companysettings {
class TMySettings;
}

// The pictures of the layout templates (logo, issuer signature, page footer, stamp) kept on the
// server for the company (global) or for each user, and the client's copies of them: each picture
// as "<server file name>.img" with "<server file name>.md5" holding the server's digest, in
// "Images/Global/" or "Images/User/<login>/" under the user's data folder. After settings are
// loaded, missing and changed pictures are downloaded, pictures the server no longer has are
// removed and the templates point at the copies.
//
// Names from the server and login names never leave the picture folder: one holding a path
// separator, or naming "." or "..", is refused. Request failures propagate (the connection's
// exceptions); files that cannot be written are left for the next synchronisation. GUI thread.
namespace Docoutput {

struct TRemoteDesignerImage
{
    std::string FileName;
    std::string Md5;
    int DesignerType = 0;      // 1 invoice ... 7 goods received note
    int DesignerImageType = 0; // 1 logo, 2 issuer signature, 3 page footer, 4 stamp
};

// 1 to 4 for the four picture blocks, 0 for every other block.
int DesignerImageTypeOf(TDocItemType type);

// A name that stays inside a folder: not empty, no separator, not "." or "..".
bool IsSafeFileName(const std::string& name);

// The scope's picture folder under base; none for a login that is no safe folder name.
std::optional<std::filesystem::path> DesignerImageFolder(const std::filesystem::path& base, bool global,
                                                         const std::string& login);

// The records of a list reply: lines of at least four ";" fields; unsafe names are refused.
std::vector<TRemoteDesignerImage> ParseDesignerImageList(const std::vector<std::string>& lines);

// Fetches one picture and its digest into the folder; false, nothing requested, for an unsafe name.
bool DownloadImageFile(Clientcommons::TServerConnection& connection, const std::string& fileName,
                       const std::filesystem::path& folder, bool global);

// The seven templates with pictures, in designer-type order (1 invoice ... 7 goods received note);
// the order template has none.
std::array<TDocumentTemplate*, 7> DesignedTemplates(Companysettings::TMySettings& settings);

// Points the template's picture blocks at the copies of the records of its designer type.
void ApplyServerImagesToTemplate(TDocumentTemplate& layout, int designerType,
                                 const std::vector<TRemoteDesignerImage>& images,
                                 const std::filesystem::path& folder);
void ApplyServerImagesToTemplates(Companysettings::TMySettings& settings,
                                  const std::vector<TRemoteDesignerImage>& images,
                                  const std::filesystem::path& folder);

// Brings the scope's folder under base in line with the server's list and points the seven
// templates at it; nothing changes when the folder cannot be made.
void SyncImageFiles(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                    bool global, const std::filesystem::path& base);

} // namespace Docoutput

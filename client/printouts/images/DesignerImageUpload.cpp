/*
 * Sends pictures chosen in document templates to the server and deletes those the user removed.
 * For each picture block of a template, the path, the digest and the deleted flag decide between
 * upload, deletion and nothing. A successful upload rewrites the path and digest in the template,
 * so the caller should store the settings only afterwards. The local copies go into the same
 * folder and under the same names that the download side uses.
 */
#include "client/printouts/images/DesignerImageUpload.h"

#include "client/printouts/images/DesignerImages.h"
#include "client/printouts/images/ExchangedFiles.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/BusinessFields.h"

#include <system_error>

namespace Docoutput {

namespace {

using Protocol::TExtendedAction;

// The picture's bytes; none when its file is missing, unreadable or too large.
std::optional<std::string> PictureBytes(const std::string& path)
{
    // The error_code form reports a missing file without throwing. The size is checked before
    // reading, so a huge file is never loaded; exactly 1048576 bytes is still accepted.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > MaxDesignerImageBytes) {
        return std::nullopt;
    }
    return ReadWholeFile(path);
}

// The server gets the designer type and the picture's place in the template, not a file name, so
// saving and deleting address a picture in the same way.
Datacore::TRequest PictureRequest(TExtendedAction action, int designerType, int imageType)
{
    Datacore::TRequest request = ExtendedActionRequest(action);
    request.AddValue(Protocol::BusinessFields::DesignerType, std::to_string(designerType));
    request.AddValue(Protocol::BusinessFields::DesignerImageType, std::to_string(imageType));
    return request;
}

void Upload(Clientcommons::TServerConnection& connection, TDocumentImage& image, int designerType, int imageType,
            bool global, const std::filesystem::path& base)
{
    const std::optional<std::string> bytes = PictureBytes(image.GetPath());
    if (!bytes) {
        // An empty path takes the item out of the upload condition, so the unusable file is not
        // tried again at each save.
        image.Path.clear();
        image.ControlSum.clear();
        return;
    }
    const std::optional<Clientcommons::TSessionUser> user = connection.User();
    // Without a session user the login is empty, which gives no folder for a user's picture. For
    // the shared folder the login does not matter.
    const std::optional<std::filesystem::path> folder =
        DesignerImageFolder(base, global, user ? user->Login : std::string());
    // The folder is made before anything is sent. On failure the template keeps its path and empty
    // digest, which is what marks it for upload next time.
    if (!folder || !MakePrivateFolder(*folder)) {
        return;
    }
    Datacore::TRequest request = PictureRequest(
        global ? TExtendedAction::SaveSharedDesignerImage : TExtendedAction::SaveDesignerImage, designerType, imageType);
    request.AddValue(Protocol::BusinessFields::Image, Velmocommons::StrConv_Base64Encode(*bytes));
    const std::vector<std::string> reply = connection.Execute(request);
    const std::string fileName = ReplyValue(reply, "filename");
    if (!IsSafeFileName(fileName)) {
        return; // a name that would leave the folder is not written anywhere
    }
    const std::string digest = ReplyValue(reply, "md5");
    image.Path = (*folder / (fileName + ".img")).string();
    // A digest that is not empty marks the picture as uploaded; the next run then skips it.
    image.ControlSum = digest;
    // A copy that cannot be written is downloaded at the next load.
    WritePrivateFile(image.Path, *bytes);
    WritePrivateFile(*folder / (fileName + ".md5"), digest + "\n");
}

} // namespace

void SyncDesignerImages(Clientcommons::TServerConnection& connection, TDocumentTemplate& layout, int designerType,
                        bool global, const std::filesystem::path& base)
{
    for (int i = 0; i < layout.GetItemCount(); ++i) {
        TDocumentTemplateItem* item = layout.GetItems(i);
        const int imageType = DesignerImageTypeOf(item->ItemType);
        if (imageType == 0) {
            continue;
        }
        TDocumentImage& image = item->Image;
        // A path without a digest is a newly chosen picture. This is tested before the deleted
        // flag, so a new choice goes ahead of a pending deletion.
        if (!image.GetPath().empty() && image.ControlSum.empty()) {
            Upload(connection, image, designerType, imageType, global, base);
        } else if (image.Deleted) {
            // The request comes before the fields are reset. If it throws, the flag is still set
            // and the deletion is tried again at the next run.
            connection.Execute(PictureRequest(
                global ? TExtendedAction::DeleteSharedDesignerImage : TExtendedAction::DeleteDesignerImage,
                designerType, imageType));
            image.Path.clear();
            image.ControlSum.clear();
            image.Deleted = false;
        }
    }
}

void SyncAllDesignerImages(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                           bool global, const std::filesystem::path& base)
{
    const std::array<TDocumentTemplate*, 7> layouts = DesignedTemplates(settings);
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        SyncDesignerImages(connection, *layouts[i], int(i) + 1, global, base);
    }
}

} // namespace Docoutput

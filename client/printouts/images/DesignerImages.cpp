/*
 * Keeps a local folder of template pictures equal to the server's list and points the templates at
 * the copies. A synchronisation fetches the list, removes, renames or refreshes the existing
 * copies, downloads the missing ones and finally sets the path and digest of each picture block.
 * Every picture is stored as a pair of files, .img for the bytes and .md5 for the server's digest,
 * and only the digest file is compared, not the picture itself. Names that come from the server or
 * a login are checked before they become part of a path.
 */
#include "client/printouts/images/DesignerImages.h"

#include "client/commons/kinds/ClientKindTable.h"
#include "client/printouts/images/ExchangedFiles.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/ExtendedActions.h"

#include <algorithm>
#include <system_error>

namespace Docoutput {

namespace {

// The position in this array is the picture type sent to the server: diLogo is 1,
// diIssuerSignature 2, diPageFooter 3 and diStamp 4. Reordering it or inserting an entry would
// attach stored pictures to other blocks.
constexpr TDocItemType PictureBlocks[] = {diLogo, diIssuerSignature, diPageFooter, diStamp};

// Keeps empty fields, so positions stay fixed: "a;;b" gives three fields and an empty line gives
// one empty field. For the last field the count is larger than what is left, and substr cuts it at
// the end of the line.
std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(separator, start);
        fields.push_back(line.substr(start, end - start));
        if (end == std::string::npos) {
            return fields;
        }
        start = end + 1;
    }
}

// Text that is no number or does not fit an int becomes 0, which matches no template because both
// kinds of type start at 1. Digits followed by other text still count: "12x" gives 12.
int ToInt(const std::string& text)
{
    try {
        return std::stoi(TrimmedText(text));
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

// Returns 0 for blocks without a picture, which the callers take as a sign to skip the item.
int DesignerImageTypeOf(TDocItemType type)
{
    const auto* found = std::find(std::begin(PictureBlocks), std::end(PictureBlocks), type);
    return found == std::end(PictureBlocks) ? 0 : int(found - std::begin(PictureBlocks)) + 1;
}

// Accepts a single path component only. Either kind of slash is refused on every platform, as are
// the two dot names, so that joining the name to a folder stays inside that folder. Dots within a
// name are fine, as in "a..b".
bool IsSafeFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::optional<std::filesystem::path> DesignerImageFolder(const std::filesystem::path& base, bool global,
                                                         const std::string& login)
{
    if (global) {
        // The empty last component makes the path end in a separator, so it reads as a folder.
        return base / "Images" / "Global" / "";
    }
    // The login becomes a folder name, so it has to meet the same rule as a file name. An empty
    // login is refused too, which would otherwise give the common parent of all users' folders.
    if (!IsSafeFileName(login)) {
        return std::nullopt;
    }
    return base / "Images" / "User" / login / "";
}

// A line holds the file name, digest, designer type and picture type: "logo;ab12;3;1" is the logo
// of template 3. Lines with fewer than four fields or an unusable name are skipped without
// stopping the rest, and further fields are ignored.
std::vector<TRemoteDesignerImage> ParseDesignerImageList(const std::vector<std::string>& lines)
{
    std::vector<TRemoteDesignerImage> images;
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = Split(line, ';');
        if (fields.size() < 4 || !IsSafeFileName(fields[0])) {
            continue;
        }
        images.push_back({fields[0], fields[1], ToInt(fields[2]), ToInt(fields[3])});
    }
    return images;
}

// False means that the name was refused and nothing was requested. True means that the server was
// asked, not that both files were written. A failed request propagates to the caller.
bool DownloadImageFile(Clientcommons::TServerConnection& connection, const std::string& fileName,
                       const std::filesystem::path& folder, bool global)
{
    if (!IsSafeFileName(fileName)) {
        return false;
    }
    Datacore::TRequest request = ExtendedActionRequest(global ? Protocol::TExtendedAction::LoadSharedDesignerImage
                                                       : Protocol::TExtendedAction::LoadDesignerImage);
    request.AddValue("filename", fileName);
    const std::vector<std::string> reply = connection.Execute(request);
    // A file that cannot be written is downloaded again at the next synchronisation.
    WritePrivateFile(folder / (fileName + ".md5"), ReplyValue(reply, "md5") + "\n");
    WritePrivateFile(folder / (fileName + ".img"), Velmocommons::StrConv_Base64Decode(ReplyValue(reply, "image")));
    return true;
}

// Overwrites each picture block of the template, also those the server has nothing for, which lose
// their path and digest. The path is set without looking whether the copy exists.
void ApplyServerImagesToTemplate(TDocumentTemplate& layout, int designerType,
                                 const std::vector<TRemoteDesignerImage>& images,
                                 const std::filesystem::path& folder)
{
    for (int i = 0; i < layout.GetItemCount(); ++i) {
        TDocumentTemplateItem* item = layout.GetItems(i);
        const int imageType = DesignerImageTypeOf(item->ItemType);
        if (imageType == 0) {
            continue;
        }
        const auto found = std::find_if(images.begin(), images.end(), [&](const TRemoteDesignerImage& image) {
            return image.DesignerType == designerType && image.DesignerImageType == imageType;
        });
        item->Image.Path =
            found == images.end() ? std::string() : (folder / (found->FileName + ".img")).string();
        item->Image.ControlSum = found == images.end() ? std::string() : found->Md5;
    }
}

std::array<TDocumentTemplate*, 7> DesignedTemplates(Companysettings::TMySettings& settings)
{
    // Designer type n is the layout n - 1: the order's layout, the last, is left out.
    std::array<TDocumentTemplate*, 7> layouts{};
    for (std::size_t i = 0; i < layouts.size(); ++i)
        layouts[i] = &Clientcommons::LayoutTemplate(settings, static_cast<Clientcommons::TLayoutDesignKind>(i));
    return layouts;
}

void ApplyServerImagesToTemplates(Companysettings::TMySettings& settings,
                                  const std::vector<TRemoteDesignerImage>& images,
                                  const std::filesystem::path& folder)
{
    const std::array<TDocumentTemplate*, 7> layouts = DesignedTemplates(settings);
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        ApplyServerImagesToTemplate(*layouts[i], int(i) + 1, images, folder);
    }
}

// Must run with a session user unless global is set, since otherwise there is no folder and it
// returns without a request. The settings are changed only in the last step, so a request that
// throws earlier leaves the templates as they were.
void SyncImageFiles(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                    bool global, const std::filesystem::path& base)
{
    const std::optional<Clientcommons::TSessionUser> user = connection.User();
    const std::optional<std::filesystem::path> folder =
        DesignerImageFolder(base, global, user ? user->Login : std::string());
    if (!folder) {
        return;
    }
    // The list is fetched before any local file is touched; if the request fails, the existing
    // copies stay.
    const std::vector<TRemoteDesignerImage> images =
        ParseDesignerImageList(connection.Execute(ExtendedActionRequest(
            global ? Protocol::TExtendedAction::ListSharedDesignerImages : Protocol::TExtendedAction::ListDesignerImages)));
    if (!MakePrivateFolder(*folder)) {
        return;
    }
    std::error_code error;
    // Listed first: the loop below removes and writes files of the folder.
    std::vector<std::filesystem::path> copies;
    // If the folder cannot be opened, the iterator is at its end from the start. No copies are
    // found, and every listed picture is then downloaded by the last loop.
    for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
        if (LowerText(entry.path().extension().string()) == ".img") {
            copies.push_back(entry.path());
        }
    }
    // Lower-case names of the copies found, collected before any renaming. As a rename changes
    // only the case, these entries still match in the last loop.
    std::vector<std::string> listed;
    for (const std::filesystem::path& copy : copies) {
        const std::string name = copy.filename().string();
        listed.push_back(LowerText(name));
        const auto found = std::find_if(images.begin(), images.end(), [&](const TRemoteDesignerImage& image) {
            return LowerText(image.FileName + ".img") == LowerText(name);
        });
        // The digest file has the name of its copy with only the last extension changed, so
        // "a.b.img" goes with "a.b.md5".
        std::filesystem::path digest = copy;
        digest.replace_extension(".md5");
        // The server no longer lists this picture, so the copy and its digest go together. A
        // digest that does not exist is no problem, because failures only land in error.
        if (found == images.end()) {
            std::filesystem::remove(copy, error);
            std::filesystem::remove(digest, error);
            continue;
        }
        if (name != found->FileName + ".img") {
            // Names are compared without case, as the server does; the copy takes the server's.
            std::filesystem::rename(copy, *folder / (found->FileName + ".img"), error);
            std::filesystem::rename(digest, *folder / (found->FileName + ".md5"), error);
            // The comparison below must read the digest under its new name. With the old one, a
            // case-sensitive file system would find nothing and the picture would be downloaded
            // without need.
            digest = *folder / (found->FileName + ".md5");
        }
        // A missing digest file reads as empty text, which differs from any digest the server
        // gives and so causes a download. Trimming removes the line break written after the
        // digest, and case is ignored.
        if (LowerText(TrimmedText(found->Md5)) != LowerText(TrimmedText(ReadWholeFile(digest).value_or(std::string())))) {
            DownloadImageFile(connection, found->FileName, *folder, global);
        }
    }
    // Pictures without a local copy were not seen by the loop above, so they are fetched here.
    for (const TRemoteDesignerImage& image : images) {
        if (std::find(listed.begin(), listed.end(), LowerText(image.FileName + ".img")) == listed.end()) {
            DownloadImageFile(connection, image.FileName, *folder, global);
        }
    }
    // Done last, when the copies carry the server's spelling, because the paths are built from the
    // server's names.
    ApplyServerImagesToTemplates(settings, images, *folder);
}

} // namespace Docoutput

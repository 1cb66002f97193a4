#include "client/printouts/images/DesignerImages.h"

#include "shared/companysettings/MySettings.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/ExtendedActions.h"
#include "shared/protocol/RequestFields.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Docoutput {

namespace {

constexpr TDocItemType PictureBlocks[] = {diLogo, diIssuerSignature, diPageFooter, diStamp};

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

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

int ToInt(const std::string& text)
{
    try {
        return std::stoi(Trimmed(text));
    } catch (const std::exception&) {
        return 0;
    }
}

// The value of "name=value" among the reply lines; empty when absent.
std::string ReplyValue(const std::vector<std::string>& lines, const std::string& name)
{
    for (const std::string& line : lines) {
        if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 &&
            line[name.size()] == '=') {
            return line.substr(name.size() + 1);
        }
    }
    return {};
}

// Written whole under a temporary name and then renamed, so a failed write leaves the old file.
void WriteWhole(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file || !file.write(bytes.data(), std::streamsize(bytes.size())) || !file.flush()) {
            file.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
    }
}

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

Datacore::TRequest ExtendedAction(Protocol::TExtendedAction action)
{
    Datacore::TRequest request;
    request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionExtended));
    request.AddValue(Protocol::RequestFields::ExtendedAction, std::to_string(Protocol::Number(action)));
    return request;
}

} // namespace

int DesignerImageTypeOf(TDocItemType type)
{
    const auto* found = std::find(std::begin(PictureBlocks), std::end(PictureBlocks), type);
    return found == std::end(PictureBlocks) ? 0 : int(found - std::begin(PictureBlocks)) + 1;
}

bool IsSafeFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::optional<std::filesystem::path> DesignerImageFolder(const std::filesystem::path& base, bool global,
                                                         const std::string& login)
{
    if (global) {
        return base / "Images" / "Global" / "";
    }
    if (!IsSafeFileName(login)) {
        return std::nullopt;
    }
    return base / "Images" / "User" / login / "";
}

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

bool DownloadImageFile(Clientcommons::TServerConnection& connection, const std::string& fileName,
                       const std::filesystem::path& folder, bool global)
{
    if (!IsSafeFileName(fileName)) {
        return false;
    }
    Datacore::TRequest request = ExtendedAction(global ? Protocol::TExtendedAction::LoadSharedDesignerImage
                                                       : Protocol::TExtendedAction::LoadDesignerImage);
    request.AddValue("filename", fileName);
    const std::vector<std::string> reply = connection.Execute(request);
    WriteWhole(folder / (fileName + ".md5"), ReplyValue(reply, "md5") + "\n");
    WriteWhole(folder / (fileName + ".img"), Velmocommons::StrConv_Base64Decode(ReplyValue(reply, "image")));
    return true;
}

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

void ApplyServerImagesToTemplates(Clientsettings::TMySettings& settings,
                                  const std::vector<TRemoteDesignerImage>& images,
                                  const std::filesystem::path& folder)
{
    TDocumentTemplate* const layouts[] = {
        &settings.InvoiceTemplate(),          &settings.ReminderTemplate(),
        &settings.DemandTemplate(),           &settings.InterestNoteTemplate(),
        &settings.AccountingNoteTemplate(),   &settings.GoodsDispatchedNoteTemplate(),
        &settings.GoodsReceivedNoteTemplate()};
    for (std::size_t i = 0; i < std::size(layouts); ++i) {
        ApplyServerImagesToTemplate(*layouts[i], int(i) + 1, images, folder);
    }
}

void SyncImageFiles(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
                    bool global, const std::filesystem::path& base)
{
    const std::optional<Clientcommons::TSessionUser> user = connection.User();
    const std::optional<std::filesystem::path> folder =
        DesignerImageFolder(base, global, user ? user->Login : std::string());
    if (!folder) {
        return;
    }
    const std::vector<TRemoteDesignerImage> images =
        ParseDesignerImageList(connection.Execute(ExtendedAction(
            global ? Protocol::TExtendedAction::ListSharedDesignerImages : Protocol::TExtendedAction::ListDesignerImages)));
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    if (error || !std::filesystem::is_directory(*folder)) {
        return;
    }
    // Listed first: the loop below removes and writes files of the folder.
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
        if (Lower(entry.path().extension().string()) == ".img") {
            copies.push_back(entry.path());
        }
    }
    std::vector<std::string> listed;
    for (const std::filesystem::path& copy : copies) {
        const std::string name = copy.filename().string();
        listed.push_back(Lower(name));
        const auto found = std::find_if(images.begin(), images.end(), [&](const TRemoteDesignerImage& image) {
            return Lower(image.FileName + ".img") == Lower(name);
        });
        std::filesystem::path digest = copy;
        digest.replace_extension(".md5");
        if (found == images.end()) {
            std::filesystem::remove(copy, error);
            std::filesystem::remove(digest, error);
            continue;
        }
        if (name != found->FileName + ".img") {
            // Names are compared without case, as the server does; the copy takes the server's.
            std::filesystem::rename(copy, *folder / (found->FileName + ".img"), error);
            std::filesystem::rename(digest, *folder / (found->FileName + ".md5"), error);
            digest = *folder / (found->FileName + ".md5");
        }
        if (Lower(Trimmed(found->Md5)) != Lower(Trimmed(ReadText(digest)))) {
            DownloadImageFile(connection, found->FileName, *folder, global);
        }
    }
    for (const TRemoteDesignerImage& image : images) {
        if (std::find(listed.begin(), listed.end(), Lower(image.FileName + ".img")) == listed.end()) {
            DownloadImageFile(connection, image.FileName, *folder, global);
        }
    }
    ApplyServerImagesToTemplates(settings, images, *folder);
}

} // namespace Docoutput

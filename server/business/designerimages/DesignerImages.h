#pragma once

namespace Gxserver {

class TGxRequest;

// The pictures of the document layout designer (tb_designerimages), each owned by a user (own
// images: parent type 1, the user's id) or by the company (shared: parent type 5, the settings
// record) and bound to a position of the designer ("designertype", "designerimagetype", both not
// 0). scope 1 is the shared form, which only administrators may use (else error 9); scope 0 works
// on the user's own images, or for load and list on the user's effective scope (own when bit 0x40
// of the user's custom settings scope is set, else shared). Images travel as Base64; the server
// names each by 16 random letters and digits, unique without regard to case, and keeps the MD5.
// Save, list and delete run in one write transaction; nothing is committed after an error reply.

// Extended actions 45 and 46: stores "image" at the position, replacing the image there (its row
// and file name stay); replies "filename=" and "md5=".
void SaveDesignerImage(TGxRequest& request, int scope);
// Extended actions 47 and 48: the image of "filename" (letter case ignored); replies "image=" and
// "md5=", both empty when the scope has no such image.
void LoadDesignerImage(TGxRequest& request, int scope);
// Extended actions 49 and 50: one line "filename;md5;designer type;image type" an image, "OK" for
// none.
void ListDesignerImages(TGxRequest& request, int scope);
// Extended actions 51 and 52: deletes the image at the position; "OK" also when there is none.
void DeleteDesignerImage(TGxRequest& request, int scope);

} // namespace Gxserver

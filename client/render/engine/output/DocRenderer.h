#pragma once

// The rendering library's calls, served by the markup renderer linked into the program.
//
// A renderer object is made with DocRend_CreateObject and used in this order: LoadXML, BuildTree,
// GetDocTitle, Paginate, Render or RenderRange (per previewed page), FreeObject. Devices are Qt
// paint devices: `hDevice` the printer (or null), `hCanvas` what is drawn on. Objects live in a
// process-wide registry guarded by a mutex; each object is used by one thread at a time (the GUI
// thread, as fonts need it). Calls with an unknown index give false (or 0).

#include <cstdint>
#include <string>

class QPaintDevice;

namespace Renderengine {

// Exchanged with the page break callback before each page after the first.
struct PAGEBREAKPARAMS
{
    QPaintDevice* hCanvas = nullptr;  // set by the callback: the next page's device
    bool bSavePagesToFiles = false;
    unsigned bPageFileFormat = 2;
    const char* lpPageSaveDir = nullptr;
    unsigned uRendObj = 0;
};

// Returns false to stop drawing. Returning the same paged device (a printer, a PDF writer) goes on
// with a new sheet of it.
using PAGEBREAKPROC = bool (*)(PAGEBREAKPARAMS& params);

struct DOCRENDER
{
    const char* lpXMLBuffer = nullptr;  // the markup, UTF-8
    std::uint32_t nXMLBufferSize = 0;   // bytes
    QPaintDevice* hDevice = nullptr;    // printer, or null
    QPaintDevice* hCanvas = nullptr;    // drawn on
    unsigned uResolution = 0;           // dpi; 0 takes the canvas's own
    unsigned uPhysicalWidth = 0;        // dots
    unsigned uPhysicalHeight = 0;       // dots
    bool bCountPages = false;
    unsigned uFirstPage = 0;  // from 1; 0 and 0 mean all pages
    unsigned uLastPage = 0;
    PAGEBREAKPROC lpPageBreakProc = nullptr;
    bool bSavePagesToFiles = false;
    const char* lpPageSaveDir = nullptr;  // UTF-8 folder
    std::uint8_t bPageFileFormat = 2;     // 2: PNG
};

// Nothing to load: the renderer is part of the program. Kept so that start-up reads as before.
void InitDocRenderer(const std::string& path);

int DocRend_CreateObject();
void DocRend_FreeObject(int index);

// False when the markup is unusable (it holds no document).
bool DocRend_LoadXML(int index, DOCRENDER& record);
bool DocRend_BuildTree(int index, DOCRENDER& record);
// Lays the document out for the sheet of hDevice when set, else of the record's size and
// resolution (used when the page asks for autodimensions).
bool DocRend_Paginate(int index, DOCRENDER& record);
bool DocRend_Render(int index, DOCRENDER& record);
bool DocRend_RenderRange(int index, DOCRENDER& record);

// The title into `buffer` of `size` UTF-16 units, cut to fit and NUL-terminated; gives the units
// written.
unsigned DocRend_GetDocTitle(int index, char16_t* buffer, unsigned size);
unsigned DocRend_GetPageCount(int index);
unsigned DocRend_GetSavedPagesFileCount(int index);
// The path of saved page `number` (from 0) as UTF-8; false when there is no such page or the path
// does not fit the buffer.
bool DocRend_GetSavedPagesFiles(int index, unsigned number, char* buffer, unsigned size);

}  // namespace Renderengine

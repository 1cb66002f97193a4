#include "client/render/printing/DocumentOutput.h"

namespace Docoutput {

TJobResult PreviewMadeDocument(const TMarkupMaker& make, bool precisePreview)
{
    std::vector<std::string> markup = make();
    const TPreviewResult preview = PreviewDocument(markup, true, nullptr, precisePreview);
    if (!preview.Job.Done() || preview.ModalResult != TPrintPreviewWnd::ResultPrint) {
        return preview.Job;
    }
    return PrintMadeDocument(make);
}

TJobResult PrintMadeDocument(const TMarkupMaker& make)
{
    return PrintDocument(make(), true);
}

TJobResult SaveMadeDocumentToPDF(const TMarkupMaker& make, const QString& fileName, TPDFParams& params)
{
    return SaveDocumentToPDF(make(), fileName, params, true);
}

} // namespace Docoutput

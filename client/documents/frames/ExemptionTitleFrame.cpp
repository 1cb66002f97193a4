/*
 * Passes a fixed table of three values and text keys to the alias frame.
 */
#include "client/documents/frames/ExemptionTitleFrame.h"

namespace Clientdocuments {

namespace {

// The base keeps a span of this table, so it needs static storage.
constexpr TAliasChoice ExemptionTitles[] = {
    {1, "EXEMPTIONTITLE_PTU"},
    {2, "EXEMPTIONTITLE_WE"},
    {3, "EXEMPTIONTITLE_OTHER"},
};

} // namespace

TExemptionTitleFrame::TExemptionTitleFrame(QWidget* parent) : TAliasChoiceFrame(ExemptionTitles, parent)
{
    setObjectName(QStringLiteral("ExemptionTitleFrame"));
}

} // namespace Clientdocuments

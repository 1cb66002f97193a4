#pragma once

#include "shared/printouts/templates/DocumentTemplate.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"

namespace Companysettings {

// The invoice layout's stored form, older than the template sections of the other kinds: block
// switches, images and font in DEFAULT_INVOICE, the grid and alignments in INVOICE_MATRIX, colours
// in COLORS and spacing in SPACING.
class TInvoiceLayoutIni
{
public:
    static void Write(const Docoutput::TDocumentTemplate& layout, Velmocommons::TDBSafeMemIniFile& ini);
    // Only when INVOICE_MATRIX exists: rebuilds the blocks from the grid, verifies them (a layout
    // that breaks the kind's rules returns to its default), then reads alignments, texts, switches,
    // images, colours, font and spacing. A footer naming a former web site gets the default text.
    static void Load(Docoutput::TDocumentTemplate& layout, const Velmocommons::TDBSafeMemIniFile& ini,
                     std::string_view defaultFooter);

    static constexpr std::string_view MatrixSection = "INVOICE_MATRIX";
};

} // namespace Companysettings

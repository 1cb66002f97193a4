/*
 * Supplies the base class's Fill with the document languages and the rule that makes each one's
 * label.
 */
#include "client/framework/languages/DocLanguageFrame.h"

#include "client/framework/forms/QtText.h"

namespace Velmocommons {

void TDocLanguageFrame::Load()
{
    Fill(DocLanguages(), [](const TLanguageRecord& record) {
        QString text = ToQString(record.Name());
        // Without this test a record with no code would read "Name ()".
        if (!record.ISOCode().empty()) {
            text += QStringLiteral(" (") + ToQString(record.ISOCode()) + QLatin1Char(')');
        }
        return text;
    });
}

} // namespace Velmocommons

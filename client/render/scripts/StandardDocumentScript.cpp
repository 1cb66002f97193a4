#include "client/render/scripts/StandardDocumentScript.h"

namespace Docoutput {

void TStandardDocumentScript::Make(std::vector<std::string>& output)
{
    output.clear();
    FOutput = &output;
    SetMetrics();
    GenerateHeader();
    GenerateBody();
    GenerateFooter();
}

} // namespace Docoutput

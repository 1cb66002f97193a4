#pragma once

// The layout designers' example printouts, one per layout kind, registered for the documents
// settings page at start-up. GUI thread only.
namespace Velmocommons {

void RegisterDesignerExamples();

} // namespace Velmocommons

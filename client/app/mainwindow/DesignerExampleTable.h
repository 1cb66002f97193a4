#pragma once

// The layout designers' example printouts, one per layout kind that has a sample document,
// registered for the documents settings page at start-up. GUI thread only.
namespace Velmocommons {

void RegisterDesignerExamples();

} // namespace Velmocommons

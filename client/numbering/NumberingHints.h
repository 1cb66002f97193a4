#pragma once

#include <functional>

class QWidget;

// The numbering hints the windows offer: the automatic-numbering hint from a document's number
// field, the number-templates hint from the data server page when automatic numbering is chosen.
// The application sets at start-up how a hint is shown over its caller and its answer stored with
// the user's settings; before that, and after it is unset, nothing is offered. GUI thread only.
namespace Clientnumbering {

enum class TNumberingHint { Autonumbering, SerialNoTemplates };

using TNumberingHintOffer = std::function<void(TNumberingHint hint, QWidget& caller)>;

void SetNumberingHintOffer(TNumberingHintOffer offer);
void OfferNumberingHint(TNumberingHint hint, QWidget& caller);

} // namespace Clientnumbering

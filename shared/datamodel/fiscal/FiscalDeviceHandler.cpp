/*
 * Anchors the abstract handler's vtable through its one out-of-line virtual function.
 */
#include "shared/datamodel/fiscal/FiscalDeviceHandler.h"

namespace Gxdataspace {

TFiscalDeviceHandler::~TFiscalDeviceHandler() = default;

} // namespace Gxdataspace

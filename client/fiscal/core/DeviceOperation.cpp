/*
 * Runs a callback between connecting and disconnecting a fiscal device, stopping at the first step
 * that fails and returning which one it was.
 */
#include "client/fiscal/core/DeviceOperation.h"

namespace Clientfiscal {

namespace {

class TConnection
{
public:
    explicit TConnection(TFiscalHandler& handler) : FHandler(handler) {}
    TConnection(const TConnection&) = delete;
    TConnection& operator=(const TConnection&) = delete;
    ~TConnection()
    {
        // Returns made before Connect succeeded also pass here, so the state is asked for and not
        // assumed.
        if (FHandler.GetConnected())
            FHandler.Disconnect();
    }

private:
    TFiscalHandler& FHandler;
};

} // namespace

TDeviceOperation RunOnConnectedDevice(TFiscalHandler& handler, const std::function<bool()>& operation)
{
    const TConnection connection(handler);
    if (!handler.Initialize())
        return TDeviceOperation::CannotInitialize;
    if (!handler.Connect())
        return TDeviceOperation::CannotConnect;
    return operation() ? TDeviceOperation::Succeeded : TDeviceOperation::Failed;
}

} // namespace Clientfiscal

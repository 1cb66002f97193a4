/*
 * Reports a finished operation in at most two message boxes, its own outcome first and then,
 * independently of that, a problem with the service.
 */
#include "manager/windows/OperationResultBox.h"

#include "client/framework/forms/MessageBoxes.h"
#include "manager/DatabaseOperations.h"

namespace Kvmanager {

void ShowOperationResult(const TOperationResult& result)
{
    if (result.Succeeded || result.Notice) {
        Velmocommons::NotifyMsg(result.Message);
    } else if (!result.Message.empty()) {
        // A failure without a message opens no box here.
        Velmocommons::ErrorMsg(result.Message);
    }
    if (!result.ServiceProblem.empty()) {
        Velmocommons::ErrorMsg(result.ServiceProblem);
    }
}

} // namespace Kvmanager

#include "client/listcontrols/smartlist/SmartListEditDialog.h"

#include "shell/HubEntries.h"
#include "shell/KESCenter.h"

void addToolsModules(TfrmKESCenter& hub) { Q_UNUSED(hub); }

#include "shell/HubEntries.h"
#include "shell/KESCenter.h"

void addSettingsModules(TfrmKESCenter& hub) { Q_UNUSED(hub); }

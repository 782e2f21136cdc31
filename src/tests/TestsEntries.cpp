/*
 * Adds no test modules to the hub; the hub argument is ignored.
 */
#include "shell/HubEntries.h"
#include "shell/KESCenter.h"

void addTestsModules(TfrmKESCenter& hub) { Q_UNUSED(hub); }

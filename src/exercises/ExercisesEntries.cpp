#include "shell/HubEntries.h"
#include "shell/KESCenter.h"

void addExercisesModules(TfrmKESCenter& hub) { Q_UNUSED(hub); }

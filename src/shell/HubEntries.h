#pragma once

class TfrmKESCenter;

// Each subsystem tells the hub what its module buttons open
// (TfrmKESCenter::setOpener), in a file of its own.
void addSettingsModules(TfrmKESCenter& hub);  // shell/SettingsEntries.cpp
void addTestsModules(TfrmKESCenter& hub);     // practice/TestsEntries.cpp
void addExercisesModules(TfrmKESCenter& hub); // exercises/ExercisesEntries.cpp
void addToolsModules(TfrmKESCenter& hub);     // tools/ToolsEntries.cpp
void addGamesModules(TfrmKESCenter& hub);     // games/GamesEntries.cpp
void addMaterialsModules(TfrmKESCenter& hub); // materials/MaterialsEntries.cpp

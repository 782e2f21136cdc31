#pragma once

#include "App.h"

#include <memory>

class Dialogs;
class InstanceGuard;
class Tfrm_user_Login;
class TfrmKESCenter;

// The start of the program, shared by main() and the start-up benchmark.
namespace Program {

// The named lock: false (after the "already running" box) when another
// instance holds it.
bool ensureSingleInstance(InstanceGuard& guard, Dialogs& dialogs);

// The real back ends of the platform services.
Services realServices(const Paths& paths);

struct Running {
    std::unique_ptr<App> app;
    std::unique_ptr<Tfrm_user_Login> login;
    std::unique_ptr<TfrmKESCenter> hub;
    Running();
    Running(Running&&) noexcept;
    ~Running();
};

// Creates the windows in their order: the login window (shown at once), then
// the hub, hidden, which loads the session state, then the data module.
Running start(Paths paths, Services services);

// Fonts and application-wide settings, before the first window.
void prepareApplication();

} // namespace Program

/*
 * Declares TestApp, which gives tests typed raw pointers to every fake the App owns, plus app()
 * and operator-> to reach the App itself.
 */
#pragma once

#include "Fakes.h"
#include "TestFolder.h"
#include "platform/Random.h"
#include "shell/App.h"

#include <memory>

// An App with fakes in its own temporary program folder.
class TestApp : public TestFolder {
public:
    explicit TestApp(quint64 seed = 20261213);
    ~TestApp();

    App& app() { return *m_app; }
    App* operator->() { return m_app.get(); }

    FakeRegistry* registry = nullptr;
    FakeSound* sound = nullptr;
    FakeMusicDevice* music = nullptr;
    FakeShell* shell = nullptr;
    FakeDialogs* dialogs = nullptr;
    FakeHelpViewer* help = nullptr;
    FixedClock* clock = nullptr;
    FakeReportViewer* reports = nullptr;

private:
    std::unique_ptr<App> m_app;
};

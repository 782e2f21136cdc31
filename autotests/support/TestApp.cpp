/*
 * Builds an App whose services are all fakes, rooted in the temporary folder from TestFolder.
 */
#include "TestApp.h"

TestApp::TestApp(quint64 seed) {
    Services s;
    auto reg = std::make_unique<FakeRegistry>();
    auto snd = std::make_unique<FakeSound>();
    auto mus = std::make_unique<FakeMusicDevice>();
    auto sh = std::make_unique<FakeShell>();
    auto dlg = std::make_unique<FakeDialogs>();
    auto hlp = std::make_unique<FakeHelpViewer>();
    auto clk = std::make_unique<FixedClock>();
    // Each raw pointer is taken before its unique_ptr moves into Services, because the unique_ptr
    // is empty after the move. The pointers stay valid only while m_app owns the fakes.
    registry = reg.get();
    sound = snd.get();
    music = mus.get();
    shell = sh.get();
    dialogs = dlg.get();
    help = hlp.get();
    clock = clk.get();
    s.registry = std::move(reg);
    s.sound = std::move(snd);
    s.music = std::move(mus);
    s.shell = std::move(sh);
    s.dialogs = std::move(dlg);
    s.help = std::move(hlp);
    s.clock = std::move(clk);
    s.random = std::make_unique<SeededRandom>(seed);
    auto rep = std::make_unique<FakeReportViewer>();
    reports = rep.get();
    s.reports = std::move(rep);
    // The executable path lies in the temporary program folder.
    s.executable = programDir() + QStringLiteral("/Quorvel");
    m_app = std::make_unique<App>(Paths(programDir(), dataDir()), std::move(s));
}

TestApp::~TestApp() = default;

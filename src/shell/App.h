#pragma once

#include "CurriculumTree.h"
#include "Database.h"
#include "Session.h"
#include "UserDatabase.h"
#include "exercises/PaperState.h"
#include "platform/Paths.h"
#include "practice/TestState.h"

#include <QString>
#include <memory>

class Clock;
class Cursors;
class Dialogs;
class HelpViewer;
class MusicDevice;
class PictureLibrary;
class Random;
class Registry;
class ReportViewer;
class SdlAudio;
class Shell;
class Sound;
class TDMMath;

class Tfrm_user_Login;
class TfrmKESCenter;

// The operating-system facilities the program uses. main() fills it with the
// real back ends; tests fill it with fakes.
struct Services {
    std::unique_ptr<SdlAudio> audio; // owns the device behind sound and music, when real
    std::unique_ptr<Registry> registry;
    std::unique_ptr<Sound> sound;
    std::unique_ptr<MusicDevice> music;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<Dialogs> dialogs;
    std::unique_ptr<HelpViewer> help;
    std::unique_ptr<Random> random;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Cursors> cursors;
    std::unique_ptr<PictureLibrary> pictures;
    std::unique_ptr<ReportViewer> reports; // the print preview; Program sets the real one
    QString executable;                    // full path of the running program (start-with-login entry)

    Services();
    Services(Services&&) noexcept;
    Services& operator=(Services&&) noexcept;
    ~Services();
};

// The long-lived windows, for the few places where one window shows another.
struct Forms {
    Tfrm_user_Login* frm_user_Login = nullptr;
    TfrmKESCenter* frmKESCenter = nullptr;
};

// The one object that holds the program-wide state and the services.
class App {
public:
    App(Paths paths, Services services);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    const Paths& paths() const { return m_paths; }
    Registry& registry() { return *m_services.registry; }
    Sound& sound() { return *m_services.sound; }
    MusicDevice& music() { return *m_services.music; }
    Shell& shell() { return *m_services.shell; }
    Dialogs& dialogs() { return *m_services.dialogs; }
    HelpViewer& help() { return *m_services.help; }
    Random& random() { return *m_services.random; }
    Clock& clock() { return *m_services.clock; }
    Cursors& cursors() { return *m_services.cursors; }
    PictureLibrary& pictures() { return *m_services.pictures; }
    ReportViewer& reports() { return *m_services.reports; }
    // The real print preview needs the windows of the program; it is installed
    // once they exist (tests install a recorder instead).
    void setReports(std::unique_ptr<ReportViewer> viewer);
    const QString& executable() const { return m_services.executable; }

    // Program folder + relative path, as the windows write it.
    QString path(const QString& relative) const { return m_paths.resolve(relative); }
    void playSound(const QString& relative); // a WAV of the data folder; missing is silence

    Session session;
    TestState test;
    PaperState paper;
    UserDatabase user;
    std::unique_ptr<TDMMath> DMMath; // created after the hub
    CurriculumTree curriculum;
    Forms forms;

    void createDataModule();

private:
    Paths m_paths;
    Services m_services;
};

/*
 * Builds the program-wide App from Paths and Services, supplying defaults for four services the
 * caller left empty: cursors, pictures, random and clock. The other accessors dereference their
 * pointers unchecked, so those services must be set before use. Services' destructor fixes the
 * teardown order of the audio-related members.
 */
#include "App.h"

#include "UDMMath.h"
#include "controls/ReportDocument.h"
#include "platform/Clock.h"
#include "platform/Cursors.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "platform/PictureLibrary.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/Sound.h"

Services::Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;
Services::~Services() {
    // Reports go first. The members not reset here are destroyed after the body, in reverse
    // declaration order.
    reports.reset();
    // Music and sound use the audio device; they go before it.
    music.reset();
    sound.reset();
    audio.reset();
}

App::App(Paths paths, Services services) : m_paths(std::move(paths)), m_services(std::move(services)) {
    if (!m_services.cursors)
        m_services.cursors = std::make_unique<Cursors>();
    if (!m_services.pictures)
        m_services.pictures = std::make_unique<PictureLibrary>();
    if (!m_services.random)
        m_services.random = std::make_unique<SeededRandom>();
    if (!m_services.clock)
        m_services.clock = std::make_unique<SystemClock>();
}

App::~App() = default;

void App::setReports(std::unique_ptr<ReportViewer> viewer) {
    m_services.reports = std::move(viewer);
}

void App::createDataModule() {
    // Replaces any existing data module.
    DMMath = std::make_unique<TDMMath>(m_paths);
}

void App::playSound(const QString& relative) {
    // The relative path is resolved against the program folder before being played.
    sound().playFile(path(relative));
}

/*
 * Shows help pages from one folder in a single window built on first use, holding a text browser
 * under back, contents and close buttons. showPage finds the page name case-insensitively through
 * Paths::findEntry. show() then builds the window if needed and points the browser at the file, so
 * later pages reuse the same window and history.
 */
#include "HelpViewer.h"

#include "Paths.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

BrowserHelpViewer::BrowserHelpViewer(QString pageFolder) : m_folder(std::move(pageFolder)) {}

BrowserHelpViewer::~BrowserHelpViewer() {
    // The QPointer is null if the window was already destroyed, and deleting null does nothing.
    delete m_window.data();
}

bool BrowserHelpViewer::showPage(const QString& page) {
    const QString file = Paths::findEntry(m_folder, page);
    if (file.isEmpty())
        return false;
    return show(file);
}

bool BrowserHelpViewer::showIndex() {
    return showPage(QStringLiteral("index.htm"));
}

bool BrowserHelpViewer::show(const QString& file) {
    // A destroyed window also nulls m_window, so a fresh window and browser are built here.
    if (!m_window) {
        auto* w = new QWidget(nullptr, Qt::Window);
        w->setWindowTitle(QStringLiteral("Quorvel 帮助"));
        w->resize(820, 640);
        auto* layout = new QVBoxLayout(w);
        auto* bar = new QHBoxLayout;
        auto* back = new QPushButton(QStringLiteral("后退"), w);
        auto* home = new QPushButton(QStringLiteral("目录"), w);
        auto* close = new QPushButton(QStringLiteral("关闭"), w);
        bar->addWidget(back);
        bar->addWidget(home);
        bar->addStretch();
        bar->addWidget(close);
        layout->addLayout(bar);
        m_browser = new QTextBrowser(w);
        m_browser->setOpenExternalLinks(true);
        // Lets relative links and images inside the pages resolve against the help folder.
        m_browser->setSearchPaths({m_folder});
        QFont f(QStringLiteral("宋体"));
        f.setPixelSize(16);
        m_browser->setFont(f);
        layout->addWidget(m_browser);
        QObject::connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
        QObject::connect(home, &QPushButton::clicked, w, [this] { showIndex(); });
        // Without delete-on-close, close only hides the window, so the next page shows it again
        // with its history intact.
        QObject::connect(close, &QPushButton::clicked, w, &QWidget::close);
        m_window = w;
        // The window is centred on the primary screen only when it is created; later shows keep
        // wherever the user moved it.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            w->move(screen->availableGeometry().center() - QPoint(w->width() / 2, w->height() / 2));
    }
    m_browser->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return true;
}

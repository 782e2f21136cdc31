/*
 * Keeps the picture file names of one folder and picks them at random for a picture show. list()
 * scans the folder, pick() chooses the current picture, upcoming() draws the next one early, and
 * rememberCurrentAsLast records what was shown so later picks avoid repeating it. The transition
 * style depends on the size of the file that is going out.
 */
#include "Album.h"

#include "PictureLog.h"
#include "TransitionStyles.h"
#include "platform/Random.h"

#include <QDir>
#include <QFileInfo>

Q_LOGGING_CATEGORY(lcPicture, "quorvel.picture")

Album::Album(Random& random, QStringList suffixes) : m_random(random), m_suffixes(std::move(suffixes)) {}

bool Album::isPicture(const QString& fileName) const {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // The suffix is lower-cased before the lookup, so m_suffixes must hold lower-case suffixes; a
    // name without a suffix never matches.
    return !suffix.isEmpty() && m_suffixes.contains(suffix);
}

Album::Listing Album::list(const QString& folder) {
    const QFileInfo info(folder);
    // A failed listing, or one with no pictures, keeps the names and folder from before.
    if (folder.isEmpty() || !info.isDir() || !info.isReadable()) {
        qCWarning(lcPicture) << "cannot list the picture folder" << folder;
        return Listing::Failed;
    }
    QStringList found;
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& f : files)
        if (isPicture(f))
            found << f;
    if (found.isEmpty())
        return Listing::NoPictures;
    m_names = found;
    m_folder = folder;
    m_upcoming.clear();
    return Listing::Found;
}

void Album::clearList() {
    m_names.clear();
    m_upcoming.clear();
}

QString Album::draw(const QString& avoid) {
    if (m_names.isEmpty())
        return {};
    QString name = m_names[int(m_random.below(m_names.size()))];
    // With two or more names it draws again until the name differs from avoid; a single name is
    // returned even when it equals avoid.
    while (m_names.size() >= 2 && name == avoid)
        name = m_names[int(m_random.below(m_names.size()))];
    return name;
}

QString Album::pick() {
    m_current.clear();
    if (m_names.isEmpty())
        return {};
    const bool upcomingFits =
        !m_upcoming.isEmpty() && m_names.contains(m_upcoming) && (m_names.size() < 2 || m_upcoming != m_last);
    m_current = upcomingFits ? m_upcoming : draw(m_last);
    m_upcoming.clear();
    return m_current;
}

QString Album::upcoming() {
    if (m_upcoming.isEmpty())
        m_upcoming = draw(m_current);
    return m_upcoming;
}

void Album::rememberCurrentAsLast() {
    m_last = m_current;
}

int Album::styleForSize(qint64 size, Random& random) {
    // Files above PlainChangeAbove get style 0; a missing current file gives size -1 and so a
    // random style.
    if (size > PlainChangeAbove)
        return 0;
    return int(random.between(0, Transition::StyleCount));
}

int Album::styleForOutgoing() {
    const QFileInfo f(filePath(m_current));
    return styleForSize(!m_current.isEmpty() && f.isFile() ? f.size() : -1, m_random);
}

QString Album::join(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    // An existing trailing separator is kept: "pics/" gives "pics/a.jpg", and "pics" gives the
    // same.
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

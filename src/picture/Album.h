#pragma once

#include <QString>
#include <QStringList>

class Random;

// The album's pictures: which files of the folder are shown, which one comes
// next, and which transition takes a picture away.
class Album {
public:
    // `suffixes`: the lower-case file extensions of the picture types that can be read.
    Album(Random& random, QStringList suffixes);

    enum class Listing { Found, NoPictures, Failed };
    // Lists the pictures of `folder` (not of its sub-folders), by name. When some
    // are found they replace the list and `folder` becomes the picture folder;
    // otherwise list and folder stay as they were. A folder that does not exist
    // or cannot be read fails.
    Listing list(const QString& folder);
    void clearList(); // a new, empty list; the folder stays

    // Clears the current name; with pictures, takes one at random that is not the
    // last name (when there are two or more) and makes it current.
    QString pick();
    // The picture the next pick brings in, drawn ahead so that it can be read
    // while the current one shows (the draw follows the same rule, as the current
    // name becomes the last one before that pick). Empty with an empty list.
    QString upcoming();
    void rememberCurrentAsLast();

    // The transition style that takes the current picture away: a random one of
    // 0 … StyleCount, or 0 (a plain change) for a file above PlainChangeAbove bytes.
    int styleForOutgoing();
    static constexpr qint64 PlainChangeAbove = 1772864;
    static int styleForSize(qint64 size, Random& random); // size < 0: unknown

    QString filePath(const QString& name) const { return join(m_folder, name); }
    // One separator between folder and name, whether or not the folder ends with one.
    static QString join(const QString& folder, const QString& name);
    bool isPicture(const QString& fileName) const;

    const QStringList& names() const { return m_names; }
    const QString& folder() const { return m_folder; }
    const QString& current() const { return m_current; }
    const QString& last() const { return m_last; }

private:
    QString draw(const QString& avoid);

    Random& m_random;
    QStringList m_suffixes;
    QStringList m_names;
    QString m_folder;
    QString m_current;
    QString m_last;
    QString m_upcoming;
};

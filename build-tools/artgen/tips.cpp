// The pictures of the knowledge tips: DATA/zstz/<name>.jpg for every article of
// the eight collections that names one, read from the compiled zstz.mth so that
// the names are exactly those the reading window will look for.
//
//   artgen --zstz <zstz.mth> [--sheet <contact sheet .png>] <DATA folder> tips

#include "Skin.h"
#include "TipArt.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <cstdio>

namespace {

// One table to read, and which of its two columns holds an article's picture name.
struct Collection {
    const char* table;
    bool byColumn; // the picture is named by 所用图形, else by 题目
};
// This order sets the order of the name list, and so of the written pictures and the contact
// sheet. A name used in two tables is kept only where it first appears.
const Collection kCollections[] = {{"sxmj", false}, {"sxmt", false},  {"sxqt", false},  {"swrz", false},
                                   {"txtd", false}, {"shzdsx", true}, {"MathGS", true}, {"awwsm", true}};

// A file name that stays inside the folder and works on every file system.
bool plainName(const QString& name) {
    // Refuses forward and back slashes, the characters Windows forbids in names, and control
    // characters, so a name cannot leave the folder or fail on one file system. For example, "a/b"
    // and "x?" are both refused.
    static const QRegularExpression bad(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    // The leading-dot test turns away ".", ".." and hidden files. The trimmed test refuses names
    // such as " x", whose edge spaces some file systems drop.
    return !name.isEmpty() && !name.contains(bad) && !name.startsWith(QLatin1Char('.')) &&
           name.trimmed() == name;
}

// Every picture name the articles use, in collection order, each once.
bool pictureNames(const QString& dbFile, QStringList& names) {
    // A fresh connection name keeps this from clashing with any other connection open in the
    // process, Qt's default one included.
    const QString connection = QUuid::createUuid().toString();
    bool ok = true;
    {
        // The database and its queries live in this inner block so they are destroyed before
        // removeDatabase runs. Qt warns when a connection still in use is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(dbFile);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // A missing path is turned away before open. On failure ok stays false, the loop below
        // stops at once, and the connection is still removed at the end.
        if (!QFileInfo::exists(dbFile) || !db.open()) {
            fprintf(stderr, "artgen: cannot open %s\n", qPrintable(dbFile));
            ok = false;
        }
        for (const Collection& c : kCollections) {
            if (!ok)
                break;
            // Ordering by rowid reads the articles in stored order, so the names come out in a
            // stable order from run to run.
            QSqlQuery q(db);
            // Table names come from the fixed list above.
            if (!q.exec(QStringLiteral("select 题目, 所用图形 from %1 order by rowid")
                            .arg(QString::fromLatin1(c.table)))) {
                fprintf(stderr, "artgen: %s: %s\n", c.table, qPrintable(q.lastError().text()));
                ok = false;
                break;
            }
            while (q.next()) {
                const QString name = (c.byColumn ? q.value(1) : q.value(0)).toString();
                // An empty name means the article has no picture, and it is skipped silently.
                if (name.isEmpty())
                    continue;
                // A bad name makes the run fail, but reading goes on so that one pass reports
                // every bad name. A bad name is never added to the list.
                if (!plainName(name)) {
                    fprintf(stderr, "artgen: %s: picture name \"%s\" is not a plain file name\n", c.table,
                            qPrintable(name));
                    ok = false;
                } else if (!names.contains(name)) {
                    // The contains check keeps first-seen order and collapses a name shared by
                    // several articles into one file.
                    names << name;
                }
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// All pictures side by side at half size with their names, for looking them over.
QImage contactSheet(const QStringList& names, const QList<QImage>& images, int first, int count,
                    qreal scale) {
    // Ten columns for the reduced overview, four for the full-size pages.
    const int cols = scale < 1 ? 10 : 4;
    // n clamps count to the images left after first, so a last page may hold fewer. For example,
    // 40 images with first 32 give n 8.
    const int n = qMin(count, int(images.size()) - first);
    const int tw = qRound(Tip::kWidth * scale), th = qRound(Tip::kHeight * scale);
    // Each cell adds an 8-pixel gap, plus 22 pixels under the picture for its name, which goes in
    // an 18-pixel strip 2 pixels below.
    const int cw = tw + 8, ch = th + 22;
    // Ceiling division: 23 pictures in 10 columns give 3 rows.
    const int rows = (n + cols - 1) / cols;
    QImage sheet(cols * cw + 8, rows * ch + 8, QImage::Format_RGB32);
    sheet.fill(QColor(70, 80, 100));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setFont(Tip::font(12, false, false));
    p.setPen(Qt::white);
    for (int i = 0; i < n; ++i) {
        // Cells fill row by row from an 8-pixel margin. Index 13 with 10 columns lands in row 1,
        // column 3.
        const QRect cell(8 + (i % cols) * cw, 8 + (i / cols) * ch, tw, th);
        p.drawImage(cell, images[first + i]);
        p.drawText(QRect(cell.left(), cell.bottom() + 2, tw, 18), Qt::AlignCenter, names[first + i]);
    }
    return sheet;
}

bool paintTips(const QString& dataDir) {
    const QString dbFile = artOptions().value(QStringLiteral("zstz"));
    if (dbFile.isEmpty()) {
        fprintf(stderr, "artgen: tips needs --zstz <zstz.mth>\n");
        return false;
    }
    // This is checked before anything is written, so a drawing registered twice stops the run with
    // no files changed.
    if (!Tip::duplicates().isEmpty()) {
        fprintf(stderr, "artgen: tip pictures drawn twice: %s\n", qPrintable(Tip::duplicates().join(u' ')));
        return false;
    }
    QStringList names;
    if (!pictureNames(dbFile, names))
        return false;
    const QString folder = dataDir + QStringLiteral("/zstz");
    QDir().mkpath(folder);
    bool ok = true;
    QStringList missing, drawn;
    QList<QImage> images;
    for (const QString& name : names) {
        // A name with no drawing is recorded and skipped. Every other picture is still written
        // before the run fails.
        const auto it = Tip::table().constFind(name);
        if (it == Tip::table().constEnd()) {
            missing << name;
            continue;
        }
        const QImage img = Tip::render(it->draw);
        // images and drawn grow together, so index i of one always matches index i of the other
        // when the sheet labels its pictures.
        images << img;
        drawn << name;
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves an earlier picture in place.
        QSaveFile file(folder + QLatin1Char('/') + name + QStringLiteral(".jpg"));
        if (!file.open(QIODevice::WriteOnly) || !img.save(&file, "JPG", 92) || !file.commit()) {
            fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file.fileName()));
            ok = false;
        }
    }
    if (!missing.isEmpty()) {
        fprintf(stderr, "artgen: no drawing for %lld tip pictures: %s\n", qlonglong(missing.size()),
                qPrintable(missing.join(u' ')));
        ok = false;
    }
    QStringList unused;
    // Drawings that no article names only produce a warning and do not change the result.
    for (auto it = Tip::table().constBegin(); it != Tip::table().constEnd(); ++it)
        if (!names.contains(it.key()))
            unused << it.key();
    if (!unused.isEmpty())
        fprintf(stderr, "artgen: tip drawings no article uses: %s\n", qPrintable(unused.join(u' ')));

    const QString sheetFile = artOptions().value(QStringLiteral("sheet"));
    if (!sheetFile.isEmpty()) {
        const QList<QImage>& shown = images;
        // The overview is drawn at scale 0.5, so it uses ten columns of half-size pictures.
        if (!contactSheet(drawn, shown, 0, int(shown.size()), 0.5).save(sheetFile, "PNG")) {
            fprintf(stderr, "artgen: cannot write %s\n", qPrintable(sheetFile));
            ok = false;
        }
        // Full-size pages of sixteen beside it, to read the small print.
        const QString stem = sheetFile.left(sheetFile.lastIndexOf(QLatin1Char('.')));
        // Pages hold 16 pictures each and are numbered with two digits from 01, so 40 pictures
        // give stem-01, stem-02 and stem-03, the last with 8. If the sheet name has no dot,
        // lastIndexOf gives -1 and left(-1) returns the whole name as the stem.
        for (int first = 0, page = 1; first < shown.size(); first += 16, ++page)
            contactSheet(drawn, shown, first, 16, 1)
                .save(QStringLiteral("%1-%2.png").arg(stem).arg(page, 2, 10, QLatin1Char('0')), "PNG");
    }
    return ok;
}

// Registers paintTips under the job name "tips" used on the command line.
const ArtJobRegistration job{"tips", paintTips, true};

} // namespace

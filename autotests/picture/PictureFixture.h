/*
 * Builds a complete album program for one test: a fresh temporary program folder with a DATA
 * subfolder, fake registry, music device, dialogs and help viewer, and a seeded random source, all
 * handed to a PictureApp. Plain pointers to the fakes let a test preset them and read what the
 * program did. makeFolder fills folders with small pictures whose file size can be set.
 */
#pragma once

#include "Fakes.h"
#include "picture/PictureApp.h"
#include "platform/Random.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

// The album program with fakes and its own temporary program folder.
struct PictureFixture {
    // The fixed default seed makes the random picks the same on every run.
    explicit PictureFixture(quint64 seed = 20260611) {
        QDir(dir.path()).mkpath(QStringLiteral("DATA"));
        PictureServices s;
        auto reg = std::make_unique<FakeRegistry>();
        auto mus = std::make_unique<FakeMusicDevice>();
        auto dlg = std::make_unique<FakeDialogs>();
        auto hlp = std::make_unique<FakeHelpViewer>();
        // The raw pointers are taken before the moves below, because a moved-from unique_ptr
        // returns null from get().
        registry = reg.get();
        music = mus.get();
        dialogs = dlg.get();
        help = hlp.get();
        s.registry = std::move(reg);
        s.music = std::move(mus);
        s.dialogs = std::move(dlg);
        s.help = std::move(hlp);
        s.random = std::make_unique<SeededRandom>(seed);
        app = std::make_unique<PictureApp>(Paths(dir.path(), dataDir()), std::move(s));
    }

    QString dataDir() const { return dir.path() + QStringLiteral("/DATA"); }
    QString path(const QString& relative) const { return dir.path() + QLatin1Char('/') + relative; }

    // A folder below the program folder with small pictures of distinct colours.
    // A size pads the picture's file to exactly that many bytes.
    QString makeFolder(const QString& name, const QStringList& files, const QList<qint64>& sizes = {}) {
        const QString folder = path(name);
        QDir().mkpath(folder);
        for (int i = 0; i < files.size(); ++i) {
            const QString file = folder + QLatin1Char('/') + files[i];
            QImage img(32, 24, QImage::Format_RGB32);
            // Hue steps of 47 degrees keep neighbouring pictures apart. Picture 0 has hue 0,
            // picture 1 has hue 47, and picture 8 wraps to 376 % 360 = 16.
            img.fill(QColor::fromHsv((i * 47) % 360, 200, 220));
            const QByteArray format = QFileInfo(file).suffix().toLower().toLatin1();
            // Qt names the JPEG writer "jpeg", so the "jpg" suffix is mapped to it. An unknown or
            // empty suffix makes save fail and falls through to the plain bytes below.
            if (!img.save(file, format == "jpg" ? "jpeg" : format.constData())) {
                QFile f(file); // not a picture type the readers write: any bytes
                f.open(QIODevice::WriteOnly);
                f.write("not a picture");
            }
            if (i < sizes.size()) {
                QFile f(file);
                f.open(QIODevice::Append);
                // Padding only grows a file. A target smaller than what was written leaves the
                // file unchanged, and files past the end of sizes keep their natural size.
                const qint64 missing = sizes[i] - f.size();
                if (missing > 0)
                    f.write(QByteArray(missing, '\0'));
            }
        }
        return folder;
    }

    // Declared first, so it exists before the constructor body uses its path. Being destroyed
    // last, it outlives the app that works in it.
    QTemporaryDir dir;
    FakeRegistry* registry = nullptr;
    FakeMusicDevice* music = nullptr;
    FakeDialogs* dialogs = nullptr;
    FakeHelpViewer* help = nullptr;
    std::unique_ptr<PictureApp> app;
};

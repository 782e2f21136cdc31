#pragma once

// Stand-ins for the facilities with a screen or a sound device, for tests only.

#include "CoreFakes.h"
#include "controls/ReportDocument.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "platform/Shell.h"
#include "platform/Sound.h"

#include <QList>
#include <QMap>
#include <QQueue>
#include <QStringList>

class FakeSound : public Sound {
public:
    void playFile(const QString& path) override { played << path; }
    void playMemory(const QByteArray& wav) override { playedMemory << wav; }
    void stop() override { ++stops; }
    QStringList played;
    QList<QByteArray> playedMemory;
    int stops = 0;
    // The file name (without folder) of the last sound played from a file.
    QString lastName() const;
};

class FakeMusicDevice : public MusicDevice {
    Q_OBJECT
public:
    QString send(const QString& command, bool* ok = nullptr) override;
    QStringList commands;
    QString status = QStringLiteral("stopped"); // answer to "status … mode"
    bool succeed = true;                        // false: every command fails
    void finish(const QString& alias = QStringLiteral("mid")) { emit notified(alias); }
};

class FakeShell : public Shell {
public:
    bool openUrl(const QString& url) override {
        opened << url;
        return succeed;
    }
    bool openFile(const QString& path) override {
        opened << path;
        return succeed;
    }
    bool startDetached(const QString& program, const QStringList& args = {}) override {
        started << (QStringList{program} + args).join(QLatin1Char(' '));
        return succeed;
    }
    QString findCalculator() override { return calculator; }
    QStringList opened;
    QStringList started;
    QString calculator;
    bool succeed = true;
};

// Answers boxes from a script (in order; Ok / first button when the script is
// empty) and records every box shown.
class FakeDialogs : public Dialogs {
public:
    struct Box {
        Icon icon;
        QString caption;
        QString text;
        Buttons buttons;
    };
    Result message(QWidget* owner, Icon icon, const QString& caption, const QString& text,
                   Buttons buttons = Buttons::Ok) override;
    QString saveFile(QWidget*, const QString& title, const QString&, const QString&,
                     int* filterIndex) override;
    QString openFile(QWidget*, const QString& title, const QString&) override;
    QString chooseFolder(QWidget*, const QString& title, const QString&) override;
    std::optional<QColor> chooseColour(QWidget*, const QColor&) override;

    QQueue<Result> answers;
    QQueue<QString> files; // answers to file and folder dialogs; empty = cancelled
    int fileFilterIndex = 0;
    QQueue<QColor> colours;
    QList<Box> boxes;
    QStringList fileDialogTitles;
    const Box* last() const { return boxes.isEmpty() ? nullptr : &boxes.last(); }
    QStringList captions() const;
};

class FakeHelpViewer : public HelpViewer {
public:
    bool showPage(const QString& page) override {
        pages << page;
        return pageExists;
    }
    bool showIndex() override {
        pages << QStringLiteral("index.htm");
        return true;
    }
    QStringList pages;
    bool pageExists = true;
};

// Records what would have been shown in the print preview.
class FakeReportViewer : public ReportViewer {
public:
    void show(QWidget*, const ReportDocument& doc) override { shown << doc; }
    QList<ReportDocument> shown;
};

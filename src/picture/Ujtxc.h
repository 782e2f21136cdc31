#pragma once

#include "Album.h"
#include "PictureLoader.h"

#include <QPixmap>
#include <QPoint>
#include <QTimer>
#include <QWidget>

class PictureApp;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class SlideView;
class TImage;

// The photo album: the pictures of a folder as a slide show with transitions
// and looping music, in the window or full screen.
class Tfrmjtxc : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmjtxc(PictureApp& app, QWidget* parent = nullptr);
    ~Tfrmjtxc() override;

    static constexpr int Width = 900;
    static constexpr int Height = 675;
    static inline const QRect PictureFrame{19, 62, 737, 553};
    static inline const QString Player = QStringLiteral("MediaPlayer1"); // the music's device alias

    PictureApp& app;

    TImage* imgmain = nullptr; // background; dragging it drags the window
    QFrame* pnlmain = nullptr; // black frame of the picture area
    SlideView* slideView = nullptr;
    TImage* imgsetpath = nullptr;
    TImage* imgbgmusic = nullptr;
    TImage* imginfo = nullptr;
    TImage* imgplay = nullptr;
    TImage* imgstop = nullptr;
    TImage* imghelp = nullptr;
    TImage* imgbz = nullptr;
    TImage* imgmini = nullptr;
    TImage* imgfh = nullptr;
    TImage* imgclose = nullptr;
    TImage* imgenablemusic = nullptr; // visible while the music is on
    TImage* lblmusic = nullptr;
    TImage* imgfull = nullptr; // visible while the mouse is over lblfull
    TImage* lblfull = nullptr;
    QComboBox* cmbuser = nullptr;  // seconds per picture
    QPushButton* btnpic = nullptr; // leaves full screen
    QLineEdit* txtfoc = nullptr;   // holds the keyboard focus
    QTimer Timer1;                 // the slide-show clock

    Album album;
    PictureLoader loader;
    QString musicFile;

    void FormShow();
    void Timer1Timer();
    void imgplayClick();
    void imgstopClick();
    void cmbuserChange();
    void imgsetpathClick();
    void imgbgmusicClick();
    void lblmusicClick();
    void imginfoClick();
    void imghelpClick();
    void imgminiClick();
    void imgcloseClick();
    void lblfullClick();
    void btnpicClick();
    void slideViewDblClick();
    void MediaPlayer1Notify();

    bool musicOn() const;
    bool fullScreen() const;

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    TImage* imageButton(const QString& name, QPoint pos, const QString& hint, void (Tfrmjtxc::*click)());
    QPixmap skinPicture(const QString& name) const;
    void paintRestingLooks();
    void setRoundedRegion(QSize cornerEllipse);
    void listFolder(const QString& folder, bool atStart);
    void pickPicture();
    void advance();
    bool playMusic();
    void reportMusicFailure();
    void enterFullScreen();
    void leaveFullScreen();
    void folderError();

    QString m_requestedFolder; // the folder last asked for, listed or not
    QPoint m_dragOffset;
    bool m_shown = false;
    bool m_manualDrag = false;
};

#pragma once

#include "controls/SkinnedForm.h"

#include <QMap>
#include <QTimer>

class FlatCheckBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QRadioButton;
class QTextBrowser;
class QTextEdit;

// The knowledge tips: one reading window for eight collections of articles, a
// list of titles and the selected article as a small HTML page with its picture.
class Tfrmsxmj : public SkinnedForm {
    Q_OBJECT
public:
    explicit Tfrmsxmj(App& app);
    ~Tfrmsxmj() override;

    TImage* Image0;
    QListWidget* lbtopic;
    QLabel* lblabout;
    QWidget* pnlmain;
    QTextBrowser* WebBrowser1;
    QTextEdit* txtkey;
    FlatCheckBox* chksxqt;
    TImage* imgfgx;
    QWidget* pnlTool;
    QLabel* lblper;
    QProgressBar* pbper;
    QRadioButton *rb1, *rb2, *rb3;
    QLabel* Label1;
    TImage *imgback, *imgnext, *imgbz, *imgmini, *imgclose, *imgexit;
    QMap<QString, TImage*> markers; // the title banners by name

    // The hub picks the collection by its button before showing the window.
    void selectCollection(const QString& hubButton);
    QString table() const; // the collection the markers stand for
    QString sizeText() const { return m_size; }
    const QString& pageHtml() const { return m_page; }
    bool loading() const { return m_loading; }

    void FormShow();
    void loadList();     // the loading timer
    void loadStep();     // adds the next titles
    void showSelected(); // the selected title's article
    void lbtopicClick();
    void imgbackClick();
    void imgnextClick();
    void sizeClick(QRadioButton* rb);
    void chksxqtClick();
    void applySolutionView();
    void helpClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void setPageHeight(int panel);

    QString m_size;
    QString m_header;
    QString m_page;
    QTimer m_loadTimer; // 10 ms after showing
    QTimer m_stepTimer; // the next part of the list
    QTimer m_solutionTimer;
    int m_loaded = 0;
    bool m_loading = false;
};

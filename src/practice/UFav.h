#pragma once

#include "controls/SkinnedForm.h"
#include "shell/Database.h"

#include <QTimer>

class FlatComboBox;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class StyledText;

// The favourites of one term: listed by chapter and section or by a text
// search, each shown with its options to try, its answer on request, removed
// one by one or all listed at once, and printed. Kept between openings.
class TFrmFav : public SkinnedForm {
    Q_OBJECT
public:
    explicit TFrmFav(App& app);

    TImage* Image1;
    FlatComboBox *cmbgrade, *cmbchapter, *cmbsection;
    QLineEdit* txtsearch;
    QPushButton* FlatButton1;
    QTreeWidget* LVmodify;
    QLabel* lbltitle;
    QWidget* pnltop;
    StyledText* txttopic;
    QFrame* splimg;
    QWidget* pnlimg;
    TImage *dbimg, *dbkeyimg;
    QPlainTextEdit* txtkey;
    QRadioButton *rba, *rbb, *rbc, *rbd;
    QLabel *lba, *lbb, *lbc, *lbd;
    QLabel *lblitema, *lblitemb, *lblitemc, *lblitemd;
    QRadioButton *rbright, *rbwrong;
    QLabel *lblright, *lblwrong;
    TImage* imgkey;
    QFrame* pnlkeyok;
    TImage* imgkeyclose;
    QPlainTextEdit* txt_key;
    TImage *imgdel, *imgdelall, *imgprint, *imgbz, *imgmini, *imgclose, *imgexit;
    QWidget* pnlTool;
    QLabel* lblper;
    QProgressBar* pbper;
    QTimer Timer1;

    void FormShow();
    void Timer1Timer();
    void cmbgradeChange();
    void cmbchapterChange();
    void cmbsectionChange();
    void LoadList();
    void ShowTopic(int row);
    void imgkeyClick();
    void FlatButton1Click();
    void imgdelClick();
    void imgdelallClick();
    void imgprintClick();
    void txttopicRightClick();

    int listed() const;  // rows in the list
    int current() const; // selected row, −1 for none
    QString termName() const;
    QString table() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill(bool searched);
    void hideAnswerControls();
    void showPicture(bool answer);
    void bankError();

    Dataset m_q;
    int m_chapter = 0; // chapter filter, 0 = all
    int m_section = 0; // section filter, 0 = all
    QButtonGroup* m_choices;
    QButtonGroup* m_judge;
};

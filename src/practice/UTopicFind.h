#pragma once

#include "controls/SkinnedForm.h"
#include "shell/Database.h"

#include <QMenu>

class FlatComboBox;
class QComboBox;
class QLabel;
class QTreeWidget;
class StyledText;

// The question search: the questions of a grade (both its terms) whose text
// holds a word, listed with their place; the chosen one with its options,
// picture and answer; favourite, place message and printout. Kept between
// openings.
class TfrmTopicFind : public SkinnedForm {
    Q_OBJECT
public:
    explicit TfrmTopicFind(App& app);

    TImage* imgbg;
    QWidget* Panel2;
    FlatComboBox* cmbsex;
    QComboBox* txtsearch;
    TImage* imghint;
    QLabel* allname;
    QLabel* lbltal;
    QTreeWidget* LVmodify;
    QWidget* pnltopic;
    StyledText* txtinfo;
    QWidget* pnlpic;
    TImage* DBImage1;
    TImage* dbimgkey;
    QWidget* pnlbg;
    TImage* imgall;
    QLabel* lblmove;
    TImage *imgshowkey, *imgfav, *imgprint, *imgbz, *imgmini, *imgclose, *imgexit;
    QMenu poplist;
    QAction *actKey, *actFav, *actPlace;

    void FormShow();
    void imghintClick(); // search
    void ShowResult();
    void imgshowkeyClick();
    void imgfavClick();
    void placeClick();
    void imgprintClick();
    void showEnlarged(bool answer);

    int found() const;   // rows listed
    int current() const; // selected row, −1 for none
    QString tableOf(int row) const;

    static QString guideText();
    static QString noResultText();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Dataset* rowData(int row); // the query of the row, moved to it
    void hidePictures();

    Connection ADOCon{QStringLiteral("topicfind")};
    Dataset m_parts[2]{Dataset(&ADOCon), Dataset(&ADOCon)}; // the two terms of the grade
    QStringList m_tables;
    QString m_text;  // the trimmed search text
    QString m_shown; // the text of the question shown
};

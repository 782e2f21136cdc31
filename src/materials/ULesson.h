#pragma once

#include "controls/SkinnedForm.h"

#include <QList>

class QLineEdit;

// The lessons timetable: 8 × 8 boxes kept in the user's database. The hub
// makes it anew on each opening; it frees itself when closed.
class Tfrmlesson : public SkinnedForm {
    Q_OBJECT
public:
    explicit Tfrmlesson(App& app, QWidget* parent = nullptr);

    TImage* Image1;
    QList<QLineEdit*> txt; // txt[0] is box txt1
    TImage* imgsave;
    TImage* imgcancle;
    TImage* imgbegin;
    TImage* imgexit;
    TImage* imgclose;

    void FormShow();
    void imgsaveClick();
    void imgcancleClick();
    void imgbeginClick();
    void imgexitClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fill(const QStringList& boxes);
    QStringList boxes() const;
};

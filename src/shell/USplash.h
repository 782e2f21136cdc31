#pragma once

#include "controls/SkinnedForm.h"

#include <QTimer>

class QLabel;

// The about box: shown for two seconds, then fades out.
class Tfrmsplash : public SkinnedForm {
    Q_OBJECT
public:
    explicit Tfrmsplash(App& app, QWidget* parent = nullptr);

    TImage* img1;
    QLabel* VerLabel;
    QTimer Timer1;

    void Timer1Timer();
    void img1Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fadeAndClose();
    bool m_closing = false;
};

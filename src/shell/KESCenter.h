#pragma once

#include "HubModules.h"
#include "controls/SkinnedForm.h"

#include <QByteArray>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <functional>

class QLabel;

// The hub: five categories of module buttons, the date line, the background
// music, the study-time counter, backup and restore of the study record.
class TfrmKESCenter : public SkinnedForm {
    Q_OBJECT
public:
    explicit TfrmKESCenter(App& app);
    ~TfrmKESCenter() override;

    using Group = HubModules::Group;

    TImage* imgbg;
    TImage* imghelp;
    TImage* imgmini;
    TImage* imgexit;
    TImage* imgclose;
    TImage* imgright; // hidden; the games copy these marks
    TImage* imgwrong;
    QLabel* lbldate;
    QLabel* lbl_app_banben;
    QTimer Timer1; // study seconds; the count is Timer1Tag
    qint64 Timer1Tag = 0;
    QTimer Timer2; // starts the music once after login
    QMenu pophelp;
    QMenu pmbackup;
    QByteArray FOkSound;
    QByteArray FClickSound;
    Group selected = HubModules::Study;

    TImage* button(const QString& name) const;

    // Called by the login: counter from 0, music 100 ms later.
    void startSession();
    void playClick();
    void playOk();
    void FormShow();
    void FillDateLine();
    void selectCategory(TImage* category);
    void moduleClick(TImage* button);
    void Timer1Timer();
    void Timer2Timer();
    void musicNotify(const QString& alias);
    void storeStudyTime();
    void backupClick();
    void restoreClick();
    void imgcxdlClick();
    void imgexitClick();
    void aboutClick();
    void feedbackClick();
    void helpClick();

    // Opening rules for module windows.
    void runModal(SkinnedForm* form, bool hideHub, QPoint offset = {-1, -1});
    void showKept(QPointer<SkinnedForm>& slot, const std::function<SkinnedForm*()>& make, bool hideHub);
    // What a module button opens. Each subsystem registers its own buttons (see
    // HubEntries.h); a button without an opener does nothing.
    void setOpener(const QString& button, std::function<void()> open);
    // Where a kept module window lives between openings.
    QPointer<SkinnedForm>& keptForm(const QString& button) { return m_kept[button]; }

    void buttonDown(TImage* button) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void openModule(const QString& name);
    void openOutside(const QString& name);
    QList<TImage*> m_categories;
    QMap<QString, std::function<void()>> m_openers;
    QPointer<SkinnedForm> m_splash;
    QMap<QString, QPointer<SkinnedForm>> m_kept;
};

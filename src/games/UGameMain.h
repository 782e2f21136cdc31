#pragma once

#include "controls/SkinnedForm.h"

#include <QMap>
#include <QPointer>
#include <functional>

// 数字游戏: the game centre. Four game buttons with a preview of the game under
// the mouse; it hides itself and the hub while one of its games runs.
class TFrmGameMain : public SkinnedForm {
    Q_OBJECT
public:
    // Given the hub as `parent`, the centre stays above the hub without
    // covering the games that the hub opens.
    explicit TFrmGameMain(App& app, QWidget* parent = nullptr);

    TImage* Image1;
    TImage* imgplus;
    TImage* imgdec;
    TImage* imgguess;
    TImage* imgConNum;
    TImage* imgclose;
    QList<TImage*> previews; // img1 … img4, for the buttons in that order
    QList<TImage*> gameButtons;

    // What a game button opens.
    void setOpener(const QString& button, std::function<void()> open);
    void gameClick(TImage* button);
    // Opens a game kept between visits (created once with the centre's region),
    // hiding the hub and the centre; `prepare` runs before it is shown.
    void showGame(QPointer<SkinnedForm>& slot, const std::function<SkinnedForm*()>& make,
                  const std::function<void(SkinnedForm*)>& prepare = {});
    // A game of the centre closing shows the hub and the centre again.
    void gameClosed();

    QPointer<SkinnedForm>& keptGame(const QString& button) { return m_games[button]; }

private:
    QMap<QString, std::function<void()>> m_openers;
    QMap<QString, QPointer<SkinnedForm>> m_games;
};

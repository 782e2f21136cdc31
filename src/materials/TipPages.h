#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// The knowledge tips: eight collections of short articles, each article shown
// as a small HTML page with an optional picture.
namespace TipPages {

struct Collection {
    QString button;               // the hub button that opens it
    QString table;                // its table in the fun-material database
    QString marker;               // the window's title banner that stands for it; empty for sxmj
    QString helpPage;             // without ".htm"
    bool pictureByColumn = false; // the picture is named by 所用图形, else by the title
    bool solution = false;        // shows the 备注 as a solution pane
};

const QList<Collection>& collections();
const Collection* byButton(const QString& button);
const Collection* byTable(const QString& table);
// The markers the window tests, in order; none visible means sxmj.
QStringList markers();
const Collection& byMarker(const QString& visibleMarker);

// Text sizes of 小, 中, 大.
QStringList sizes();   // "23", "31", "43"
QString defaultSize(); // "23"

// The page header for a text size.
QString header(const QString& size);
// The whole page: with a picture when `pictureUrl` is not empty (it goes into
// the src attribute, escaped).
QString page(const QString& header, const QString& pictureUrl, const QString& text);

// The picture name of an article: the title, or for a collection whose picture
// comes by column the value of 所用图形 (the title when that cannot be read).
QString pictureName(const QString& title, bool byColumn, const QVariant& column);
// The picture file in `folder`: name + ".jpg" when it is a plain file name
// that stays inside the folder and the file exists; empty otherwise.
QString pictureFile(const QString& folder, const QString& name);

// The solution pane of sxqt: "本题解答如下:" + CR + the solution.
QString solutionText(const QString& remark);

// The loading panel.
QString loadingText(); // "正在准备生成列表,请等待……"
int loadingPercent(int loaded, int count);
QString loadedText(int loaded, int count);

// Moving through n titles (0-based rows); −1 at the ends.
int previousRow(int row, int count);
int nextRow(int row, int count);

} // namespace TipPages

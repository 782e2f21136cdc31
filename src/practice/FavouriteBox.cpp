/*
 * Tells the user whether a question could be added to the favourites. A failure gets a warning
 * naming a read-only or damaged bank; a success gets an information box saying where the
 * favourites are kept.
 */
#include "FavouriteBox.h"

#include "platform/Dialogs.h"

namespace SectionTest {

void tellFavourite(Dialogs& dialogs, QWidget* owner, bool written) {
    if (!written) {
        dialogs.message(owner, Dialogs::Icon::Warning, QStringLiteral("收藏题目失败！"),
                        QStringLiteral("本题没有能加入收藏夹！\r可能是题库文件被设为只读或者已经损坏。"));
        return;
    }
    dialogs.message(owner, Dialogs::Icon::Information, QStringLiteral("收藏题目成功！"),
                    QStringLiteral("本题已经成功加入本年级收藏夹！\r"
                                   "您可以通过【 学习园地 】中的〖收藏夹〗查看和管理您收藏的题目！"));
}

} // namespace SectionTest

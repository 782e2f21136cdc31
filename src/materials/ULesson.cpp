/*
 * Builds one line edit per timetable box on a grid over the background picture, fills the edits
 * from the user's database when the program shows the form, and saves, restores or clears the
 * stored timetable from the buttons. fill and boxes turn the edits into an ordered list of strings
 * and back, so position i in every list is box i+1. Each change to stored data asks for
 * confirmation first and ends with a success or error message.
 */
#include "ULesson.h"

#include "Timetable.h"
#include "controls/Fonts.h"
#include "controls/TImage.h"
#include "platform/Cursors.h"
#include "platform/Dialogs.h"
#include "shell/App.h"

#include <QLineEdit>
#include <QShowEvent>

namespace {
// Pixel positions of the grid: box n goes to column (n-1) % Columns and row (n-1) / Columns.
const int RowTops[Timetable::Rows] = {90, 127, 165, 202, 240, 277, 315, 353};
const int ColumnLefts[Timetable::Columns] = {71, 138, 208, 278, 350, 421, 492, 559};
} // namespace

Tfrmlesson::Tfrmlesson(App& a, QWidget* parent)
    : SkinnedForm(a, QStringLiteral("Tfrmlesson"), {650, 450}, {28, 28}, parent) {
    setWindowTitle(QStringLiteral("课程表"));
    // The form is deleted once closed, so no pointer to it may be kept after closing.
    setAttribute(Qt::WA_DeleteOnClose);

    Image1 = picture(QStringLiteral("Image1"), QRect(0, 0, 650, 450));
    makeBackground(Image1);

    const QFont song = PixelFont(QStringLiteral("宋体"), 19);
    for (int n = 1; n <= Timetable::Boxes; ++n) {
        auto* t = new QLineEdit(this);
        t->setObjectName(Timetable::column(n));
        // With eight columns, box 10 has index 9: column 9 % 8 = 1 (left 138) and row 9 / 8 = 1
        // (top 127).
        t->setGeometry(ColumnLefts[(n - 1) % Timetable::Columns], RowTops[(n - 1) / Timetable::Columns], 63,
                       25);
        t->setMaxLength(Timetable::MaxLength);
        t->setFont(song);
        t->setAlignment(Qt::AlignCenter);
        t->setCursor(a.cursors().cursor(3));
        // The edits are appended in box order, which fill and boxes rely on: txt[i] is box i+1.
        txt << t;
    }
    setStyleSheet(QStringLiteral("QLineEdit { background: rgba(255, 253, 245, 235); color: #233a66;"
                                 " border: 1px solid #b9cfe9; border-radius: 5px; padding: 0 1px; }"
                                 "QLineEdit:focus { border: 2px solid #ff9a2e; background: #ffffff; }"));

    imgsave = imageButton(QStringLiteral("imgsave"), -2, {35, 391});
    imgcancle = imageButton(QStringLiteral("imgcancle"), -2, {189, 391});
    imgbegin = imageButton(QStringLiteral("imgbegin"), -2, {343, 391},
                           QStringLiteral("本操作将初始化课程表，设置为空的状态。"));
    imgexit = imageButton(QStringLiteral("imgexit"), -2, {497, 391}, QStringLiteral("关闭"));
    imgclose = imageButton(QStringLiteral("imgclose"), -2, {596, 0}, QStringLiteral("关闭"));
    finishSkin();

    connect(imgsave, &TImage::clicked, this, [this] { imgsaveClick(); });
    connect(imgcancle, &TImage::clicked, this, [this] { imgcancleClick(); });
    connect(imgbegin, &TImage::clicked, this, [this] { imgbeginClick(); });
    connect(imgexit, &TImage::clicked, this, [this] { imgexitClick(); });
    connect(imgclose, &TImage::clicked, this, [this] { imgexitClick(); });
}

void Tfrmlesson::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    // Shown again after being minimised: the boxes keep what was typed.
    if (!e->spontaneous())
        FormShow();
}

void Tfrmlesson::fill(const QStringList& values) {
    for (int i = 0; i < txt.size(); ++i) {
        // value(i) gives an empty string past the end of the list, so a shorter list, or fill({}),
        // blanks the remaining boxes.
        txt[i]->setText(values.value(i));
        txt[i]->setCursorPosition(0); // a long name shows its beginning
    }
}

QStringList Tfrmlesson::boxes() const {
    QStringList values;
    for (const QLineEdit* t : txt)
        values << t->text();
    return values;
}

void Tfrmlesson::FormShow() {
    QStringList values;
    // If the read fails, the boxes keep what they showed and the message points the user to the
    // initialise button.
    if (Timetable::read(app.user.ADOQueself, values)) {
        fill(values);
        return;
    }
    app.dialogs().message(this, Dialogs::Icon::Error, QStringLiteral("初始化课程表出错！"),
                          QStringLiteral("课程表结构损坏，您可以尝试点击\"初始化\"按钮来恢复！\r"
                                         "若仍然不行，请用您备份过的数据恢复！"));
}

void Tfrmlesson::imgsaveClick() {
    if (app.dialogs().message(this, Dialogs::Icon::Question, QStringLiteral("保存课程表？"),
                              QStringLiteral("您确定您的课程表填写正确吗？\r确认填写正确后将进行保存！"),
                              Dialogs::Buttons::OkCancel) == Dialogs::Result::Cancel)
        return;
    // Cancel stops before anything is written; the boxes are saved in box order.
    if (Timetable::save(app.user.ADOQueself, boxes()))
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("保存成功！"),
                              QStringLiteral("课程表的内容已经成功保存！"));
    else
        app.dialogs().message(this, Dialogs::Icon::Error, QStringLiteral("保存课程表出错！"),
                              QStringLiteral("修改课程表出错，可能是数据表信息被破坏所致！"));
}

void Tfrmlesson::imgcancleClick() {
    QStringList values;
    // Reloads the stored values, dropping whatever was typed since the last save.
    if (Timetable::current(app.user.ADOQueself, values))
        fill(values);
    else
        app.dialogs().message(this, Dialogs::Icon::Error, QStringLiteral("取消修改出错！"),
                              QStringLiteral("取消课程表修改出错，可能是课程表信息被破坏所致！"));
}

void Tfrmlesson::imgbeginClick() {
    // Here only an Ok answer goes on.
    if (app.dialogs().message(this, Dialogs::Icon::Question, QStringLiteral("初始化课程表？"),
                              QStringLiteral("本操作将把您的课程表的各项内容置成初始值？\r您真的要继续吗？"),
                              Dialogs::Buttons::OkCancel) != Dialogs::Result::Ok)
        return;
    // The boxes are blanked only after the stored table was cleared, so a failure leaves them
    // showing their old values.
    if (!Timetable::clear(app.user.ADOQueself)) {
        app.dialogs().message(this, Dialogs::Icon::Error, QStringLiteral("清空课程表出错！"),
                              QStringLiteral("初始化数据时出错，可能是数据表信息被破坏所致！"));
        return;
    }
    fill({});
    app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("清空课程表成功！"),
                          QStringLiteral("课程表的内容已经成功清除！"));
}

void Tfrmlesson::imgexitClick() {
    close();
}

/*
 * Holds the hub's fixed tables of categories and modules as function-local statics, built on the
 * first call and shared by reference afterwards. Each category row has an img-prefixed key, a
 * caption and a one-character text; each module row puts its category between key and caption.
 * Every caller sees the same list, so changing a row changes it everywhere.
 */
#include "HubModules.h"

namespace HubModules {

const QList<Category>& categories() {
    // Five rows. The one-character texts are not unique across the two lists: the last row shares
    // its text with module imgjbsz.
    static const QList<Category> list{
        {QStringLiteral("imgxxyd"), QStringLiteral("学习园地"), QStringLiteral("学")},
        {QStringLiteral("imgwzsx"), QStringLiteral("玩转数学"), QStringLiteral("玩")},
        {QStringLiteral("imgzstz"), QStringLiteral("知识天地"), QStringLiteral("知")},
        {QStringLiteral("imgtool"), QStringLiteral("实用工具"), QStringLiteral("用")},
        {QStringLiteral("imgset"), QStringLiteral("系统设置"), QStringLiteral("设")},
    };
    return list;
}

const QList<Module>& modules() {
    // 37 modules, grouped by category: 9 Study, 7 Games, 8 Knowledge, 7 Tools and 6 Settings. Rows
    // keep the order written here, and every key differs from every other key in both lists, so a
    // key identifies one entry.
    static const QList<Module> list{
        {QStringLiteral("imgkjxx"), Study, QStringLiteral("典型课件学习"), QStringLiteral("课")},
        {QStringLiteral("imgxjcs"), Study, QStringLiteral("同步小节测试"), QStringLiteral("测")},
        {QStringLiteral("imgsearch"), Study, QStringLiteral("题目搜索"), QStringLiteral("搜")},
        {QStringLiteral("imgzhcs"), Study, QStringLiteral("智能综合测试"), QStringLiteral("综")},
        {QStringLiteral("imgassx"), Study, QStringLiteral("奥赛数学"), QStringLiteral("奥")},
        {QStringLiteral("imgfav"), Study, QStringLiteral("收藏夹"), QStringLiteral("藏")},
        {QStringLiteral("imgcjqx"), Study, QStringLiteral("成绩曲线"), QStringLiteral("绩")},
        {QStringLiteral("imgzdct"), Study, QStringLiteral("智能出题"), QStringLiteral("出")},
        {QStringLiteral("imgprint"), Study, QStringLiteral("打印题目"), QStringLiteral("印")},
        {QStringLiteral("imgcount"), Games, QStringLiteral("数一数"), QStringLiteral("数")},
        {QStringLiteral("imgzgl"), Games, QStringLiteral("找规律"), QStringLiteral("律")},
        {QStringLiteral("imgjzsz"), Games, QStringLiteral("决战数字"), QStringLiteral("战")},
        {QStringLiteral("imgcjpx"), Games, QStringLiteral("超级排序"), QStringLiteral("排")},
        {QStringLiteral("imgfkks"), Games, QStringLiteral("疯狂算术"), QStringLiteral("算")},
        {QStringLiteral("imgqwss"), Games, QStringLiteral("趣味算式"), QStringLiteral("式")},
        {QStringLiteral("imgszyx"), Games, QStringLiteral("数字游戏"), QStringLiteral("游")},
        {QStringLiteral("imgswrz"), Knowledge, QStringLiteral("事物认知"), QStringLiteral("物")},
        {QStringLiteral("imgtxtd"), Knowledge, QStringLiteral("图形天地"), QStringLiteral("形")},
        {QStringLiteral("imgsxmj"), Knowledge, QStringLiteral("数学名家"), QStringLiteral("家")},
        {QStringLiteral("imgsxmt"), Knowledge, QStringLiteral("数学名题"), QStringLiteral("题")},
        {QStringLiteral("imgsxqt"), Knowledge, QStringLiteral("数学趣题"), QStringLiteral("趣")},
        {QStringLiteral("imgshsx"), Knowledge, QStringLiteral("生活中的数学"), QStringLiteral("生")},
        {QStringLiteral("imgawwsm"), Knowledge, QStringLiteral("爱问为什么"), QStringLiteral("问")},
        {QStringLiteral("imgjzw"), Knowledge, QStringLiteral("脑筋急转弯"), QStringLiteral("谜")},
        {QStringLiteral("imgsxgj"), Tools, QStringLiteral("数学工具"), QStringLiteral("π")},
        {QStringLiteral("imgsxzd"), Tools, QStringLiteral("数学字典"), QStringLiteral("典")},
        {QStringLiteral("imgjsq"), Tools, QStringLiteral("计算器"), QStringLiteral("计")},
        {QStringLiteral("imgjtxc"), Tools, QStringLiteral("家庭相册"), QStringLiteral("相")},
        {QStringLiteral("imgnlcx"), Tools, QStringLiteral("农历查询"), QStringLiteral("历")},
        {QStringLiteral("imgkcb"), Tools, QStringLiteral("课程表"), QStringLiteral("表")},
        {QStringLiteral("imgfuhao"), Tools, QStringLiteral("符号输入"), QStringLiteral("±")},
        {QStringLiteral("imgjbsz"), Settings, QStringLiteral("基本设置"), QStringLiteral("设")},
        {QStringLiteral("imgtmxg"), Settings, QStringLiteral("题目效果"), QStringLiteral("字")},
        {QStringLiteral("imgbfhy"), Settings, QStringLiteral("备份还原"), QStringLiteral("备")},
        {QStringLiteral("imgcxdl"), Settings, QStringLiteral("重新登录"), QStringLiteral("登")},
        {QStringLiteral("imgabout"), Settings, QStringLiteral("关于软件"), QStringLiteral("i")},
        {QStringLiteral("imgbz"), Settings, QStringLiteral("使用帮助"), QStringLiteral("助")},
    };
    return list;
}

} // namespace HubModules

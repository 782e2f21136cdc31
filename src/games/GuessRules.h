#pragma once

#include <QString>
#include <QStringList>
#include <array>

class Random;

// Guess the number: the program hides four different digits; each guess of
// four different digits is answered with A (right digit, right place) and B
// (right digit, wrong place).
namespace GuessRules {

inline constexpr int MaxGuesses = 16;
inline constexpr int TimeLimit = 1200; // seconds

// The four digits of the code in positions A … D.
using Code = std::array<int, 4>;

// A new code: four ascending digits p < q < r < s, placed in one of six orders.
Code newCode(Random& random);
// The six orders, as indexes into the ascending digits: positions A … D of
// order k hold ascending[orders()[k][0]] … ascending[orders()[k][3]].
const std::array<std::array<int, 4>, 6>& orders();
QString codeText(const Code& code);

struct Score {
    int a = 0;
    int b = 0;
    bool operator==(const Score&) const = default;
};
// Both are four-digit strings; a guess may repeat digits only in tests.
Score score(const QString& guess, const QString& code);

// The four positions as entered: "" for an empty one.
using Entry = std::array<QString, 4>;
QString entryText(const Entry& entry); // the digits in order, empty ones left out
bool complete(const Entry& entry);
int firstEmpty(const Entry& entry); // 1 … 4, or 0 when all are filled

// Why a guess cannot be judged, and where the cursor goes.
enum class Problem { None, Empty, Repeated };
struct Check {
    Problem problem = Problem::None;
    int cursor = 0; // for a repeated digit: A, B or C (1 … 3) by priority
};
Check check(const Entry& entry);

// The cursor after a digit: the next position, after D back to A.
int advance(int position);

// The line listed for guess `n` (1-based).
QString listLine(int n, const QString& guess, Score s);
QString resultText(const QString& guess, Score s); // "1234（1A2B）"
QString clockText(int seconds);                    // "3分12秒"

inline constexpr const char* Title = "《猜数字》游戏说明！";
inline constexpr const char* KeyInfoRest = "数字对应显示屏";
inline constexpr const char* FillAll = "请将所有的数字填写完毕后再点击“确定”按钮！";
inline constexpr const char* NoRepeats = "你填写的数字不能重复！";
inline constexpr const char* RightInfo = "太棒了，你猜对了！答案是：";
inline constexpr const char* RightTitle = "恭喜你猜出结果！";
inline constexpr const char* RightText =
    "你真棒！在这么短的时间内就猜出这么难的数字，太厉害了！\r若继续努力，一定会有更大的进步！";
inline constexpr const char* WrongInfo = "猜错了,加油噢!本次结果：";
inline constexpr const char* OutOfGuessesTitle = "《猜数字》游戏次数到！";
inline constexpr const char* OutOfGuessesText =
    "你在本次猜数字游戏中，猜的次数已经达到16次，但还未猜出，要努力噢！";
inline constexpr const char* TimeUpRightTitle = "《数字游戏－猜数字》游戏时间到！";
inline constexpr const char* TimeUpRightText =
    "20分钟的游戏时间已经到了！\r在20分钟之内你成功猜出，不过还需要努力，以便在更短的时间内将数字猜出！";
inline constexpr const char* TimeUpInfo = "你猜错了,加油噢，答案应该是：";
inline constexpr const char* TimeUpTitle = "《猜数字》游戏时间到！";
inline constexpr const char* TimeUpText = "游戏时间已经到了！\r在20分钟之内你没有猜出，还要加油噢！";
inline constexpr const char* PressStart = "请点击“开始”按钮，正式计时开始！";
inline constexpr const char* ViewTitle = "查看答案？";
inline constexpr const char* ViewQuestion =
    "当前正在游戏中，你本轮数字猜的次数还不到16次，真的要查看答案吗？";
inline constexpr const char* ViewInfo = "这次猜错了,加油噢！答案是：";
inline constexpr const char* ViewWrongTitle = "没猜对噢！";
inline constexpr const char* ViewWrongText =
    "小朋友，猜错了啊～，其实你可以多猜几遍的！\r若继续努力，相信你一定会猜出结果的！";
inline constexpr const char* RestartTitle = "重新来一局？";
inline constexpr const char* RestartQuestion = "你真的想取消当前的游戏并重启开始吗？";
QString rulesText();

} // namespace GuessRules

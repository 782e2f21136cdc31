#pragma once

class Dialogs;
class QWidget;

namespace SectionTest {
// The answer to "收藏本题": whether the mark could be written.
void tellFavourite(Dialogs& dialogs, QWidget* owner, bool written);
} // namespace SectionTest

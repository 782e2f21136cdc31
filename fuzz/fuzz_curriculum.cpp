// The curriculum sources (data/curriculum): any text is either refused with a
// message or gives a tree whose lookups hold.
#include "shell/CurriculumTree.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    CurriculumTree tree;
    QString error;
    if (!tree.addSource(text, QStringLiteral("fuzz.txt"), &error)) {
        if (error.isEmpty())
            std::abort(); // a refusal always says why
        return 0;
    }
    for (const QString& edition : CurriculumTree::editions()) {
        for (int term = -1; term <= 12; ++term) {
            const QStringList chapters = tree.chapterCaptions(edition, term);
            for (int c = -1; c <= chapters.size(); ++c) {
                const QStringList sections = tree.sectionCaptions(edition, term, c);
                for (int s = -1; s <= sections.size(); ++s)
                    (void)tree.section(edition, term, c, s);
            }
        }
    }
    return 0;
}

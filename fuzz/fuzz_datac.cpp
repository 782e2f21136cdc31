// The data compiler (build-tools/datac): question-bank sources and plain table
// sources. The first byte picks the kind; the rest is the source file. Whatever
// it reads, the compiler reports faults or writes rows, and never crashes.
#define DATAC_NO_MAIN
#pragma clang diagnostic ignored "-Wunused-function"
#include "datac/main.cpp"

#include <QTemporaryDir>

namespace {

// Shared inputs for every run, built once because the entry point holds them in a function-local
// static. They are a scratch folder, the curriculum tree, its first edition and both schema texts.
struct Setup {
    QTemporaryDir dir;
    CurriculumTree tree;
    QString edition;
    QString bankSchema;
    QString userSchema;
    Setup() {
        bool ok = false;
        const QString src = QStringLiteral(QUORVEL_SOURCE_DIR "/data/");
        tree.addSource(readFile(src + QStringLiteral("curriculum/pep.txt"), &ok), QStringLiteral("pep.txt"));
        // value(0) yields a default root when the tree is empty, so this line does not index out
        // of range.
        edition = tree.roots().value(0).caption.chopped(2);
        bankSchema = readFile(src + QStringLiteral("schema/bank.sql"), &ok);
        userSchema = readFile(src + QStringLiteral("schema/user.sql"), &ok);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    if (size < 1)
        return 0;
    // Bit 0 of the first byte picks a bank source and bit 1 sets unpainted; a first byte of 3, for
    // example, selects both. The remaining size − 1 bytes, possibly none, become the source file.
    const bool bank = data[0] & 1;
    const QString file = setup.dir.filePath(QStringLiteral("source.txt"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }
    Compiler c;
    c.unpainted = data[0] & 2;
    QStringList tables;
    if (bank) {
        // Only bank runs pass the twelve book tables to runSchema; table sources pass an empty
        // list.
        for (int i = 1; i <= 12; ++i)
            tables << QStringLiteral("book%1").arg(i);
        c.parseBank(file, setup.tree, setup.edition);
        c.checkSections();
    } else {
        c.parseTables(file);
    }
    {
        // A fresh in-memory SQLite database per run keeps rows from one input out of the next.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (!db.open() || !runSchema(db, bank ? setup.bankSchema : setup.userSchema, tables))
            std::abort();
        c.write(db);
        db.close();
    }
    // The QSqlDatabase handle ended with the block above. This is needed because Qt removes a
    // connection cleanly only when no handle to it is still alive.
    QSqlDatabase::removeDatabase(QStringLiteral("fuzz"));
    return 0;
}

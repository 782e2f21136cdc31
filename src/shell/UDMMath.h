#pragma once

#include "Database.h"

#include <QString>

class Paths;

// The shared data module: the connections and queries that several windows use.
class TDMMath {
public:
    explicit TDMMath(const Paths& paths);

    Connection ADOCon{QStringLiteral("ADOCon")};         // bank of gLoginEdition, opened at login
    Connection adocontest{QStringLiteral("adocontest")}; // bank of gEdition, opened by the test windows
    Connection adozstz{QStringLiteral("adozstz")};       // fun material, tips and brain teasers
    Connection adoconAssx{QStringLiteral("adoconAssx")}; // fun material, olympiad papers

    Dataset ADOQue{&ADOCon};
    Dataset adoquetest{&adocontest};
    Dataset adoqueswrz{&adozstz};

    // "人教版" → "DATA\PepMath.mth", "苏教版" → "DATA\SJ.mth", "北师大版" → "DATA\BSD.mth";
    // empty for any other text.
    static QString bankFile(const QString& edition);
    static QStringList bankTables(); // book1 … book12
    static QStringList zstzTables();
    static QStringList userTables();

    // The opening steps of every site. An unknown edition leaves the connection
    // as it was and fails.
    bool openBank(Connection& c, const QString& edition);
    bool openZstz(Connection& c);

private:
    const Paths& m_paths;
};

// The four fixed boxes shown when a database file cannot be opened.
namespace DatabaseBoxes {
enum class Box { A, B, C, D };
QString caption(Box box);
QString text(Box box);
} // namespace DatabaseBoxes

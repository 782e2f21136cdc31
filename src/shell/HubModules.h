#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The hub's categories and module buttons, in the order they are laid out.
namespace HubModules {

enum Group { Study, Games, Knowledge, Tools, Settings };

struct Category {
    QString name;    // image button
    QString caption; // painted on it
    QString badge;   // the character in its medallion
};

struct Module {
    QString name;
    Group group;
    QString caption; // painted on the button and used as its hint
    QString badge;
};

const QList<Category>& categories();
const QList<Module>& modules();

} // namespace HubModules

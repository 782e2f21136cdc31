/*
 * Reads and repairs the album's two settings at start-up. load first checks "state" only for its
 * type and length, then reads the folder and the music strings in turn. A missing string gets its
 * default, which is written back. A wrong-typed string or a bad "state" stops the reading, and
 * load then writes and returns both defaults. Every write goes through write, which logs a failure
 * and goes on, so load returns values even when the registry cannot be written.
 */
#include "AlbumSettings.h"

#include "PictureLog.h"
#include "platform/Paths.h"
#include "platform/Registry.h"

namespace AlbumSettings {

QString defaultFolder(const Paths& paths) {
    return paths.resolve(QStringLiteral("DATA\\Myimages"));
}

QString defaultMusic(const Paths& paths) {
    return paths.resolve(QStringLiteral("DATA\\love.mid"));
}

QByteArray defaultState() {
    return QByteArray::fromHex("000100000001");
}

namespace {
// Logs the failure and returns false; load ignores the result, so a registry that refuses writes
// still yields usable values.
bool write(Registry& reg, const QString& name, const Registry::Value& value) {
    if (reg.write(name, value))
        return true;
    qCWarning(lcPicture) << "cannot write the setting" << name;
    return false;
}
} // namespace

Values load(Registry& reg, const Paths& paths) {
    const Values defaults{defaultFolder(paths), defaultMusic(paths)};
    QByteArray state;
    const Registry::Status stateRead = reg.readBinary(State, state);
    // The flags are read only to check them: the album uses none.
    const bool stateBad = stateRead == Registry::Status::WrongType ||
                          (stateRead == Registry::Status::Ok && state.size() > defaultState().size());
    // A bad "state" counts as a failure before any string is read, so the loop below does not run
    // at all.
    bool failed = stateBad;

    Values v;
    const QString* names[] = {&MyImages, &MyMusic};
    QString* fields[] = {&v.folder, &v.music};
    const QString* fallbacks[] = {&defaults.folder, &defaults.music};
    for (int i = 0; i < 2 && !failed; ++i) {
        switch (reg.readString(*names[i], *fields[i])) {
        case Registry::Status::Ok:
            break;
        case Registry::Status::Missing:
            *fields[i] = *fallbacks[i];
            write(reg, *names[i], Registry::Value::fromString(*fallbacks[i]));
            break;
        case Registry::Status::WrongType:
            failed = true;
            break;
        }
    }
    if (!failed)
        return v;

    qCWarning(lcPicture) << "unreadable album settings; the defaults are written";
    if (stateBad)
        write(reg, State, Registry::Value::fromBinary(defaultState()));
    write(reg, MyImages, Registry::Value::fromString(defaults.folder));
    write(reg, MyMusic, Registry::Value::fromString(defaults.music));
    return defaults;
}

bool writeDefaults(Registry& reg, const Paths& paths) {
    const bool a = write(reg, MyImages, Registry::Value::fromString(defaultFolder(paths)));
    const bool b = write(reg, MyMusic, Registry::Value::fromString(defaultMusic(paths)));
    return a && b;
}

} // namespace AlbumSettings

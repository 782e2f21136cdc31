#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// Pictures of questions, drawn from a short description in the bank sources,
// for example "clock 3:00" or "count 苹果 5". Shared by the bank compiler and
// the artwork tool.
namespace QuestionArt {
QImage render(const QString& spec, QString* error);
// The same picture drawn `scale` times as fine (its device pixel ratio is `scale`).
QImage render(const QString& spec, QString* error, qreal scale);
// One thing, animal or solid of the pictures, alone on a transparent square of
// `px` pixels; null for an unknown name.
QImage item(const QString& name, int px);
QStringList itemNames();
QByteArray png(const QImage& image);
// The kinds that render() understands, and their argument forms, one a line.
QStringList kindNames();
QString help();
} // namespace QuestionArt

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Pictures of questions, drawn from a short description in the bank sources,
// for example "clock 3:00" or "count 苹果 5". Shared by the bank compiler and
// the artwork tool.
namespace QuestionArt {
QImage render(const QString& spec, QString* error);
QByteArray png(const QImage& image);
// The kinds that render() understands, and their argument forms, one a line.
QStringList kindNames();
QString help();
} // namespace QuestionArt

#include "PictureLoader.h"

#include "PictureLog.h"

#include <QImageReader>
#include <QThreadPool>

namespace PictureDecoder {

QStringList suffixes() {
    QStringList list;
    const auto formats = QImageReader::supportedImageFormats();
    for (const QByteArray& f : formats)
        list << QString::fromLatin1(f).toLower();
    list.removeDuplicates();
    return list;
}

QImage read(const QString& file, QSize bound) {
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isValid() && bound.isValid()) {
        // The bound applies to the picture as it is stored, before it is turned.
        QSize box = bound;
        if (reader.transformation() & QImageIOHandler::TransformationRotate90)
            box.transpose();
        if (stored.width() > box.width() || stored.height() > box.height())
            reader.setScaledSize(stored.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    QImage image = reader.read();
    if (image.isNull())
        qCWarning(lcPicture) << "cannot read the picture" << file << reader.errorString();
    return image;
}

} // namespace PictureDecoder

void PictureLoader::prefetch(const QString& file) {
    if (file.isEmpty() || m_pending.contains(file))
        return;
    // The pool's threads outlive no application: it waits for them at exit. A
    // reading nobody takes any more is simply dropped when it ends.
    auto promise = std::make_shared<std::promise<QImage>>();
    m_pending.insert(file, promise->get_future().share());
    const QSize bound = m_bound;
    QThreadPool::globalInstance()->start(
        [promise, file, bound] { promise->set_value(PictureDecoder::read(file, bound)); });
}

QImage PictureLoader::take(const QString& file) {
    QImage image;
    if (const auto it = m_pending.constFind(file); it != m_pending.cend())
        image = it->get();
    else
        image = PictureDecoder::read(file, m_bound);
    forget();
    return image;
}

void PictureLoader::forget() {
    m_pending.clear();
}

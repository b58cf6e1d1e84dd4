#include "toolkit/qt/Pictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace toolkit {

namespace {

QPixmap PixmapOf(const DrawnPicture& picture)
{
    // The pixels live as long as the program: the image reads them in place.
    const QImage image(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                       static_cast<qsizetype>(picture.width) * 4, QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(image);
}

}  // namespace

QPixmap PixmapOf(const Icon& icon)
{
    if (!icon.drawn.empty()) return PixmapOf(icon.drawn.front());
    // Image files (an SVG among them) are read by Qt's image reader and its
    // format plugins, at the icon's size. The programs' own pictures come
    // drawn, so a program links no SVG renderer and starts without loading one.
    QByteArray bytes(icon.imageData.data(), static_cast<qsizetype>(icon.imageData.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (icon.width > 0 && icon.height > 0) reader.setScaledSize(QSize(icon.width, icon.height));
    return QPixmap::fromImage(reader.read());
}

QIcon IconOf(const Icon& icon)
{
    if (icon.drawn.empty()) return QIcon(PixmapOf(icon));
    QIcon result;
    for (const DrawnPicture& picture : icon.drawn) result.addPixmap(PixmapOf(picture));
    return result;
}

}  // namespace toolkit

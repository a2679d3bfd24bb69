/*
 * Draws a picture through a pixmap cached in its shared state, rendered once for each device-pixel
 * size and scale. Copies of a Picture share that state, so every control that shows the same
 * picture reuses renders made earlier.
 */
#include "forms/picture.h"

#include <QPaintDevice>
#include <algorithm>
#include <iterator>

void Picture::paintCached(QPainter& painter, const QRect& target) const {
    if (!shared_ || target.isEmpty())
        return;
    const qreal scale = painter.device()->devicePixelRatioF();
    // At scale 2, a 100×50 target needs a 200×100 pixmap, which is still drawn into the 100×50
    // logical rectangle because the pixmap's ratio is set.
    const QSize pixels = (QSizeF(target.size()) * scale).toSize();
    auto& rendered = shared_->rendered;
    auto found = std::find_if(rendered.begin(), rendered.end(), [&](const QPixmap& pixmap) {
        return pixmap.size() == pixels && pixmap.devicePixelRatio() == scale;
    });
    if (found == rendered.end()) {
        QPixmap pixmap(pixels);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter onPixmap(&pixmap);
        onPixmap.setRenderHint(QPainter::Antialiasing);
        shared_->paint(onPixmap, QRectF(QPointF(0, 0), QSizeF(target.size())));
        onPixmap.end();
        rendered.push_back(std::move(pixmap));
        found = std::prev(rendered.end());
    }
    painter.drawPixmap(target.topLeft(), *found);
}

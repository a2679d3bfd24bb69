#include "resources/painting.h"

#include <QRadialGradient>

namespace artwork {

DesignScope::DesignScope(QPainter& painter, const QRectF& target, QSizeF design) : painter_(painter) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.translate(target.topLeft());
    painter_.scale(target.width() / design.width(), target.height() / design.height());
}

DesignScope::~DesignScope() {
    painter_.restore();
}

QPainterPath circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QColor blend(const QColor& colour, const QColor& towards, double amount) {
    const auto mix = [amount](double a, double b) {
        return a + (b - a) * amount;
    };
    return QColor::fromRgbF(static_cast<float>(mix(colour.redF(), towards.redF())),
                            static_cast<float>(mix(colour.greenF(), towards.greenF())),
                            static_cast<float>(mix(colour.blueF(), towards.blueF())));
}

QBrush domedBrush(const QColor& base, QPointF centre, double radius) {
    QRadialGradient gradient(centre, radius, centre - QPointF(radius * 0.35, radius * 0.4));
    gradient.setColorAt(0.0, blend(base, Qt::white, 0.45));
    gradient.setColorAt(0.55, base);
    gradient.setColorAt(1.0, blend(base, Qt::black, 0.3));
    return QBrush(gradient);
}

} // namespace artwork

#pragma once

#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// A picture that controls show: drawn by code at any size, so it stays crisp at every scale.
// Two pictures are the same when they have the same name ("imgKnofTlakTmavy(1)", "bitmap 131").
class Picture {
public:
    using Painter = std::function<void(QPainter&, const QRectF&)>;

    Picture() = default;
    Picture(QString name, Painter paint)
        : shared_(std::make_shared<const Shared>(Shared{std::move(name), std::move(paint), {}})) {}

    bool isNull() const { return !shared_; }
    QString name() const { return shared_ ? shared_->name : QString(); }
    // Draws the picture filling `target`; a null picture draws nothing.
    void paint(QPainter& painter, const QRectF& target) const {
        if (shared_)
            shared_->paint(painter, target);
    }

    // Draws the picture filling `target` from a pixmap rendered once for that size and the painter's
    // device scale, so a control shows it again without drawing it again.
    void paintCached(QPainter& painter, const QRect& target) const;

    bool operator==(const Picture& other) const { return name() == other.name(); }

private:
    struct Shared {
        QString name;
        Painter paint;
        // The pixmaps rendered so far, one for each size and device scale.
        mutable std::vector<QPixmap> rendered;
    };
    std::shared_ptr<const Shared> shared_;
};

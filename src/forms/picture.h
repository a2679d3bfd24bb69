#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

// A picture that controls show: drawn by code at any size, so it stays crisp at every scale.
// Two pictures are the same when they have the same name ("imgKnofTlakTmavy(1)", "bitmap 131").
class Picture {
public:
    using Painter = std::function<void(QPainter&, const QRectF&)>;

    Picture() = default;
    Picture(QString name, Painter paint)
        : shared_(std::make_shared<const Shared>(Shared{std::move(name), std::move(paint)})) {}

    bool isNull() const { return !shared_; }
    QString name() const { return shared_ ? shared_->name : QString(); }
    // Draws the picture filling `target`; a null picture draws nothing.
    void paint(QPainter& painter, const QRectF& target) const {
        if (shared_)
            shared_->paint(painter, target);
    }

    bool operator==(const Picture& other) const { return name() == other.name(); }

private:
    struct Shared {
        QString name;
        Painter paint;
    };
    std::shared_ptr<const Shared> shared_;
};

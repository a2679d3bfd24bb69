/*
 * Provides a Fusion-based proxy style that answers the menu bar's overflow icon with a
 * DeferredIcon. That icon's engine asks the base style for the real icon only when it is first
 * painted or measured. Every engine call goes through icon(), which asks once and then serves the
 * cached result.
 */
#include "forms/design_style.h"

#include <QIconEngine>
#include <QPointer>
#include <QStyleFactory>

namespace {

// One of a style's standard icons, asked of the style when the icon is first drawn or measured.
class DeferredIcon : public QIconEngine {
public:
    DeferredIcon(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    // A copy carries over whatever has been fetched so far; a copy made before the first fetch
    // asks the style again on its own.
    QIconEngine* clone() const override { return new DeferredIcon(*this); }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }

private:
    // The style's icon, asked for the first time it is needed.
    const QIcon& icon() {
        // QPointer turns style_ null once the style is destroyed; the icon then stays empty and
        // asked_ stays false.
        if (!asked_ && style_) {
            icon_ = style_->standardIcon(which_);
            asked_ = true;
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    bool asked_ = false;
    QIcon icon_;
};

} // namespace

// QProxyStyle takes ownership of the Fusion style given to it as its base.
DesignStyle::DesignStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon DesignStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                const QWidget* widget) const {
    // baseStyle() is handed over so that the deferred icon asks Fusion directly instead of coming
    // back through this method.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton)
        return QIcon(new DeferredIcon(baseStyle(), standardIcon));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

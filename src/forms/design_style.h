#pragma once

#include <QProxyStyle>

// The style the window designs are drawn in: Fusion, except that the menu bar's overflow icon is read from
// its files only when it is first drawn, so that starting the program loads no image readers.
class DesignStyle : public QProxyStyle {
public:
    DesignStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

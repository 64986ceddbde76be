// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The platform's style with the menu bars' overflow arrows read only when
// an arrow is first drawn: every menu bar asks for them when it is built,
// and reading them loads the image format plugins before the window shows.
class DeferredIconStyle : public QProxyStyle
{
    Q_OBJECT
public:
    DeferredIconStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/DeferredIconStyle.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The overflow arrows are read late but are the platform style's own.
TEST(DeferredIconStyle, OverflowArrowsAreTheBaseStylesOnceDrawn)
{
    DeferredIconStyle style;
    for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon deferred = style.standardIcon(which);
        const QIcon own = style.baseStyle()->standardIcon(which);
        ASSERT_FALSE(deferred.isNull());
        EXPECT_EQ(imageOf(deferred), imageOf(own)) << which;
        EXPECT_EQ(deferred.actualSize(QSize(16, 16)), own.actualSize(QSize(16, 16))) << which;
    }
    // Every other picture comes straight from the base style.
    EXPECT_EQ(imageOf(style.standardIcon(QStyle::SP_DialogOkButton)),
              imageOf(style.baseStyle()->standardIcon(QStyle::SP_DialogOkButton)));
}

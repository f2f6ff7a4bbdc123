#pragma once

// Picture files for the tests that open labels naming them.

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace lc::testing {

// A 4 x 4 white BMP picture under the given name; a failed write fails the test.
inline void writeTestPicture(const QString& path)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::white);
    EXPECT_TRUE(picture.save(path, "BMP")) << path.toStdString();
}

} // namespace lc::testing

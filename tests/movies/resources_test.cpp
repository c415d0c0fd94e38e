// The pictures the program embeds: the icon and the picture dialog's picture.
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QString resource(const char *name) {
    return QStringLiteral(KESTRANE_SOURCE_DIR "/resources/") + QString::fromLatin1(name);
}

// The distinct colours used by the picture's pixels.
QSet<QRgb> usedColours(const QImage &image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return colours;
}

TEST(Resources, IconIs32By32In16ColoursOnTransparency) {
    const QImage icon(resource("kestrane.png"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_LE(icon.colorCount(), 16);
    EXPECT_LE(usedColours(icon).size(), 16);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "transparent corner";
    EXPECT_EQ(qAlpha(icon.pixel(31, 0)), 0) << "transparent corner";
    // Black cell body at the top, red muscle at the bottom.
    bool black = false;
    bool red = false;
    for (QRgb colour : usedColours(icon)) {
        black |=
            qAlpha(colour) == 255 && qRed(colour) < 40 && qGreen(colour) < 40 && qBlue(colour) < 40;
        red |= qAlpha(colour) == 255 && qRed(colour) > 150 && qGreen(colour) < 80 &&
               qBlue(colour) < 80;
    }
    EXPECT_TRUE(black);
    EXPECT_TRUE(red);
}

TEST(Resources, PictureIs200By340In256Colours) {
    const QImage picture(resource("ralouve.png"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(200, 340));
    EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
    EXPECT_LE(picture.colorCount(), 256);
    // The lower part, under the cat, is white paper with dark-grey writing.
    const QImage caption = picture.copy(0, 250, 200, 90);
    int white = 0;
    int dark = 0;
    for (QRgb colour : usedColours(caption)) {
        white += qRed(colour) > 245 && qGreen(colour) > 245 && qBlue(colour) > 245;
        dark += qGray(colour) < 110;
    }
    EXPECT_GE(white, 1);
    EXPECT_GE(dark, 1);
    const QRgb paper = picture.pixel(2, 338);
    EXPECT_TRUE(qRed(paper) >= 250 && qGreen(paper) >= 250 && qBlue(paper) >= 250)
        << "white paper at the bottom, not " << std::hex << paper;
}

} // namespace

// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charts/BarChart.h"
#include "support/QtPrinters.h"
#include "ui/components/SummaryItem.h"
#include "ui/components/SymbolImages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace dv;

// Checks the symbol images and the value types that screens read, partly from C++ and partly
// through a small QML object. A symbol goes from its name through symbolImage() to a qrc URL,
// whose path with a colon in front is the resource file that gets opened; symbolName() leads back
// from the URL to the name. The symbol tests walk symbolNames() and the files in the picture
// folder, so an entry added to either is covered with no change here. The summary item tests use
// the same URLs, because an item is given its icon as a URL and its icon name must come out again.
TEST(SymbolImages, EverySymbolTheScreensNameIsShippedAndRenders) {
    const QStringList needed{"checkmark",  "chevron.forward", "figure.walk",
                             "flame.fill", "ruler.fill",      "exclamationmark.circle.fill",
                             "xmark"};
    for (const QString& name : needed)
        EXPECT_TRUE(symbolNames().contains(name)) << name.toStdString();
    for (const QString& name : symbolNames()) {
        const QUrl url = symbolImage(name);
        EXPECT_EQ(url.toString(), QStringLiteral("qrc:/symbols/%1.svg").arg(name));
        // QFile and QImageReader take a resource as a path with a leading colon, not as a qrc URL.
        // The URL's path already starts with a slash, so qrc:/symbols/xmark.svg becomes
        // :/symbols/xmark.svg.
        const QString path = QLatin1Char(':') + url.path();
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        QImageReader reader(path);
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << path.toStdString() << ": " << reader.errorString().toStdString();
        // No scaled size is set on the reader, so this is the size the SVG itself declares.
        EXPECT_EQ(image.size(), QSize(24, 24));
        // An SVG can be read without an error and still paint nothing, so the loops look for one
        // pixel that is not fully transparent and stop at the first.
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        EXPECT_TRUE(drawn) << name.toStdString();
    }
}

// The pictures drawn at build time are the SVG's coverage at their size, as the SVG read at any
// other size is: a symbol looks the same whichever of the two draws it.
TEST(SymbolImages, EachPictureIsItsSymbolDrawnAtItsSize) {
    const QDir pictures(QStringLiteral(":/symbol-pictures"));
    // An empty listing would let the loop below pass without checking anything; the lower bound on
    // the count rules that out.
    const QStringList files = pictures.entryList(QDir::Files);
    EXPECT_GE(files.size(), 30) << "the home screen's symbols at 1x and 2x, and the settings rows'";
    // The name may itself hold dots or hyphens, since the size is matched at the end:
    // flame.fill-24x24.alpha would give flame.fill, 24 and 24.
    static const QRegularExpression pattern(QStringLiteral("^(.+)-(\\d+)x(\\d+)\\.alpha$"));
    for (const QString& file : files) {
        const QRegularExpressionMatch match = pattern.match(file);
        ASSERT_TRUE(match.hasMatch()) << file.toStdString();
        const QString name = match.captured(1);
        const QSize size(match.captured(2).toInt(), match.captured(3).toInt());
        EXPECT_TRUE(symbolNames().contains(name)) << file.toStdString();
        QFile picture(pictures.filePath(file));
        ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
        const QByteArray coverage = picture.readAll();
        // A picture is one byte per pixel, row after row, with no header or padding, so 24 by 24
        // takes 576 bytes. The indexing below relies on it, so any other length ends the test
        // here.
        ASSERT_EQ(coverage.size(), size.width() * size.height()) << file.toStdString();
        QImageReader svg(QLatin1Char(':') + symbolImage(name).path());
        // Has to be set before read(), so that the SVG is drawn at the picture's size and not
        // scaled afterwards.
        svg.setScaledSize(size);
        const QImage drawn = svg.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.size(), size) << file.toStdString();
        int differing = 0;
        bool covered = false;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // The bytes are plain char, which may be signed: without the cast a coverage of
                // 255 could read as -1 and never equal qAlpha().
                const int alpha = static_cast<uchar>(coverage[y * size.width() + x]);
                // Adds 1 for a pixel that differs. Counting gives one failure per picture instead
                // of one per pixel.
                differing += alpha != qAlpha(drawn.pixel(x, y));
                // Two blank images would agree at every pixel, so the picture must also cover
                // something.
                covered = covered || alpha > 0;
            }
        }
        EXPECT_EQ(differing, 0) << file.toStdString();
        EXPECT_TRUE(covered) << file.toStdString();
    }
}

TEST(SymbolImages, UnknownNamesHaveNoImage) {
    EXPECT_TRUE(symbolImage("no.such.symbol").isEmpty());
    EXPECT_TRUE(symbolImage("").isEmpty());
    // A name shaped like a path out of the symbols folder gets the same empty URL as any other
    // unknown name.
    EXPECT_TRUE(symbolImage("../fonts/Comfortaa-Bold").isEmpty());
}

TEST(SummaryItem, IsSpokenAsTitleCommaDescription) {
    EXPECT_EQ(SummaryItemView::accessibilityLabel({"id", {}, "Calories", "812 kcal"}), "Calories, 812 kcal");
    // An empty description still leaves the comma and the space after the title.
    EXPECT_EQ(SummaryItemView::accessibilityLabel({"id", {}, "Distance", ""}), "Distance, ");
}

TEST(SummaryItem, ScreensReadTheSymbolNameAndTheSpokenLabel) {
    const SummaryItemView::Item item{"id", symbolImage("flame.fill"), "Calories", "812 kcal"};
    EXPECT_EQ(item.iconName(), "flame.fill");
    EXPECT_EQ(item.spokenLabel(), "Calories, 812 kcal");
    // The URL has the right folder and extension, but its name is not a symbol, so the way back
    // must not simply cut the name out of the path.
    EXPECT_EQ(symbolName(QUrl("qrc:/symbols/unknown.svg")), "");
    EXPECT_EQ(symbolName({}), "");
}

TEST(ValueTypes, ScreensReadRowsAndBarsByTheirFieldNames) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\n"
        "QtObject {\n"
        "  property var rows; property var bar\n"
        "  readonly property string row: rows[1].title + '|' + rows[1].description + '|' + rows[1].icon\n"
        "  readonly property string spoken: rows[1].accessibilityLabel + '|' + rows[1].iconName\n"
        "  readonly property string bottom: bar.colors[0]\n"
        "  readonly property string label: bar.name + '|' + bar.value + '|' + bar.colors.length\n"
        "}",
        QUrl());
    // The bindings first run here, while rows and bar are still undefined, so they yield nothing
    // yet. Setting the two properties below makes them run again.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    object->setProperty("rows",
                        QVariantList{QVariant::fromValue(SummaryItemView::Item{"1", {}, "Calories", ""}),
                                     QVariant::fromValue(SummaryItemView::Item{"2", symbolImage("ruler.fill"),
                                                                               "Distance", "3.46 km"})});
    object->setProperty("bar", QVariant::fromValue(BarChart::Item{
                                   "3", "07", 52.5, {QColor(234, 37, 26), QColor(255, 59, 48)}, "07:00"}));
    EXPECT_EQ(object->property("row").toString(), "Distance|3.46 km|qrc:/symbols/ruler.fill.svg");
    EXPECT_EQ(object->property("spoken").toString(), "Distance, 3.46 km|ruler.fill");
    // A colour bound to a string becomes its hexadecimal name: 234, 37, 26 is ea, 25, 1a.
    EXPECT_EQ(object->property("bottom").toString(), "#ea251a");
    EXPECT_EQ(object->property("label").toString(), "07|52.5|2");
}

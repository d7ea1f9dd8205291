#!/usr/bin/env bash
# Renders the application icon's PNGs (24, 32, 64, 128) from assets/icons/torvella.svg with Qt's SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/render.cpp" <<'CPP'
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid())
        return 1;
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        const QString path = QString::fromLocal8Bit(argv[2]).arg(size);
        if (!image.save(path))
            return 1;
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
CPP
# shellcheck disable=SC2046
g++ -std=c++20 -fPIC -o "$work/render" "$work/render.cpp" $(pkg-config --cflags --libs Qt6Gui Qt6Svg)
QT_QPA_PLATFORM=offscreen "$work/render" assets/icons/torvella.svg "assets/icons/torvella-%1.png" 24 32 64 128

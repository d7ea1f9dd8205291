// Whether every text of a window fits its control: a style that notes each text the widgets draw
// through it, and a walk over the window's visible controls that checks where each text lands.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QTextLayout>
#include <QToolButton>

#include "ArtworkBox.h"
#include "ScaledLayout.h"
#include "TitleGlyph.h"

// One text as a style drew it.
struct TDrawnText {
    QString Text;
    QRectF Room; // the content rectangle the style gave the text, in the control's coordinates
    QRectF Box;  // the text's bounding box there
};

// The first and last lines of text as the painter breaks it in a room width wide.
inline std::pair<QString, QString> EdgeLines(const QString& text, const QFont& font, QPaintDevice* device, qreal width,
                                              bool wrap)
{
    QTextLayout layout(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator), font, device);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    const auto lineText = [&](int i) {
        const QTextLine line = layout.lineAt(i);
        return text.mid(line.textStart(), line.textLength()).trimmed();
    };
    return {lineText(0), lineText(layout.lineCount() - 1)};
}

// The text's bounding box as the painter lays it out in room with flags: across, from the first to the
// last glyph's advance (leading and trailing spaces hold no ink); down, from the ink of the first line
// to that of the last, since the room a line keeps for accents and descenders it lacks is never drawn.
inline QRectF TextBox(const QFont& font, QPaintDevice* device, const QRectF& room, int flags, const QString& text)
{
    const QFontMetricsF metrics(font, device);
    const QRectF laid = metrics.boundingRect(room, flags, text);
    QString shown = text;
    if (flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic))
        shown.remove(QRegularExpression(QStringLiteral("&(?!&)"))).replace(QStringLiteral("&&"), QStringLiteral("&"));
    const QString trimmed = shown.trimmed();
    if (trimmed.isEmpty())
        return {};
    qreal left = laid.left(), right = laid.right();
    if (!shown.contains(QLatin1Char('\n')) && !(flags & Qt::TextWordWrap)) {
        // The laid box is a whole number of pixels wide: a text aligned to the right starts inside it.
        const qsizetype leading = shown.indexOf(trimmed);
        const qreal start = (flags & Qt::AlignRight)
                                ? laid.right() - metrics.horizontalAdvance(shown.left(leading + trimmed.size()))
                                : laid.left();
        left = start + metrics.horizontalAdvance(shown.left(leading));
        right = left + metrics.horizontalAdvance(trimmed);
    }
    const auto [first, last] = EdgeLines(shown, font, device, room.width(), flags & Qt::TextWordWrap);
    // A line without ink keeps its whole height.
    const qreal top = first.isEmpty() ? laid.top() : laid.top() + metrics.ascent() + metrics.tightBoundingRect(first).top();
    const qreal bottom =
        last.isEmpty() ? laid.bottom() : laid.bottom() - metrics.descent() + metrics.tightBoundingRect(last).bottom();
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The application's style, unchanged, which also notes every text drawn through it.
class TTextRecorder : public QProxyStyle {
public:
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole role = QPalette::NoRole) const override
    {
        if (!text.isEmpty()) {
            const QRectF room = painter->worldTransform().mapRect(QRectF(rect));
            Drawn.push_back({text, room, TextBox(painter->font(), painter->device(), room, flags, text)});
        }
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
    }

    mutable QList<TDrawnText> Drawn;
};

namespace TextFit {

// Two pixels of the design, at the scale of the nearest scaled layout above the control.
inline QSizeF Gap(const QWidget& control)
{
    for (const QWidget* w = &control; w != nullptr; w = w->parentWidget())
        if (const auto* layout = qobject_cast<const TScaledLayout*>(w))
            return {2 * layout->ScaleX(), 2 * layout->ScaleY()};
    return {2, 2};
}

// A button's text keeps the gap from the button's edge too, however little padding its style gives.
inline bool KeepsClearOfEdge(const QWidget& control)
{
    return qobject_cast<const QPushButton*>(&control) != nullptr || qobject_cast<const QToolButton*>(&control) != nullptr;
}

// The text the player reads on a control, for controls that show one.
inline QString ShownText(const QWidget& control)
{
    if (dynamic_cast<const TTitleGlyph*>(&control) != nullptr)
        return {}; // a window-button glyph, drawn as a shape
    if (const auto* combo = qobject_cast<const QComboBox*>(&control))
        return combo->currentText();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    return {};
}

inline QString Describe(const QRectF& r)
{
    return QStringLiteral("(%1, %2 %3 x %4)")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

// What is wrong with the texts that control draws now (nothing: an empty list).
inline QStringList FaultsOf(QWidget& control, TTextRecorder& recorder)
{
    QStringList faults;
    const QString name = control.objectName().isEmpty() ? QLatin1String(control.metaObject()->className())
                                                        : control.objectName();
    recorder.Drawn.clear();
    QImage canvas(control.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    control.render(&canvas, QPoint(), QRegion(), QWidget::RenderFlags()); // the control alone
    const QList<TDrawnText> drawn = recorder.Drawn;
    if (drawn.isEmpty()) {
        if (!ShownText(control).isEmpty())
            faults << QStringLiteral("%1 shows \"%2\" but did not draw it through its style, so it is not checked")
                          .arg(name, ShownText(control));
        return faults;
    }

    const QSizeF gap = Gap(control);
    QList<QPair<QString, QRectF>> pictures;
    for (const TArtworkBox* picture : control.findChildren<TArtworkBox*>())
        if (picture->isVisible())
            pictures.append({picture->objectName(), QRectF(picture->mapTo(&control, QPoint(0, 0)), picture->size())});

    // A glyph past its room by less than half a pixel loses no more than a faint antialiased edge.
    constexpr qreal Slack = 0.5;
    for (const TDrawnText& text : drawn) {
        const QString what = QStringLiteral("%1 \"%2\" at %3 x %4: its box %5")
                                 .arg(name, text.Text)
                                 .arg(control.width())
                                 .arg(control.height())
                                 .arg(Describe(text.Box));
        if (!text.Room.adjusted(-Slack, -Slack, Slack, Slack).contains(text.Box))
            faults << what + QStringLiteral(" leaves its room %1").arg(Describe(text.Room));
        const QRectF clear = text.Box.adjusted(-gap.width(), -gap.height(), gap.width(), gap.height());
        if (KeepsClearOfEdge(control) && !QRectF(control.rect()).adjusted(-Slack, -Slack, Slack, Slack).contains(clear))
            faults << what + QStringLiteral(" comes within %1 x %2 pixels of the edge %3")
                                 .arg(gap.width(), 0, 'f', 1)
                                 .arg(gap.height(), 0, 'f', 1)
                                 .arg(Describe(control.rect()));
        for (const auto& [pictureName, bounds] : pictures)
            if (clear.intersects(bounds))
                faults << what + QStringLiteral(" comes within %1 pixels of its picture %2 %3")
                                     .arg(gap.width(), 0, 'f', 1)
                                     .arg(pictureName, Describe(bounds));
    }
    return faults;
}

// Every fault of every visible control in root, root included. A combo box is checked with each of
// its items shown, since the player may choose any.
inline QStringList Faults(QWidget& root, TTextRecorder& recorder)
{
    QList<QWidget*> controls = root.findChildren<QWidget*>();
    controls.prepend(&root);
    QStringList faults;
    for (QWidget* control : controls) {
        if (!control->isVisible() || control->size().isEmpty())
            continue;
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            const QSignalBlocker quiet(combo);
            const int chosen = combo->currentIndex();
            for (int i = 0; i < combo->count(); ++i) {
                combo->setCurrentIndex(i);
                faults << FaultsOf(*combo, recorder);
            }
            combo->setCurrentIndex(chosen);
            continue;
        }
        faults << FaultsOf(*control, recorder);
    }
    return faults;
}

} // namespace TextFit

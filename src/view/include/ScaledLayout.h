// A container that shows its descendants at their reference bounds scaled to its own size.
#pragma once

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

// The client area's reference size: the main window's layout and the panels over it are placed in it.
inline constexpr QSizeF ClientReference(700, 480);
// The width there of the side's counter of remaining actions (the window's and the try-it boards'):
// two digits of its font.
inline constexpr qreal CounterWidth = 40;

// Children keep their reference geometry times (width / reference width, height / reference height);
// fonts scale with the height and stretch horizontally by the ratio of the two scales.
class TScaledLayout : public QWidget {
    Q_OBJECT
public:
    TScaledLayout(QWidget* parent, QSizeF reference);

    // Keeps widget (any descendant) at bounds given in reference units, relative to its parent.
    void Place(QWidget* widget, const QRectF& bounds);
    // The same, and gives it font, whose pixel size is the reference one.
    void Place(QWidget* widget, const QRectF& bounds, const QFont& font);
    // Changes the reference font of a placed widget and applies it at the present scale.
    void SetReferenceFont(QWidget* widget, const QFont& font);

    QSizeF Reference() const { return FReference; }
    qreal ScaleX() const;
    qreal ScaleY() const;

    // Reference bounds scaled by (sx, sy), each edge rounded so that neighbours still abut.
    static QRect ScaledRect(const QRectF& bounds, qreal sx, qreal sy);
    // A reference font at scale (sx, sy): pixel size times sy, rounded; its own stretch times sx and
    // divided by the rounding's growth, so that its widths scale by sx.
    static QFont ScaledFont(const QFont& font, qreal sx, qreal sy);

signals:
    // Every placed widget has followed a new size.
    void Rescaled();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct TItem {
        QPointer<QWidget> Widget;
        QRectF Bounds;
        bool HasFont = false;
        QFont Font;
    };
    TItem& Item(QWidget* widget);
    void Apply(QWidget* widget, const TItem& item) const;

    QSizeF FReference;
    QHash<QWidget*, TItem> FItems;
};

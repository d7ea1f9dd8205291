// rTitleBar: the window's own title bar with its caption, icon and the four window buttons.
#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class TArtworkBox;
class TScaledLayout;
class TTitleGlyph;

// rAbout, rMinimize, rMaximize, rClose: a transparent rectangle that lights up under the pointer.
class TTitleButton : public QWidget {
    Q_OBJECT
public:
    TTitleButton(QWidget* parent, const QString& name);

    QColor Fill() const { return FFill; }
    void SetFill(QColor fill);

signals:
    void Entered(TTitleButton* button);
    void Left(TTitleButton* button);
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor FFill = Qt::transparent;
    bool FPressed = false;
};

class TTitleBar : public QWidget {
    Q_OBJECT
public:
    // Colours of the bar and of its buttons.
    static constexpr QRgb ActiveFill = 0xFFB0C4DE;
    static constexpr QRgb InactiveFill = 0xFFA9A9A9;
    static constexpr QRgb FirstFill = 0xFFE0E0E0;
    static constexpr QRgb ButtonRest = 0x00000000;
    static constexpr QRgb CloseHover = 0xFFFF0000;
    static constexpr QRgb ButtonHover = 0xE0E0E0E0;

    // Builds the bar and its controls inside layout (reference 700 x 480), at the top.
    explicit TTitleBar(TScaledLayout& layout);

    QColor Fill() const { return FFill; }
    void SetFill(QColor fill);

    // Handlers.
    void FormActivate();
    void FormDeactivate();
    void rTitleBarMouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                            bool doubleClick);
    void rBtnMouseEnter(TTitleButton* sender);
    void rBtnMouseLeave(TTitleButton* sender);
    void rMaximizeClick();
    void rMinimizeClick();
    void rCloseClick();

    QLabel* lShadow;
    QLabel* lCaption;
    TArtworkBox* rIcon;
    TTitleButton* rAbout;
    TTitleButton* rMinimize;
    TTitleButton* rMaximize;
    TTitleButton* rClose;
    TTitleGlyph* lAbout;
    TTitleGlyph* lMinimize;
    TTitleGlyph* lMaximize;
    TTitleGlyph* lClose;
    // The game's files: a menu button drawn with our artwork, and the deal's number beside the caption.
    TTitleButton* rMenu;
    TArtworkBox* rMenuPicture;
    QLabel* lDealNumber;

signals:
    // rAboutClick: the window shows its about overlay.
    void AboutClicked();
    // rMenuClick: the window shows the menu of the game's files.
    void MenuClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void AddFileControls(TScaledLayout& layout);
    TTitleButton* AddButton(TScaledLayout& layout, const QString& name, int left, TTitleGlyph*& glyph,
                            const QString& text, const QString& spoken);

    QColor FFill = QColor::fromRgba(FirstFill);
};

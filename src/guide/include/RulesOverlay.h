// slRules: the rules panel over the whole client area, one illustrated page at a time. Escape, a
// click on the veil or the close button hides it; the game beneath goes on untouched.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "OverlayPanel.h"

class QFrame;
class TAboutBackground;
class TRulesIllustration;
class TRulesTryBoard;
class TTitleGlyph;

class TRulesOverlay : public TOverlayPanel {
    Q_OBJECT
public:
    explicit TRulesOverlay(QWidget* parent);

    // Open() shows the panel on the page last shown during this run and takes the keys.
    void rBackRulesClick();
    void btnPreviousClick();
    void btnNextClick();

    int Page() const { return FPage; }
    void ShowPage(int page);

    // « Essayer » / « Voir l'image »: a page's live board in place of its picture, kept from page to page
    // until the picture is asked for again.
    void btnRulesTryClick();
    void btnTryAgainClick();
    void btnTryUndoClick();
    bool Trying() const { return FTrying; }
    // "Avec animations" for the try-it boards.
    void SetAnimations(bool on);

    TAboutBackground* rBackRules;
    QFrame* pnlRules;
    QLabel* lRulesTitle;
    QPushButton* btnRulesClose;
    TRulesIllustration* pbRulesPicture;
    QLabel* lRulesText;
    QPushButton* btnPrevious;
    QLabel* lRulesPage;
    QPushButton* btnNext;
    QPushButton* btnRulesTry;
    // Built on first use.
    TRulesTryBoard* pnlTry = nullptr;
    QLabel* lRulesTryMessage = nullptr;
    QLabel* lRulesTry = nullptr;
    QPushButton* btnTryUndo = nullptr;
    QPushButton* btnTryAgain = nullptr;

protected:
    // The arrows turn the pages.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateTry();
    void ShowTry();
    void ShowTryStatus();

    int FPage = 1;
    bool FTrying = false;
    bool FAnimations = true;
};

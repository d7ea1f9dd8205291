// slRules: the rules panel over the whole client area, one illustrated page at a time. Escape, a
// click on the veil or the close button hides it; the game beneath goes on untouched.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "ScaledLayout.h"

class QFrame;
class TAboutBackground;
class TRulesIllustration;
class TTitleGlyph;

class TRulesOverlay : public TScaledLayout {
    Q_OBJECT
public:
    explicit TRulesOverlay(QWidget* parent);

    // Shows the panel on the page last shown during this run and takes the keys.
    void Open();
    void rBackRulesClick();
    void btnPreviousClick();
    void btnNextClick();

    int Page() const { return FPage; }
    void ShowPage(int page);

    TAboutBackground* rBackRules;
    QFrame* pnlRules;
    QLabel* lRulesTitle;
    QPushButton* btnRulesClose;
    TRulesIllustration* pbRulesPicture;
    QLabel* lRulesText;
    QPushButton* btnPrevious;
    QLabel* lRulesPage;
    QPushButton* btnNext;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Tab stays with the panel: a control beneath it taking the focus would take Escape with it.
    bool focusNextPrevChild(bool next) override;

private:
    int FPage = 1;
};

// The main window's keys: each control's shortcut, shown in its tooltip. The board takes its own
// keys (the focus ring, the actions) through its interface.
#include <QAbstractButton>
#include <QCheckBox>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "DisplayText.h"
#include "TitleBar.h"
#include "TorvellaMain.h"

namespace {

// The control answers its key in the whole window; its tooltip names it as the desktop writes it.
void GiveShortcut(QAbstractButton& control, const QString& name, const QKeySequence& key)
{
    control.setShortcut(key);
    control.setToolTip(KeyToolTip(name, key));
}

} // namespace

void TTorvellaMain::CreateShortcuts()
{
    GiveShortcut(*btnPlay, QStringLiteral("Jouer"), QKeySequence(Qt::CTRL | Qt::Key_N));
    GiveShortcut(*btnUndo, QStringLiteral("Annuler"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    GiveShortcut(*btnRules, QString::fromUtf8("Règles"), QKeySequence(Qt::Key_F1));
    GiveShortcut(*cbAnimation, QStringLiteral("Avec animations"), QKeySequence(Qt::Key_A));
    // « À propos » is a button of our own title bar, not a QAbstractButton: its key is the window's.
    const QKeySequence aboutKey(Qt::SHIFT | Qt::Key_F1);
    connect(new QShortcut(aboutKey, this), &QShortcut::activated, this, &TTorvellaMain::rAboutClick);
    rTitleBar->rAbout->setToolTip(KeyToolTip(QString::fromUtf8("À propos"), aboutKey));
}

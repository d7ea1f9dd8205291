// The main window's keys: each control's shortcut, shown in its tooltip. The board takes its own
// keys (the focus ring, the actions) through its interface.
#include <QAbstractButton>
#include <QCheckBox>
#include <QKeySequence>
#include <QPushButton>

#include "DisplayText.h"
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
}

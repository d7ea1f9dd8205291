// A text as the player reads it: French spacing, and Qt's line break "\n" for the game's "\r\n".
#pragma once

#include <QKeySequence>
#include <QString>
#include <string>

#include "FrenchSpacing.h"

inline QString DisplayText(const std::string& text)
{
    return QString::fromStdString(GameTexts::FrenchSpacing(text)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

inline QString DisplayText(const QString& text)
{
    return DisplayText(text.toStdString());
}

// A control's tooltip naming its key as the desktop writes it: « Indice (H) ».
inline QString KeyToolTip(const QString& name, const QKeySequence& key)
{
    return DisplayText(QStringLiteral("%1 (%2)").arg(name, key.toString(QKeySequence::NativeText)));
}

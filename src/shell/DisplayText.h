// A text as the player reads it: French spacing, and Qt's line break "\n" for the game's "\r\n".
#pragma once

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

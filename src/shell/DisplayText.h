// The game's texts break lines with "\r\n"; Qt's labels break them with "\n".
#pragma once

#include <QString>
#include <string>

inline QString DisplayText(const std::string& text)
{
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

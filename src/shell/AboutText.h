// The five lines of the about panel's lInfo, as the game writes them ("\r\n" between lines).
#pragma once

#include <QString>

// "Jeu gratuit", "Version 0.2", the platform line (the system it runs on and the build's pointer
// width, e.g. "Linux 64 bits"), "Novembre 2024" and the credit line.
QString AboutInfoText();
// The platform line alone.
QString PlatformLine();

// Qt's own texts in French: the buttons and labels of the file dialog when the desktop offers none
// of its own, and of the standard menus.
#pragma once

// Loads Qt's French translations when they are installed (Debian's qt6-translations-l10n); without
// them Qt's few texts stay in English and nothing else changes.
void InstallQtTranslations();

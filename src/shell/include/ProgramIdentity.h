// The program's name, desktop entry and icon, as the desktop shows them.
#pragma once

// Names the application, and has its icon drawn on another thread meanwhile.
void SetProgramIdentity();
// Gives the application its icon, before its window is shown: the cell-with-blue-pawn artwork at 24,
// 32, 64 and 128.
void SetProgramIcon();

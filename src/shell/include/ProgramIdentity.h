// The program's name, desktop entry and icon, as the desktop shows them.
#pragma once

// Names the application and gives it its icon: the cell-with-blue-pawn artwork at 24, 32, 64 and 128.
void SetProgramIdentity();

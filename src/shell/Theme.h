// The program's widget theme ("TorvellaStyle"): a style sheet stored among its resources.
#pragma once

// Applies the theme to the whole application; a theme that cannot be read leaves the default look
// and says nothing. Returns whether it was applied.
bool ApplyTheme();

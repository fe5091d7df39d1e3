// Gives the precompiled-header target a source of its own.

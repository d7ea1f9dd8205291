// The game object: its construction and the option that decides whether actions animate.
#include "Game.h"

TTorvellaGame::TTorvellaGame(TGenerator& generator, IMessageSink& messages)
    : FGenerator(generator), FMessages(messages)
{
}

void TTorvellaGame::SetAnimations(bool on)
{
    FState.AnimationsOn = on;
}

#pragma once

class Harness;

// Has the server count that many flawless wins for the stored player, each with a video and a metal collection, without
// the playing. Ten are enough for any daily quest.
void CountWins(Harness& game, int wins);

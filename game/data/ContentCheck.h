#pragma once
// What must hold across the authored content for the game to work, beyond each file
// reading well: every identifier, picture and material names something that exists;
// catalog identifiers follow the identifier scheme; every colour picks a filled band of
// its colour table; levels name masks, skins and backgrounds that exist and each target
// material agrees with its nail; every item a board lists knows that map and board;
// every catalog item is owned from the start or given by some level, and every gift
// sits on a board it can fly to. Each problem is one `file: field: what is wrong` line.
#include "game/data/AuthoredContent.h"
#include "game/data/ContentProblems.h"

namespace Game {

void CheckContent(const AuthoredContent& content, ContentProblems& problems);

// Loads all of the content, the baked puppets too, and checks it: the problems that keep
// the game from starting.
ContentProblems CheckGameContent();

}  // namespace Game

#pragma once

#include "fakes.h"
#include "scripted_random.h"
#include "table/game.h"

namespace trelvane::testing {

// A Game wired to fakes of everything it asks the desktop for.
struct GameOnFakes {
    FakeView view;
    FakeSounds sounds;
    FakeSettings settings;
    ScriptedRandom random;
    Game game{view, sounds, settings, random};
    TableState& s = game.state();
};

} // namespace trelvane::testing

// One of the four reusable customer figures. So far what the level scene's
// pet nuisance uses.
#pragma once

#include "data/DataGame.h"
#include "engine/core/Scene.h"
#include "level/PeopleData.h"

class GamePeople : public engine::Layer, public DataGame, public PeopleData {
public:
    // Shows (true) or hides the pet overlay on the figure.
    void PeoplePlayPetAct(bool on);
};

/*
 * PeoplePlayPetAct has an empty body, so calling it leaves the figure unchanged.
 */
#include "level/GamePeople.h"

void GamePeople::PeoplePlayPetAct(bool /*on*/) {}

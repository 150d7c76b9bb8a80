// Marks the classes of the Waffle restaurant (house 1); holds nothing.
#pragma once

class WaffleData {};

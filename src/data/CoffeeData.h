// Marks the classes of the Coffee restaurant (house 4); holds nothing.
#pragma once

class CoffeeData {};

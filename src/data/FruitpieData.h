// Marks the classes of the Fruitpie restaurant (house 2); holds nothing.
#pragma once

class FruitpieData {};

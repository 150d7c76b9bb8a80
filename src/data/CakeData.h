// Marks the classes of the Cake restaurant (house 3); holds nothing.
#pragma once

class CakeData {};

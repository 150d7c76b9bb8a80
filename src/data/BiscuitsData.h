// Marks the classes of the Biscuits restaurant (house 0); holds nothing.
#pragma once

class BiscuitsData {};

// Marks the classes of the SandWich restaurant (house 5); holds nothing.
#pragma once

class DataHouseSandWich {};

// Which floating hint a caller asks for. The outfit popup passes one when its
// pieces are short; the hint shown does not depend on it yet.
#pragma once

enum HINT_INFO_TYPE_ID : int {};

#pragma once
// The in-game top bar. Its view is bound to its item by the "Lobby" package's binder
// (RegisterTopBarWindows); play windows only place it and need nothing else of it.
#include "ui/Lobby/top_bar_views.h"

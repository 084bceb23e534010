#pragma once
#include "pieces/character.h"

// The engine's header for FTransform on vector-register platforms; the host has one FTransform.
#pragma once

#include "Math/Transform.h"

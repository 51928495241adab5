// The quantized vectors of network replication. The host replicates nothing, so each is a plain
// FVector under the engine's name (what code stores in them reads back unchanged).
#pragma once

#include "CoreMinimal.h"

using FVector_NetQuantize = FVector;
using FVector_NetQuantize10 = FVector;
using FVector_NetQuantize100 = FVector;
using FVector_NetQuantizeNormal = FVector;

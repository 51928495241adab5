// EName: the names built into the name table; NAME_None is the empty name.
#pragma once

#include "CoreTypes.h"

enum EName : uint32
{
#define REGISTER_NAME(Index, Name) NAME_##Name = Index,
#include "UObject/UnrealNames.inl"
#undef REGISTER_NAME
	NAME_MaxHardcodedNameIndex,
};

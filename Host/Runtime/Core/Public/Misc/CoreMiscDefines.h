// Small definitions shared by the whole module: INDEX_NONE and the constructor tags.
#pragma once

#include "HAL/Platform.h"

enum
{
	INDEX_NONE = -1
};

// Tag for constructors that initialise to zero / identity (FVector(ForceInit)).
enum EForceInit
{
	ForceInit,
	ForceInitToZero
};

// Tag for constructors that deliberately leave members uninitialised.
enum ENoInit
{
	NoInit
};

// Tag asking a constructor to build a value in place.
enum EInPlace
{
	InPlace
};

#define UE_NONCOPYABLE(TypeName)               \
	TypeName(TypeName&&) = delete;             \
	TypeName(const TypeName&) = delete;        \
	TypeName& operator=(const TypeName&) = delete; \
	TypeName& operator=(TypeName&&) = delete;

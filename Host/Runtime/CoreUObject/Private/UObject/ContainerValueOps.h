// The value operations the array, map and set properties share: each of a property's values
// (ArrayDim of them, or Count for a copy), ElementSize bytes apart, handed to the container's
// ops (FScriptArrayOps, FScriptMapOps, FScriptSetOps).
#pragma once

#include "CoreMinimal.h"

namespace ContainerValueOps
{
	template <typename TOps>
	void AssignEach(const TOps* Ops, void* Dest, const void* Src, int32 Count, int32 ElementSize)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Ops->Assign(static_cast<uint8*>(Dest) + Index * ElementSize, static_cast<const uint8*>(Src) + Index * ElementSize);
		}
	}

	template <typename TOps>
	void ConstructEach(const TOps* Ops, void* Dest, int32 Count, int32 ElementSize)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Ops->Construct(static_cast<uint8*>(Dest) + Index * ElementSize);
		}
	}

	template <typename TOps>
	void DestructEach(const TOps* Ops, void* Dest, int32 Count, int32 ElementSize)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Ops->Destruct(static_cast<uint8*>(Dest) + Index * ElementSize);
		}
	}
} // namespace ContainerValueOps

// FPropertyValueOnScope: one value of a property (all its ArrayDim elements) in memory of its own,
// constructed to the type's default when made and destroyed with the holder.
#pragma once

#include "UObject/UnrealType.h"

class FPropertyValueOnScope
{
public:
	explicit FPropertyValueOnScope(const FProperty* InProperty)
		: Property(InProperty)
		, Memory(InProperty->AllocateAndInitializeValue())
	{
	}
	~FPropertyValueOnScope()
	{
		Property->DestroyAndFreeValue(Memory);
	}
	FPropertyValueOnScope(const FPropertyValueOnScope&) = delete;
	FPropertyValueOnScope& operator=(const FPropertyValueOnScope&) = delete;

	void* Get() const
	{
		return Memory;
	}

private:
	const FProperty* Property;
	void* Memory;
};

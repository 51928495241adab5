// TEnumAsByte<E>: an enumeration value stored in one byte, for enums whose own type is wider
// (namespaced `enum Type` enums and plain enums). Reflected members of this type become byte
// properties that know their enum.
#pragma once

#include "CoreTypes.h"

template <class TEnum>
class TEnumAsByte
{
public:
	typedef TEnum EnumType;

	// Left uninitialised like the enum itself; value-initialisation (and the object system's zero
	// fill) gives the first enumerator.
	TEnumAsByte() = default;
	TEnumAsByte(const TEnumAsByte&) = default;
	TEnumAsByte& operator=(const TEnumAsByte&) = default;

	FORCEINLINE TEnumAsByte(TEnum InValue)
		: Value(static_cast<uint8>(InValue))
	{
	}
	explicit FORCEINLINE TEnumAsByte(int32 InValue)
		: Value(static_cast<uint8>(InValue))
	{
	}
	explicit FORCEINLINE TEnumAsByte(uint8 InValue)
		: Value(InValue)
	{
	}

	FORCEINLINE TEnumAsByte& operator=(TEnum InValue)
	{
		Value = static_cast<uint8>(InValue);
		return *this;
	}

	FORCEINLINE bool operator==(TEnum InValue) const { return static_cast<TEnum>(Value) == InValue; }
	FORCEINLINE bool operator!=(TEnum InValue) const { return static_cast<TEnum>(Value) != InValue; }
	FORCEINLINE bool operator==(TEnumAsByte InValue) const { return Value == InValue.Value; }
	FORCEINLINE bool operator!=(TEnumAsByte InValue) const { return Value != InValue.Value; }

	FORCEINLINE operator TEnum() const { return static_cast<TEnum>(Value); }
	FORCEINLINE TEnum GetValue() const { return static_cast<TEnum>(Value); }
	FORCEINLINE uint8 GetIntValue() const { return Value; }

	friend FORCEINLINE uint32 GetTypeHash(const TEnumAsByte& Enum) { return uint32(Enum.Value); }

private:
	uint8 Value;
};

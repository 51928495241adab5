// FIntVector: a 3D vector of int32.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

// Holds three integers with component-wise arithmetic, exact comparison and a hash over the same
// three fields, so it can serve as a key in a hashed container. Operators return new values and
// leave their operands alone; results must fit in int32.
struct CORE_API FIntVector
{
	int32 X;
	int32 Y;
	int32 Z;

	static const FIntVector ZeroValue;
	static const FIntVector NoneValue;

	// Sets nothing, so X, Y and Z must be written before they are read.
	FIntVector() {}
	constexpr FIntVector(int32 InX, int32 InY, int32 InZ)
		: X(InX)
		, Y(InY)
		, Z(InZ)
	{
	}
	// Explicit, so a lone integer cannot turn into a vector by accident in a call or comparison.
	constexpr explicit FIntVector(int32 InValue)
		: X(InValue)
		, Y(InValue)
		, Z(InValue)
	{
	}
	constexpr explicit FIntVector(EForceInit)
		: X(0)
		, Y(0)
		, Z(0)
	{
	}

	FIntVector operator+(const FIntVector& Other) const { return FIntVector(X + Other.X, Y + Other.Y, Z + Other.Z); }
	FIntVector operator-(const FIntVector& Other) const { return FIntVector(X - Other.X, Y - Other.Y, Z - Other.Z); }
	FIntVector operator*(int32 Scale) const { return FIntVector(X * Scale, Y * Scale, Z * Scale); }
	bool operator==(const FIntVector& Other) const { return X == Other.X && Y == Other.Y && Z == Other.Z; }
	bool operator!=(const FIntVector& Other) const { return !(*this == Other); }

	FString ToString() const { return FString::Printf(TEXT("X=%d Y=%d Z=%d"), X, Y, Z); }
};

inline uint32 GetTypeHash(const FIntVector& Vector)
{
	return HashCombine(HashCombine(GetTypeHash(Vector.X), GetTypeHash(Vector.Y)), GetTypeHash(Vector.Z));
}

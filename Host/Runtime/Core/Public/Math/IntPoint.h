// FIntPoint: a 2D point of int32.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

// Holds an integer pair and gives it component-wise arithmetic, exact comparison and a hash built
// from the same two fields, so points that compare equal also hash equal. The arithmetic is plain
// int32 with no saturation, so callers must keep results in range.
struct CORE_API FIntPoint
{
	int32 X;
	int32 Y;

	static const FIntPoint ZeroValue;
	static const FIntPoint NoneValue;

	// Leaves X and Y indeterminate; use the ForceInit form when a zero point is needed.
	FIntPoint() {}
	constexpr FIntPoint(int32 InX, int32 InY)
		: X(InX)
		, Y(InY)
	{
	}
	constexpr explicit FIntPoint(int32 InXY)
		: X(InXY)
		, Y(InXY)
	{
	}
	constexpr explicit FIntPoint(EForceInit)
		: X(0)
		, Y(0)
	{
	}

	FIntPoint operator+(const FIntPoint& Other) const { return FIntPoint(X + Other.X, Y + Other.Y); }
	FIntPoint operator-(const FIntPoint& Other) const { return FIntPoint(X - Other.X, Y - Other.Y); }
	FIntPoint operator*(int32 Scale) const { return FIntPoint(X * Scale, Y * Scale); }
	FIntPoint& operator+=(const FIntPoint& Other)
	{
		X += Other.X;
		Y += Other.Y;
		return *this;
	}
	FIntPoint& operator-=(const FIntPoint& Other)
	{
		X -= Other.X;
		Y -= Other.Y;
		return *this;
	}
	bool operator==(const FIntPoint& Other) const { return X == Other.X && Y == Other.Y; }
	bool operator!=(const FIntPoint& Other) const { return !(*this == Other); }
	int32 Size() const;
	// Worked out in int32, so the sum must not pass 2147483647: (30000, 30000) gives 1800000000,
	// which still fits.
	int32 SizeSquared() const { return X * X + Y * Y; }

	FString ToString() const { return FString::Printf(TEXT("X=%d Y=%d"), X, Y); }
};

inline uint32 GetTypeHash(const FIntPoint& Point)
{
	return HashCombine(GetTypeHash(Point.X), GetTypeHash(Point.Y));
}

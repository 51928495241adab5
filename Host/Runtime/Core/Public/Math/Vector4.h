// FVector4: four floats (homogeneous points, plane equations).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

// Adds, subtracts, scales and compares four floats, treating W like the other components. An
// FVector converts to it implicitly with W set to 1, and going back drops W without dividing by
// it.
struct CORE_API FVector4
{
	float X;
	float Y;
	float Z;
	float W;

	// W defaults to 1, so FVector4() is (0, 0, 0, 1). Use the EForceInit constructor for all
	// zeros.
	constexpr FVector4(float InX = 0.0f, float InY = 0.0f, float InZ = 0.0f, float InW = 1.0f)
		: X(InX)
		, Y(InY)
		, Z(InZ)
		, W(InW)
	{
	}
	constexpr FVector4(const FVector& InVector, float InW = 1.0f)
		: X(InVector.X)
		, Y(InVector.Y)
		, Z(InVector.Z)
		, W(InW)
	{
	}
	constexpr explicit FVector4(EForceInit)
		: X(0.f)
		, Y(0.f)
		, Z(0.f)
		, W(0.f)
	{
	}

	// W is summed as well: adding two vectors with W = 1 gives W = 2.
	FORCEINLINE FVector4 operator+(const FVector4& V) const { return FVector4(X + V.X, Y + V.Y, Z + V.Z, W + V.W); }
	FORCEINLINE FVector4 operator-(const FVector4& V) const { return FVector4(X - V.X, Y - V.Y, Z - V.Z, W - V.W); }
	FORCEINLINE FVector4 operator*(float S) const { return FVector4(X * S, Y * S, Z * S, W * S); }
	FORCEINLINE bool operator==(const FVector4& V) const { return X == V.X && Y == V.Y && Z == V.Z && W == V.W; }
	FORCEINLINE bool operator!=(const FVector4& V) const { return !(*this == V); }
	FORCEINLINE bool Equals(const FVector4& V, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance
			&& FMath::Abs(W - V.W) <= Tolerance;
	}
	FString ToString() const
	{
		return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f W=%3.3f"), double(X), double(Y), double(Z), double(W));
	}
};

// Defined here because FVector4 is complete only at this point.
inline FVector::FVector(const FVector4& V)
	: X(V.X)
	, Y(V.Y)
	, Z(V.Z)
{
}

// FVector2D: a 2D vector of floats.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

// Arithmetic, lengths, normalisation and rotation on two public floats. Binary operators return
// new values and compound ones modify the vector and return it, while the named products and
// Distance forward to the operators and DistSquared. Normalize is built on GetSafeNormal, so the
// two share one rule for short vectors. That rule differs from the FVector one, so check it before
// moving code between the two types.
struct CORE_API FVector2D
{
	float X;
	float Y;

	static const FVector2D ZeroVector;
	static const FVector2D UnitVector;
	static const FVector2D Unit45Deg;

	// Leaves the components uninitialised.
	FORCEINLINE FVector2D() {}
	constexpr FORCEINLINE FVector2D(float InX, float InY)
		: X(InX)
		, Y(InY)
	{
	}
	// Explicit, so a float does not silently become a vector with equal components.
	constexpr explicit FORCEINLINE FVector2D(float InF)
		: X(InF)
		, Y(InF)
	{
	}
	constexpr explicit FORCEINLINE FVector2D(EForceInit)
		: X(0)
		, Y(0)
	{
	}

	FORCEINLINE FVector2D operator+(const FVector2D& V) const { return FVector2D(X + V.X, Y + V.Y); }
	FORCEINLINE FVector2D operator-(const FVector2D& V) const { return FVector2D(X - V.X, Y - V.Y); }
	FORCEINLINE FVector2D operator*(const FVector2D& V) const { return FVector2D(X * V.X, Y * V.Y); }
	FORCEINLINE FVector2D operator/(const FVector2D& V) const { return FVector2D(X / V.X, Y / V.Y); }
	FORCEINLINE FVector2D operator*(float Scale) const { return FVector2D(X * Scale, Y * Scale); }
	FORCEINLINE FVector2D operator/(float Scale) const
	{
		// A single reciprocal serves both components. Scale must not be zero, as nothing here
		// tests for it.
		const float RScale = 1.f / Scale;
		return FVector2D(X * RScale, Y * RScale);
	}
	FORCEINLINE FVector2D operator+(float A) const { return FVector2D(X + A, Y + A); }
	FORCEINLINE FVector2D operator-(float A) const { return FVector2D(X - A, Y - A); }
	FORCEINLINE FVector2D operator-() const { return FVector2D(-X, -Y); }
	FORCEINLINE float operator|(const FVector2D& V) const { return X * V.X + Y * V.Y; }
	// The 2D cross product is a scalar whose sign tells the turning direction: (1,0) ^ (0,1) is 1,
	// and the reverse is -1. It is 0 for parallel vectors.
	FORCEINLINE float operator^(const FVector2D& V) const { return X * V.Y - Y * V.X; }
	FORCEINLINE FVector2D& operator+=(const FVector2D& V)
	{
		X += V.X;
		Y += V.Y;
		return *this;
	}
	FORCEINLINE FVector2D& operator-=(const FVector2D& V)
	{
		X -= V.X;
		Y -= V.Y;
		return *this;
	}
	FORCEINLINE FVector2D& operator*=(float Scale)
	{
		X *= Scale;
		Y *= Scale;
		return *this;
	}
	FORCEINLINE FVector2D& operator/=(float V)
	{
		const float RV = 1.f / V;
		X *= RV;
		Y *= RV;
		return *this;
	}
	FORCEINLINE FVector2D& operator*=(const FVector2D& V)
	{
		X *= V.X;
		Y *= V.Y;
		return *this;
	}
	FORCEINLINE bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
	FORCEINLINE bool operator!=(const FVector2D& V) const { return X != V.X || Y != V.Y; }
	// Index is not checked: 0 selects X and any other value selects Y.
	FORCEINLINE float& operator[](int32 Index) { return Index == 0 ? X : Y; }
	FORCEINLINE float operator[](int32 Index) const { return Index == 0 ? X : Y; }

	static FORCEINLINE float DotProduct(const FVector2D& A, const FVector2D& B) { return A | B; }
	static FORCEINLINE float CrossProduct(const FVector2D& A, const FVector2D& B) { return A ^ B; }
	static FORCEINLINE float DistSquared(const FVector2D& V1, const FVector2D& V2)
	{
		// Squaring removes the sign, so the order of the two points does not matter.
		return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y);
	}
	static FORCEINLINE float Distance(const FVector2D& V1, const FVector2D& V2) { return FMath::Sqrt(DistSquared(V1, V2)); }

	FORCEINLINE bool Equals(const FVector2D& V, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		// Each axis must be within Tolerance, so points can pass while lying slightly further
		// apart than that along a diagonal.
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
	}
	FORCEINLINE void Set(float InX, float InY)
	{
		X = InX;
		Y = InY;
	}
	FORCEINLINE float GetMax() const { return FMath::Max(X, Y); }
	FORCEINLINE float GetMin() const { return FMath::Min(X, Y); }
	FORCEINLINE float GetAbsMax() const { return FMath::Max(FMath::Abs(X), FMath::Abs(Y)); }
	FORCEINLINE float Size() const { return FMath::Sqrt(X * X + Y * Y); }
	FORCEINLINE float SizeSquared() const { return X * X + Y * Y; }
	FORCEINLINE bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance;
	}
	FORCEINLINE bool IsZero() const { return X == 0.f && Y == 0.f; }
	FVector2D GetSafeNormal(float Tolerance = SMALL_NUMBER) const
	{
		const float SquareSum = X * X + Y * Y;
		// Tolerance is compared with the squared length. A sum equal to it, or NaN, falls through
		// to the zero vector.
		if (SquareSum > Tolerance)
		{
			const float Scale = FMath::InvSqrt(SquareSum);
			return FVector2D(X * Scale, Y * Scale);
		}
		return FVector2D(0.f, 0.f);
	}
	// A vector that is too short becomes zero, and nothing reports it. FVector::Normalize instead
	// keeps the components and returns false.
	void Normalize(float Tolerance = SMALL_NUMBER) { *this = GetSafeNormal(Tolerance); }
	FVector2D GetRotated(float AngleDeg) const
	{
		float S, C;
		// SinCos writes both outputs and takes radians, hence the conversion.
		FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
		// A positive angle turns X towards Y: at 90 degrees C is 0 and S is 1, so (1, 0) becomes
		// (0, 1), up to rounding.
		return FVector2D(C * X - S * Y, S * X + C * Y);
	}
	FVector2D GetAbs() const { return FVector2D(FMath::Abs(X), FMath::Abs(Y)); }
	// Passes through an integer, so the components must be finite and fit its range.
	FVector2D RoundToVector() const { return FVector2D(float(FMath::RoundToInt(X)), float(FMath::RoundToInt(Y))); }
	// Infinite components also count, not just NaN.
	bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y); }

	// "X=1.000 Y=2.000"
	FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), double(X), double(Y)); }
	// Reads the ToString form; false (and the vector unchanged) when a component is missing.
	bool InitFromString(const FString& InSourceString);
};

FORCEINLINE FVector2D operator*(float Scale, const FVector2D& V)
{
	// Lets the scalar stand on the left.
	return V * Scale;
}

inline uint32 GetTypeHash(const FVector2D& Vector)
{
	// Built from the exact components, so it agrees with operator== rather than with Equals.
	return HashCombine(GetTypeHash(Vector.X), GetTypeHash(Vector.Y));
}

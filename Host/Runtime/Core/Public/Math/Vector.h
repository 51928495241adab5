// FVector: a 3D vector of floats (X forward, Y right, Z up).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector2D.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

// Component-wise arithmetic, products, lengths, normalisation and projection on three public
// floats. The binary operators return a new vector, while the compound ones change this vector and
// return it so that calls can be chained. The named static functions forward to the operators or
// to one another, so each formula has a single home: DotProduct goes through operator|, and Dist
// through DistSquared. Functions with 2D or XY in their name leave Z out of the sum. The
// normalising methods differ mainly in what they do with a very short vector, so choose between
// them by that.
struct CORE_API FVector
{
	float X;
	float Y;
	float Z;

	// The constants can only be declared here, because FVector is still incomplete inside its own
	// body. Their values are set where they are defined.
	static const FVector ZeroVector;
	static const FVector OneVector;
	static const FVector UpVector;
	static const FVector DownVector;
	static const FVector ForwardVector;
	static const FVector BackwardVector;
	static const FVector RightVector;
	static const FVector LeftVector;
	static const FVector XAxisVector;
	static const FVector YAxisVector;
	static const FVector ZAxisVector;

	// Leaves the components uninitialised, as the engine does.
	FORCEINLINE FVector() {}
	// Explicit, so a lone float never turns into a vector unasked. FVector(2.f) gives (2, 2, 2).
	constexpr explicit FORCEINLINE FVector(float InF)
		: X(InF)
		, Y(InF)
		, Z(InF)
	{
	}
	constexpr FORCEINLINE FVector(float InX, float InY, float InZ)
		: X(InX)
		, Y(InY)
		, Z(InZ)
	{
	}
	constexpr explicit FORCEINLINE FVector(const FVector2D V, float InZ)
		: X(V.X)
		, Y(V.Y)
		, Z(InZ)
	{
	}
	// The argument only selects this overload and its value is ignored. Use it where the default
	// constructor would leave the components unset.
	constexpr explicit FORCEINLINE FVector(EForceInit)
		: X(0.f)
		, Y(0.f)
		, Z(0.f)
	{
	}
	// Defined in Vector4.h, since the body needs the complete FVector4. Code that calls it must
	// include that header.
	explicit FVector(const FVector4& V);

	// Cross product.
	FORCEINLINE FVector operator^(const FVector& V) const
	{
		// The order of operands sets the sign: (1,0,0) ^ (0,1,0) gives (0,0,1), and swapping them
		// gives (0,0,-1). In C++ both ^ and | bind more loosely than + and ==, so put parentheses
		// around them inside larger expressions.
		return FVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X);
	}
	// Dot product.
	FORCEINLINE float operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }

	static FORCEINLINE FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }
	static FORCEINLINE float DotProduct(const FVector& A, const FVector& B) { return A | B; }

	FORCEINLINE FVector operator+(const FVector& V) const { return FVector(X + V.X, Y + V.Y, Z + V.Z); }
	FORCEINLINE FVector operator-(const FVector& V) const { return FVector(X - V.X, Y - V.Y, Z - V.Z); }
	// Multiplies component by component. For a single scalar result use operator|.
	FORCEINLINE FVector operator*(const FVector& V) const { return FVector(X * V.X, Y * V.Y, Z * V.Z); }
	FORCEINLINE FVector operator/(const FVector& V) const { return FVector(X / V.X, Y / V.Y, Z / V.Z); }
	FORCEINLINE FVector operator-(float Bias) const { return FVector(X - Bias, Y - Bias, Z - Bias); }
	FORCEINLINE FVector operator+(float Bias) const { return FVector(X + Bias, Y + Bias, Z + Bias); }
	FORCEINLINE FVector operator*(float Scale) const { return FVector(X * Scale, Y * Scale, Z * Scale); }
	FORCEINLINE FVector operator/(float Scale) const
	{
		// One division and three multiplications instead of three divisions, so the last bit can
		// differ from dividing each component. Scale must not be zero: the reciprocal would be
		// infinite, and a zero component times infinity is NaN.
		const float RScale = 1.f / Scale;
		return FVector(X * RScale, Y * RScale, Z * RScale);
	}
	FORCEINLINE FVector operator-() const { return FVector(-X, -Y, -Z); }
	FORCEINLINE FVector& operator+=(const FVector& V)
	{
		X += V.X;
		Y += V.Y;
		Z += V.Z;
		return *this;
	}
	FORCEINLINE FVector& operator-=(const FVector& V)
	{
		X -= V.X;
		Y -= V.Y;
		Z -= V.Z;
		return *this;
	}
	FORCEINLINE FVector& operator*=(float Scale)
	{
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		return *this;
	}
	FORCEINLINE FVector& operator/=(float V)
	{
		const float RV = 1.f / V;
		X *= RV;
		Y *= RV;
		Z *= RV;
		return *this;
	}
	FORCEINLINE FVector& operator*=(const FVector& V)
	{
		X *= V.X;
		Y *= V.Y;
		Z *= V.Z;
		return *this;
	}
	FORCEINLINE FVector& operator/=(const FVector& V)
	{
		X /= V.X;
		Y /= V.Y;
		Z /= V.Z;
		return *this;
	}
	// Exact comparison, so rounding differences count and a vector holding NaN is not even equal
	// to itself. Use Equals for computed values.
	FORCEINLINE bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
	FORCEINLINE bool operator!=(const FVector& V) const { return X != V.X || Y != V.Y || Z != V.Z; }

	FORCEINLINE float& operator[](int32 Index)
	{
		// checkSlow expands to nothing, so the caller must keep Index within 0 to 2. Whatever is
		// neither 0 nor 1 selects Z.
		checkSlow(Index >= 0 && Index < 3);
		return Index == 0 ? X : (Index == 1 ? Y : Z);
	}
	FORCEINLINE float operator[](int32 Index) const
	{
		checkSlow(Index >= 0 && Index < 3);
		return Index == 0 ? X : (Index == 1 ? Y : Z);
	}
	FORCEINLINE float& Component(int32 Index) { return (*this)[Index]; }
	FORCEINLINE float Component(int32 Index) const { return (*this)[Index]; }

	FORCEINLINE bool Equals(const FVector& V, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		// The tolerance applies to each axis separately, not to the distance between the vectors.
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
	}
	FORCEINLINE bool AllComponentsEqual(float Tolerance = KINDA_SMALL_NUMBER) const
	{
		// All three pairs are needed because closeness does not carry over. With a tolerance of 1,
		// (0, 1, 2) passes X-Y and Y-Z but fails X-Z.
		return FMath::Abs(X - Y) <= Tolerance && FMath::Abs(X - Z) <= Tolerance && FMath::Abs(Y - Z) <= Tolerance;
	}
	FORCEINLINE void Set(float InX, float InY, float InZ)
	{
		X = InX;
		Y = InY;
		Z = InZ;
	}

	FORCEINLINE float GetMax() const { return FMath::Max3(X, Y, Z); }
	// Compares magnitudes and drops the sign: for (1, -5, 3) this is 5, while GetMax gives 3.
	FORCEINLINE float GetAbsMax() const { return FMath::Max3(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
	FORCEINLINE float GetMin() const { return FMath::Min3(X, Y, Z); }
	FORCEINLINE float GetAbsMin() const { return FMath::Min3(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
	FORCEINLINE FVector ComponentMin(const FVector& Other) const
	{
		return FVector(FMath::Min(X, Other.X), FMath::Min(Y, Other.Y), FMath::Min(Z, Other.Z));
	}
	FORCEINLINE FVector ComponentMax(const FVector& Other) const
	{
		return FVector(FMath::Max(X, Other.X), FMath::Max(Y, Other.Y), FMath::Max(Z, Other.Z));
	}
	FORCEINLINE FVector GetAbs() const { return FVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
	FORCEINLINE FVector GetSignVector() const
	{
		// Zero counts as positive, so no component of the result is ever 0: (0, -2, 5) gives (1,
		// -1, 1).
		return FVector(X >= 0.f ? 1.f : -1.f, Y >= 0.f ? 1.f : -1.f, Z >= 0.f ? 1.f : -1.f);
	}

	FORCEINLINE float Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }
	// Saves the square root when lengths are only compared, but the other side must then be
	// squared too: (3, 4, 0) gives 25 here and 5 from Size.
	FORCEINLINE float SizeSquared() const { return X * X + Y * Y + Z * Z; }
	FORCEINLINE float Size2D() const { return FMath::Sqrt(X * X + Y * Y); }
	FORCEINLINE float SizeSquared2D() const { return X * X + Y * Y; }

	FORCEINLINE bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
	{
		// Tests each axis, not the length. With a tolerance of 1, (1, 1, 1) passes although it is
		// about 1.73 long.
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
	}
	FORCEINLINE bool IsZero() const { return X == 0.f && Y == 0.f && Z == 0.f; }
	FORCEINLINE bool IsUnit(float LengthSquaredTolerance = KINDA_SMALL_NUMBER) const
	{
		// The tolerance is on the squared length, where an error near 1 is about doubled: a length
		// of 1.01 is off by 0.0201 here.
		return FMath::Abs(1.0f - SizeSquared()) < LengthSquaredTolerance;
	}
	FORCEINLINE bool IsNormalized() const { return FMath::Abs(1.f - SizeSquared()) < THRESH_VECTOR_NORMALIZED; }
	FORCEINLINE bool IsUniform(float Tolerance = KINDA_SMALL_NUMBER) const { return AllComponentsEqual(Tolerance); }

	// Normalises in place when the length is not too small; returns whether it did.
	FORCEINLINE bool Normalize(float Tolerance = SMALL_NUMBER)
	{
		const float SquareSum = X * X + Y * Y + Z * Z;
		// Tolerance is compared with the squared length. A NaN sum fails this test too, so such a
		// vector is left alone and false is returned.
		if (SquareSum > Tolerance)
		{
			const float Scale = FMath::InvSqrt(SquareSum);
			X *= Scale;
			Y *= Scale;
			Z *= Scale;
			return true;
		}
		return false;
	}
	// The unit vector, or ZeroVector when the vector is too short to normalise.
	FORCEINLINE FVector GetSafeNormal(float Tolerance = SMALL_NUMBER) const
	{
		const float SquareSum = X * X + Y * Y + Z * Z;
		// An exactly unit vector is returned as it is, with no rounding from InvSqrt.
		if (SquareSum == 1.f)
		{
			return *this;
		}
		// A sum equal to Tolerance is still normalised here, whereas Normalize rejects it.
		if (SquareSum < Tolerance)
		{
			return FVector(0.f, 0.f, 0.f);
		}
		const float Scale = FMath::InvSqrt(SquareSum);
		return FVector(X * Scale, Y * Scale, Z * Scale);
	}
	FORCEINLINE FVector GetSafeNormal2D(float Tolerance = SMALL_NUMBER) const
	{
		const float SquareSum = X * X + Y * Y;
		if (SquareSum == 1.f)
		{
			// X and Y are already unit length, so only Z has to be cleared: (1, 0, 5) gives (1, 0,
			// 0).
			return Z == 0.f ? *this : FVector(X, Y, 0.f);
		}
		if (SquareSum < Tolerance)
		{
			return FVector(0.f, 0.f, 0.f);
		}
		const float Scale = FMath::InvSqrt(SquareSum);
		return FVector(X * Scale, Y * Scale, 0.f);
	}
	FORCEINLINE FVector GetUnsafeNormal() const
	{
		// No length test, so the caller must know that the vector is not zero.
		const float Scale = FMath::InvSqrt(X * X + Y * Y + Z * Z);
		return FVector(X * Scale, Y * Scale, Z * Scale);
	}
	FORCEINLINE void ToDirectionAndLength(FVector& OutDir, float& OutLength) const
	{
		OutLength = Size();
		// Here the limit applies to the length itself, not its square. Below it OutDir is zero,
		// but OutLength still holds the measured length.
		if (OutLength > SMALL_NUMBER)
		{
			const float OneOverLength = 1.f / OutLength;
			OutDir = FVector(X * OneOverLength, Y * OneOverLength, Z * OneOverLength);
		}
		else
		{
			OutDir = FVector(0.f, 0.f, 0.f);
		}
	}

	FVector GetClampedToSize(float Min, float Max) const;
	FVector GetClampedToMaxSize(float MaxSize) const;
	FVector BoundToCube(float Radius) const
	{
		// Limits each axis on its own, which can change the direction: (5, -12, 3) with Radius 10
		// gives (5, -10, 3). Radius must not be negative.
		return FVector(FMath::Clamp(X, -Radius, Radius), FMath::Clamp(Y, -Radius, Radius), FMath::Clamp(Z, -Radius, Radius));
	}
	// Dividing by A | A makes the length of A irrelevant: (3, 4, 0) onto (2, 0, 0) scales A by 6 /
	// 4 and gives (3, 0, 0). A must not be zero.
	FVector ProjectOnTo(const FVector& A) const { return A * ((*this | A) / (A | A)); }
	// Skips that division, so Normal must be unit length. With (2, 0, 0) the same input would give
	// (12, 0, 0).
	FVector ProjectOnToNormal(const FVector& Normal) const { return Normal * (*this | Normal); }
	// Rotates around Axis (unit length) by AngleDeg degrees.
	FVector RotateAngleAxis(const float AngleDeg, const FVector& Axis) const;
	FVector GridSnap(const float& GridSz) const
	{
		return FVector(FMath::GridSnap(X, GridSz), FMath::GridSnap(Y, GridSz), FMath::GridSnap(Z, GridSz));
	}
	float HeadingAngle() const;
	// The rotation that points ForwardVector along this vector (no roll).
	FRotator Rotation() const;
	FRotator ToOrientationRotator() const;
	FQuat ToOrientationQuat() const;
	// True for infinities as well as NaN, since it tests for finite values.
	bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z); }

	static FORCEINLINE float Dist(const FVector& V1, const FVector& V2) { return FMath::Sqrt(DistSquared(V1, V2)); }
	static FORCEINLINE float Distance(const FVector& V1, const FVector& V2) { return Dist(V1, V2); }
	static FORCEINLINE float DistSquared(const FVector& V1, const FVector& V2)
	{
		return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y) + FMath::Square(V2.Z - V1.Z);
	}
	static FORCEINLINE float Dist2D(const FVector& V1, const FVector& V2) { return FMath::Sqrt(DistSquared2D(V1, V2)); }
	static FORCEINLINE float DistSquared2D(const FVector& V1, const FVector& V2)
	{
		return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y);
	}
	static FORCEINLINE float DistXY(const FVector& V1, const FVector& V2) { return Dist2D(V1, V2); }

	// "X=1.000 Y=2.000 Z=3.000"
	FString ToString() const
	{
		// Keeps three decimals, so finer digits are lost when the text is read back: 0.1234
		// becomes 0.123.
		return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), double(X), double(Y), double(Z));
	}
	FString ToCompactString() const;
	// Reads the ToString form; false (and the vector unchanged) when a component is missing.
	bool InitFromString(const FString& InSourceString);
	FVector2D UnitCartesianToSpherical() const;
};

FORCEINLINE FVector operator*(float Scale, const FVector& V)
{
	// Forwards to the member operator, so both operand orders give the same result.
	return V.operator*(Scale);
}

inline uint32 GetTypeHash(const FVector& Vector)
{
	// Uses the same three components as operator==. Vectors that are merely close under Equals can
	// hash differently.
	return HashCombine(HashCombine(GetTypeHash(Vector.X), GetTypeHash(Vector.Y)), GetTypeHash(Vector.Z));
}

inline FString LexToString(const FVector& Vector)
{
	return Vector.ToString();
}

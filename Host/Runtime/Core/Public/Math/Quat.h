// FQuat: a rotation quaternion (X, Y, Z, W). A * B rotates by B first, then by A.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

// Stores a rotation as four floats and supplies the algebra for combining, inverting, comparing
// and applying it. The rotation methods assume unit length but do not check it, so code that adds,
// scales or interpolates components should call Normalize before rotating with the result.
// RotateVector is the core of the class: the axis getters and the vector operator go through it. Q
// and -Q describe one rotation, which Equals accepts and operator== does not.
struct CORE_API FQuat
{
	float X;
	float Y;
	float Z;
	float W;

	static const FQuat Identity;

	// Leaves the components uninitialised, as the engine does.
	FORCEINLINE FQuat() {}
	// ForceInit gives the identity, ForceInitToZero all zeros.
	constexpr explicit FORCEINLINE FQuat(EForceInit ZeroOrNot)
		: X(0)
		, Y(0)
		, Z(0)
		, W(ZeroOrNot == ForceInitToZero ? 0.0f : 1.0f)
	{
	}
	// Stores the four values as given; no normalisation takes place here.
	constexpr FORCEINLINE FQuat(float InX, float InY, float InZ, float InW)
		: X(InX)
		, Y(InY)
		, Z(InZ)
		, W(InW)
	{
	}
	explicit FQuat(const FRotator& R);
	// Rotation of AngleRad radians about Axis (unit length).
	FQuat(FVector Axis, float AngleRad);

	FORCEINLINE FQuat operator+(const FQuat& Q) const { return FQuat(X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W); }
	FORCEINLINE FQuat operator-(const FQuat& Q) const { return FQuat(X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W); }
	FORCEINLINE FQuat& operator+=(const FQuat& Q)
	{
		X += Q.X;
		Y += Q.Y;
		Z += Q.Z;
		W += Q.W;
		return *this;
	}
	FORCEINLINE FQuat& operator-=(const FQuat& Q)
	{
		X -= Q.X;
		Y -= Q.Y;
		Z -= Q.Z;
		W -= Q.W;
		return *this;
	}
	// Composition: (A * B).RotateVector(V) == A.RotateVector(B.RotateVector(V)).
	FORCEINLINE FQuat operator*(const FQuat& Q) const
	{
		// Operand order matters, since the cross-product terms change sign when the two sides are
		// swapped. The product of two unit quaternions is again of unit length, apart from
		// rounding.
		return FQuat(W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y, W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
			W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W, W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
	}
	// The product is built as a separate value before the assignment, so multiplying a quaternion
	// by itself in place works.
	FORCEINLINE FQuat& operator*=(const FQuat& Q)
	{
		*this = *this * Q;
		return *this;
	}
	FORCEINLINE FVector operator*(const FVector& V) const { return RotateVector(V); }
	FORCEINLINE FQuat operator*(const float Scale) const { return FQuat(Scale * X, Scale * Y, Scale * Z, Scale * W); }
	FORCEINLINE FQuat& operator*=(const float Scale)
	{
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		W *= Scale;
		return *this;
	}
	FORCEINLINE FQuat operator/(const float Scale) const
	{
		// One division replaces four. Scale must not be zero, or the components become infinite or
		// NaN.
		const float Recip = 1.0f / Scale;
		return FQuat(X * Recip, Y * Recip, Z * Recip, W * Recip);
	}
	// Four-component dot product. For unit quaternions its absolute value is the cosine of half
	// the angle between the two rotations; a negative sign means that one of them is nearer to the
	// other's negation.
	FORCEINLINE float operator|(const FQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }
	FORCEINLINE bool operator==(const FQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
	FORCEINLINE bool operator!=(const FQuat& Q) const { return !(*this == Q); }

	// Equal as rotations: Q and -Q are the same rotation.
	FORCEINLINE bool Equals(const FQuat& Q, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		// The first group compares with Q, the second with -Q by testing sums instead of
		// differences. For (0, 0, 0, 1) and (0, 0, 0, -1) the W difference is 2, but the W sum is
		// 0, so they count as equal.
		return (FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance && FMath::Abs(Z - Q.Z) <= Tolerance
				   && FMath::Abs(W - Q.W) <= Tolerance)
			|| (FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance && FMath::Abs(Z + Q.Z) <= Tolerance
				&& FMath::Abs(W + Q.W) <= Tolerance);
	}
	FORCEINLINE bool IsIdentity(float Tolerance = SMALL_NUMBER) const { return Equals(Identity, Tolerance); }

	FORCEINLINE float SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
	FORCEINLINE float Size() const { return FMath::Sqrt(SizeSquared()); }
	// The tolerance applies to the squared length, so lengths from about 0.995 to 1.005 pass.
	FORCEINLINE bool IsNormalized() const { return FMath::Abs(1.f - SizeSquared()) < THRESH_QUAT_NORMALIZED; }
	FORCEINLINE void Normalize(float Tolerance = SMALL_NUMBER)
	{
		const float SquareSum = SizeSquared();
		// Tolerance is compared with the squared length: the default 1e-8 means a length of 1e-4.
		// Anything shorter has no reliable direction and would risk a division by zero, so it
		// becomes the identity. A NaN length fails this test too and ends the same way.
		if (SquareSum >= Tolerance)
		{
			const float Scale = FMath::InvSqrt(SquareSum);
			X *= Scale;
			Y *= Scale;
			Z *= Scale;
			W *= Scale;
		}
		else
		{
			*this = Identity;
		}
	}
	FORCEINLINE FQuat GetNormalized(float Tolerance = SMALL_NUMBER) const
	{
		FQuat Result(*this);
		Result.Normalize(Tolerance);
		return Result;
	}
	// The inverse rotation (the conjugate; the quaternion must be normalised).
	FORCEINLINE FQuat Inverse() const { return FQuat(-X, -Y, -Z, W); }

	FORCEINLINE FVector RotateVector(const FVector& V) const
	{
		// V' = V + 2w(q x V) + 2 q x (q x V), with q the vector part.
		const FVector Q(X, Y, Z);
		// Sharing T reduces the formula to two cross products. For 90 degrees about Z, q is (0, 0,
		// 0.7071) and W is 0.7071; V = (1, 0, 0) gives T = (0, 1.4142, 0), then V + (0, 1, 0) +
		// (-1, 0, 0) = (0, 1, 0).
		const FVector T = (Q ^ V) * 2.f;
		return V + (T * W) + (Q ^ T);
	}
	FORCEINLINE FVector UnrotateVector(const FVector& V) const
	{
		// Negating the vector part while keeping W is the conjugate, so this undoes RotateVector
		// for a unit quaternion without building the inverse first.
		const FVector Q(-X, -Y, -Z);
		const FVector T = (Q ^ V) * 2.f;
		return V + (T * W) + (Q ^ T);
	}

	// The rotated unit X axis, which is also what GetForwardVector and Vector return.
	FORCEINLINE FVector GetAxisX() const { return RotateVector(FVector(1.f, 0.f, 0.f)); }
	FORCEINLINE FVector GetAxisY() const { return RotateVector(FVector(0.f, 1.f, 0.f)); }
	FORCEINLINE FVector GetAxisZ() const { return RotateVector(FVector(0.f, 0.f, 1.f)); }
	FORCEINLINE FVector GetForwardVector() const { return GetAxisX(); }
	FORCEINLINE FVector GetRightVector() const { return GetAxisY(); }
	FORCEINLINE FVector GetUpVector() const { return GetAxisZ(); }
	FORCEINLINE FVector Vector() const { return GetAxisX(); }

	FRotator Rotator() const;
	// (Roll, Pitch, Yaw) in degrees.
	FVector Euler() const;
	static FQuat MakeFromEuler(const FVector& Euler);
	void ToAxisAndAngle(FVector& Axis, float& Angle) const;
	// In radians, from 0 to 2 pi. Acos clamps its argument, so a W that rounding pushed just above
	// 1 gives 0 and not NaN. The sign of W counts: W = -1 gives 2 pi, though it is the same
	// rotation as W = 1.
	float GetAngle() const { return 2.f * FMath::Acos(W); }
	FVector GetRotationAxis() const;
	float AngularDistance(const FQuat& Q) const;
	void EnforceShortestArcWith(const FQuat& OtherQuat);
	bool ContainsNaN() const
	{
		// Infinities are reported as well as NaN, because the test is for finite values.
		return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W);
	}

	static FQuat FindBetweenNormals(const FVector& Normal1, const FVector& Normal2);
	static FQuat FindBetweenVectors(const FVector& Vector1, const FVector& Vector2);
	static FQuat FindBetween(const FVector& Vector1, const FVector& Vector2) { return FindBetweenVectors(Vector1, Vector2); }
	static FQuat Slerp(const FQuat& Quat1, const FQuat& Quat2, float Slerp);
	static FQuat Slerp_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, float Slerp);
	static float Error(const FQuat& Q1, const FQuat& Q2);

	// "X=0.000000000 Y=0.000000000 Z=0.000000000 W=1.000000000"
	FString ToString() const
	{
		return FString::Printf(TEXT("X=%.9f Y=%.9f Z=%.9f W=%.9f"), double(X), double(Y), double(Z), double(W));
	}
	bool InitFromString(const FString& InSourceString);
};

inline uint32 GetTypeHash(const FQuat& Quat)
{
	// Follows operator==, not Equals: Q and -Q are the same rotation but may hash differently, so
	// pick one sign before using quaternions as keys.
	return HashCombine(HashCombine(GetTypeHash(Quat.X), GetTypeHash(Quat.Y)), HashCombine(GetTypeHash(Quat.Z), GetTypeHash(Quat.W)));
}

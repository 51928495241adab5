// FRotator: a rotation as Pitch (about Y), Yaw (about Z) and Roll (about X), in degrees.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

// Keeps a rotation as three separate angles in degrees and offers arithmetic, wrapping and
// comparison on them. Angles are stored unwrapped, so 370 stays 370 until Clamp or Normalize is
// called. NormalizeAxis builds on ClampAxis, and the tolerant comparisons use it to ignore whole
// turns, while operator== and the hash work on the raw numbers. Conversion to FQuat is the route
// to true composition of rotations.
struct CORE_API FRotator
{
	float Pitch;
	float Yaw;
	float Roll;

	static const FRotator ZeroRotator;

	// Leaves the components uninitialised, as the engine does.
	FORCEINLINE FRotator() {}
	// Puts the same angle on all three axes, not on one; explicit to keep a plain float from
	// becoming a rotation.
	constexpr explicit FORCEINLINE FRotator(float InF)
		: Pitch(InF)
		, Yaw(InF)
		, Roll(InF)
	{
	}
	// The order is pitch, yaw, roll, whereas Euler vectors carry roll first; use MakeFromEuler for
	// those.
	constexpr FORCEINLINE FRotator(float InPitch, float InYaw, float InRoll)
		: Pitch(InPitch)
		, Yaw(InYaw)
		, Roll(InRoll)
	{
	}
	constexpr explicit FORCEINLINE FRotator(EForceInit)
		: Pitch(0)
		, Yaw(0)
		, Roll(0)
	{
	}
	explicit FRotator(const FQuat& Quat);

	// Adds angle by angle, which is not the same as applying one rotation after the other. Nothing
	// is wrapped: yaw 350 plus yaw 20 gives 370.
	FORCEINLINE FRotator operator+(const FRotator& R) const { return FRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
	FORCEINLINE FRotator operator-(const FRotator& R) const { return FRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }
	FORCEINLINE FRotator operator*(float Scale) const { return FRotator(Pitch * Scale, Yaw * Scale, Roll * Scale); }
	FORCEINLINE FRotator operator-() const { return FRotator(-Pitch, -Yaw, -Roll); }
	FORCEINLINE FRotator& operator*=(float Scale)
	{
		Pitch *= Scale;
		Yaw *= Scale;
		Roll *= Scale;
		return *this;
	}
	FORCEINLINE FRotator& operator+=(const FRotator& R)
	{
		Pitch += R.Pitch;
		Yaw += R.Yaw;
		Roll += R.Roll;
		return *this;
	}
	FORCEINLINE FRotator& operator-=(const FRotator& R)
	{
		Pitch -= R.Pitch;
		Yaw -= R.Yaw;
		Roll -= R.Roll;
		return *this;
	}
	// Compares the stored numbers exactly, so yaw 0 and yaw 360 differ here; Equals treats them as
	// the same.
	FORCEINLINE bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
	FORCEINLINE bool operator!=(const FRotator& R) const { return !(*this == R); }

	FORCEINLINE bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
	{
		// Wrapping to the signed range first lets angles just below 360 count as small: 359
		// becomes -1, and a full 360 becomes 0.
		return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance
			&& FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
	}
	// Whole turns count as zero, since 720 wraps to 0, but there is no tolerance for rounding
	// errors.
	FORCEINLINE bool IsZero() const { return ClampAxis(Pitch) == 0.f && ClampAxis(Yaw) == 0.f && ClampAxis(Roll) == 0.f; }
	// Equal as orientations of each axis (so 0 and 360 are equal).
	FORCEINLINE bool Equals(const FRotator& R, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		// The difference is wrapped, not the two angles, so values on either side of the seam
		// compare correctly: 350 and -10 differ by 360, which wraps to 0.
		return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance
			&& FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
	}
	// Changes this rotator in place but returns a copy, so a further call chained onto the result
	// changes only that copy.
	FORCEINLINE FRotator Add(float DeltaPitch, float DeltaYaw, float DeltaRoll)
	{
		Yaw += DeltaYaw;
		Pitch += DeltaPitch;
		Roll += DeltaRoll;
		return *this;
	}

	FRotator GetInverse() const;
	FRotator GridSnap(const FRotator& RotGrid) const;
	// The direction ForwardVector points to after this rotation.
	FVector Vector() const;
	FQuat Quaternion() const;
	// (Roll, Pitch, Yaw) as X, Y, Z.
	FVector Euler() const { return FVector(Roll, Pitch, Yaw); }
	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const;

	// Each axis in [0, 360).
	FORCEINLINE FRotator Clamp() const { return FRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll)); }
	// Each axis in (-180, 180].
	FORCEINLINE FRotator GetNormalized() const
	{
		FRotator Rot = *this;
		Rot.Normalize();
		return Rot;
	}
	FORCEINLINE FRotator GetDenormalized() const { return Clamp(); }
	FORCEINLINE void Normalize()
	{
		Pitch = NormalizeAxis(Pitch);
		Yaw = NormalizeAxis(Yaw);
		Roll = NormalizeAxis(Roll);
	}
	bool ContainsNaN() const { return !FMath::IsFinite(Pitch) || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Roll); }
	float GetManhattanDistance(const FRotator& Rotator) const;

	static FORCEINLINE float ClampAxis(float Angle)
	{
		// Fmod keeps the sign of its input, so negative angles need the extra turn below: 725
		// gives 5 at once, while -90 stays -90 and then becomes 270.
		Angle = FMath::Fmod(Angle, 360.f);
		if (Angle < 0.f)
		{
			Angle += 360.f;
		}
		return Angle;
	}
	static FORCEINLINE float NormalizeAxis(float Angle)
	{
		Angle = ClampAxis(Angle);
		// The strict comparison keeps 180 as 180, and -180 also ends there because ClampAxis has
		// made it 180. An input of 270 becomes -90.
		if (Angle > 180.f)
		{
			Angle -= 360.f;
		}
		return Angle;
	}
	static FORCEINLINE uint8 CompressAxisToByte(float Angle)
	{
		// Divides the circle into 256 steps of 1.40625 degrees. The mask wraps whole turns and
		// negatives: 90 gives 64, 360 gives 256 and so 0, and -90 gives -64 and so 192.
		return uint8(FMath::RoundToInt(Angle * 256.f / 360.f) & 0xFF);
	}
	// Returns the angle in the unsigned range: 64 gives 90 and 192 gives 270, so an original -90
	// comes back as 270.
	static FORCEINLINE float DecompressAxisFromByte(uint8 Angle) { return Angle * 360.f / 256.f; }
	// Reverses Euler(): X is roll, Y is pitch and Z is yaw, reordered here for the constructor.
	static FRotator MakeFromEuler(const FVector& Euler) { return FRotator(Euler.Y, Euler.Z, Euler.X); }

	// "P=10.000000 Y=20.000000 R=30.000000"
	FString ToString() const { return FString::Printf(TEXT("P=%f Y=%f R=%f"), double(Pitch), double(Yaw), double(Roll)); }
	FString ToCompactString() const;
	// Reads the ToString form; false (and the rotator unchanged) when a component is missing.
	bool InitFromString(const FString& InSourceString);
};

FORCEINLINE FRotator operator*(float Scale, const FRotator& R)
{
	return R.operator*(Scale);
}

inline uint32 GetTypeHash(const FRotator& Rotator)
{
	// Hashes the raw angles, in step with operator==. Rotators that match only through Equals,
	// such as yaw 0 and yaw 360, may hash differently; normalise them first if they must share a
	// key.
	return HashCombine(HashCombine(GetTypeHash(Rotator.Pitch), GetTypeHash(Rotator.Yaw)), GetTypeHash(Rotator.Roll));
}

// FTransform: scale, then rotation, then translation.
//
// A * B applies A first and then B (the engine's order): (A * B).TransformPosition(P) ==
// B.TransformPosition(A.TransformPosition(P)). The members are public and plain:
// Rotation, Translation, Scale3D.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/Axis.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

// Moves points, directions and rotations between a local space and its parent by scaling, rotating
// and translating, and reverses those steps to go back. Position methods use all three parts,
// vector methods leave out translation, and the NoScale forms leave out scale. Rotation must be of
// unit length for these results to hold, because the quaternion code treats the conjugate as the
// inverse; setters store what they are given without normalising. Comparisons work part by part
// with one shared tolerance.
struct CORE_API FTransform
{
	FQuat Rotation;
	FVector Translation;
	FVector Scale3D;

	static const FTransform Identity;

	// The identity transform.
	constexpr FORCEINLINE FTransform()
		: Rotation(0.f, 0.f, 0.f, 1.f)
		, Translation(0.f)
		, Scale3D(1.f)
	{
	}
	// Explicit, as are the other one-part constructors, so a bare vector or rotation is not
	// silently taken for a whole transform.
	constexpr explicit FORCEINLINE FTransform(const FVector& InTranslation)
		: Rotation(0.f, 0.f, 0.f, 1.f)
		, Translation(InTranslation)
		, Scale3D(1.f)
	{
	}
	constexpr explicit FORCEINLINE FTransform(const FQuat& InRotation)
		: Rotation(InRotation)
		, Translation(0.f)
		, Scale3D(1.f)
	{
	}
	explicit FORCEINLINE FTransform(const FRotator& InRotation)
		: Rotation(InRotation)
		, Translation(0.f)
		, Scale3D(1.f)
	{
	}
	// Scale defaults to 1 on each axis. The rotation is stored as passed, so a quaternion that is
	// not of unit length stays that way until NormalizeRotation.
	constexpr FORCEINLINE FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.f))
		: Rotation(InRotation)
		, Translation(InTranslation)
		, Scale3D(InScale3D)
	{
	}
	FORCEINLINE FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.f))
		: Rotation(InRotation)
		, Translation(InTranslation)
		, Scale3D(InScale3D)
	{
	}
	// Skips initialisation: the FQuat default constructor writes nothing, so set the parts before
	// reading them.
	explicit FORCEINLINE FTransform(ENoInit) {}

	// -----------------------------------------------------------------------------------------
	// Components
	// -----------------------------------------------------------------------------------------
	FORCEINLINE FVector GetLocation() const { return Translation; }
	FORCEINLINE void SetLocation(const FVector& Origin) { Translation = Origin; }
	// Returns a reference to the member, so its value follows later changes and it must not
	// outlive the transform. GetLocation returns a copy instead.
	FORCEINLINE const FVector& GetTranslation() const { return Translation; }
	FORCEINLINE void SetTranslation(const FVector& NewTranslation) { Translation = NewTranslation; }
	FORCEINLINE void AddToTranslation(const FVector& DeltaTranslation) { Translation += DeltaTranslation; }
	FORCEINLINE const FQuat& GetRotation() const { return Rotation; }
	FORCEINLINE void SetRotation(const FQuat& NewRotation) { Rotation = NewRotation; }
	// The delta stands on the right and therefore acts before the existing rotation, turning about
	// this transform's own axes. Translation is untouched.
	FORCEINLINE void ConcatenateRotation(const FQuat& DeltaRotation) { Rotation = Rotation * DeltaRotation; }
	FORCEINLINE FRotator Rotator() const { return Rotation.Rotator(); }
	FORCEINLINE const FVector& GetScale3D() const { return Scale3D; }
	FORCEINLINE void SetScale3D(const FVector& NewScale3D) { Scale3D = NewScale3D; }
	FORCEINLINE void MultiplyScale3D(const FVector& Scale3DMultiplier) { Scale3D *= Scale3DMultiplier; }
	FORCEINLINE void SetComponents(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D)
	{
		Rotation = InRotation;
		Translation = InTranslation;
		Scale3D = InScale3D;
	}
	// Uses the default constructor, so it does not depend on the static Identity having been
	// initialised.
	FORCEINLINE void SetIdentity() { *this = FTransform(); }
	// Worth calling after a long run of ConcatenateRotation calls, since rounding slowly shifts
	// the length. A quaternion too short to normalise becomes the identity.
	FORCEINLINE void NormalizeRotation() { Rotation.Normalize(); }
	FORCEINLINE bool IsRotationNormalized() const { return Rotation.IsNormalized(); }
	// Scale alone decides this, as a unit rotation has determinant 1. A negative result means the
	// transform mirrors, for example scale (-1, 1, 1); zero means that an axis is flattened.
	FORCEINLINE float GetDeterminant() const { return Scale3D.X * Scale3D.Y * Scale3D.Z; }
	FORCEINLINE float GetMaximumAxisScale() const { return Scale3D.GetAbsMax(); }
	FORCEINLINE float GetMinimumAxisScale() const { return Scale3D.GetAbsMin(); }
	FVector GetUnitAxis(EAxis::Type InAxis) const;
	FVector GetScaledAxis(EAxis::Type InAxis) const;
	bool ContainsNaN() const { return Rotation.ContainsNaN() || Translation.ContainsNaN() || Scale3D.ContainsNaN(); }

	// -----------------------------------------------------------------------------------------
	// Applying
	// -----------------------------------------------------------------------------------------
	FORCEINLINE FVector TransformPosition(const FVector& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
	// For points whose distances must keep their size: they are turned and moved, but Scale3D is
	// ignored.
	FORCEINLINE FVector TransformPositionNoScale(const FVector& V) const { return Rotation.RotateVector(V) + Translation; }
	// For offsets and directions, which have no place in space. With no rotation, scale 2 and
	// translation (10, 0, 0), the vector (1, 0, 0) becomes (2, 0, 0), while TransformPosition
	// gives (12, 0, 0). A unit direction can change length here.
	FORCEINLINE FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(Scale3D * V); }
	FORCEINLINE FVector TransformVectorNoScale(const FVector& V) const { return Rotation.RotateVector(V); }
	// Q acts first and this rotation second, turning a local rotation into one in the parent
	// space. Scale, even a mirroring one, has no part in it.
	FORCEINLINE FQuat TransformRotation(const FQuat& Q) const { return Rotation * Q; }
	FORCEINLINE FVector InverseTransformPosition(const FVector& V) const
	{
		// Undoes the forward steps in reverse order: translation, rotation, then scale. With no
		// rotation, scale 2 and translation (10, 0, 0), the point (12, 0, 0) becomes (2, 0, 0) and
		// then (1, 0, 0). An axis with zero scale has reciprocal 0, so its coordinate comes back
		// as 0, not as infinity; the original value is lost.
		return Rotation.UnrotateVector(V - Translation) * GetSafeScaleReciprocal(Scale3D);
	}
	FORCEINLINE FVector InverseTransformPositionNoScale(const FVector& V) const { return Rotation.UnrotateVector(V - Translation); }
	FORCEINLINE FVector InverseTransformVector(const FVector& V) const
	{
		// As for positions but without subtracting the translation, so it reverses
		// TransformVector. Axes of zero scale again give 0.
		return Rotation.UnrotateVector(V) * GetSafeScaleReciprocal(Scale3D);
	}
	FORCEINLINE FVector InverseTransformVectorNoScale(const FVector& V) const { return Rotation.UnrotateVector(V); }
	// The inverse goes on the left to cancel the factor that TransformRotation put there. It is a
	// conjugate, so Rotation must be normalised.
	FORCEINLINE FQuat InverseTransformRotation(const FQuat& Q) const { return Rotation.Inverse() * Q; }

	// -----------------------------------------------------------------------------------------
	// Combining
	// -----------------------------------------------------------------------------------------
	// This transform followed by Other.
	FTransform operator*(const FTransform& Other) const;
	// The product is complete before it is assigned, so Other may be this same transform.
	FTransform& operator*=(const FTransform& Other)
	{
		*this = *this * Other;
		return *this;
	}
	// The quaternion is widened to a transform without translation and with unit scale, and
	// applied after this one. Unlike ConcatenateRotation, it therefore swings Translation around
	// the parent's origin too.
	FTransform operator*(const FQuat& Other) const { return *this * FTransform(Other); }
	FTransform& operator*=(const FQuat& Other)
	{
		*this = *this * FTransform(Other);
		return *this;
	}
	// The result is computed before it is written, so OutTransform may point to A or B. None of
	// the pointers may be null, since all three are dereferenced.
	static void Multiply(FTransform* OutTransform, const FTransform* A, const FTransform* B) { *OutTransform = *A * *B; }

	FTransform Inverse() const;
	// This transform expressed relative to Other: (*this).GetRelativeTransform(Other) * Other == *this.
	FTransform GetRelativeTransform(const FTransform& Other) const;
	// The relative transform is returned by value and only then stored, so the old parts stay
	// readable during the calculation.
	void SetToRelativeTransform(const FTransform& ParentTransform) { *this = GetRelativeTransform(ParentTransform); }

	// Component-wise, with Rotation compared as a rotation (Q equals -Q).
	bool Equals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		// One tolerance serves quantities of different kinds: quaternion components, distances and
		// scale factors. A value loosened for large translations also loosens the rotation check,
		// so use the separate comparisons when the limits should differ.
		return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance)
			&& Scale3D.Equals(Other.Scale3D, Tolerance);
	}
	bool EqualsNoScale(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		// Transforms that differ only in Scale3D count as equal here.
		return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance);
	}
	bool RotationEquals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return Rotation.Equals(Other.Rotation, Tolerance);
	}
	bool TranslationEquals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return Translation.Equals(Other.Translation, Tolerance);
	}
	bool Scale3DEquals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return Scale3D.Equals(Other.Scale3D, Tolerance);
	}
	static bool AreRotationsEqual(const FTransform& A, const FTransform& B, float Tolerance = KINDA_SMALL_NUMBER)
	{
		return A.Rotation.Equals(B.Rotation, Tolerance);
	}
	static bool AreTranslationsEqual(const FTransform& A, const FTransform& B, float Tolerance = KINDA_SMALL_NUMBER)
	{
		return A.Translation.Equals(B.Translation, Tolerance);
	}
	static bool AreScale3DsEqual(const FTransform& A, const FTransform& B, float Tolerance = KINDA_SMALL_NUMBER)
	{
		return A.Scale3D.Equals(B.Scale3D, Tolerance);
	}
	// A rotation of (0, 0, 0, -1) passes as well, because the rotation part is compared without
	// regard to overall sign.
	bool IsIdentity(float Tolerance = KINDA_SMALL_NUMBER) const { return Equals(Identity, Tolerance); }

	// 1/S per component, 0 where |S| <= Tolerance.
	static FVector GetSafeScaleReciprocal(const FVector& InScale, float Tolerance = SMALL_NUMBER);

	// "Tx,Ty,Tz|Pitch,Yaw,Roll|Sx,Sy,Sz" with %f numbers.
	FString ToString() const;
	// "Rotation: ... Translation: ... Scale3D: ..." for people.
	FString ToHumanReadableString() const;
	// Reads the ToString form; false (and the transform unchanged) on malformed text.
	bool InitFromString(const FString& InSourceString);
};

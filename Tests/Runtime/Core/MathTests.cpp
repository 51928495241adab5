/*
 * Checks vector, rotator, quaternion, transform, scalar and colour maths against fixed results and
 * against identities, such as a transform followed by its inverse changing nothing. Two helpers
 * compare within a tolerance and return an AssertionResult, so a failed EXPECT_TRUE prints both
 * operands. The transform tests run nested loops over shared constant tables of named transforms
 * and points, and SCOPED_TRACE adds the sample's name to a failure.
 */
#include "CoreMinimal.h"
#include "CoreTestPrinters.h"

#include <gtest/gtest.h>

namespace
{
	::testing::AssertionResult VectorNear(const FVector& Actual, const FVector& Expected, float Tolerance = 1e-3f)
	{
		// The default tolerance of 1e-3 absorbs float rounding, which grows with coordinates near
		// 100 such as those in the samples.
		if (Actual.Equals(Expected, Tolerance))
		{
			return ::testing::AssertionSuccess();
		}
		return ::testing::AssertionFailure() << *Actual.ToString() << " != " << *Expected.ToString();
	}

	::testing::AssertionResult TransformNear(const FTransform& Actual, const FTransform& Expected, float Tolerance = 1e-3f)
	{
		if (Actual.Equals(Expected, Tolerance))
		{
			return ::testing::AssertionSuccess();
		}
		return ::testing::AssertionFailure() << *Actual.ToString() << " != " << *Expected.ToString();
	}

	// Name is only for the trace, so a failure inside the loops tells which sample caused it.
	struct FNamedTransform
	{
		const char* Name;
		FTransform Transform;
	};

	// The scales are uniform and non-zero, and new samples should stay so. A non-uniform scale
	// followed by a rotation can give a shear, which rotation, translation and scale cannot hold,
	// and a zero scale has no inverse; the composition and inverse checks would then fail.
	const FNamedTransform SampleTransforms[] = {
		{"Identity", FTransform::Identity},
		{"Translation", FTransform(FVector(10.f, -20.f, 5.f))},
		{"Yaw90", FTransform(FRotator(0.f, 90.f, 0.f))},
		{"PitchAndMove", FTransform(FRotator(30.f, 0.f, 0.f), FVector(1.f, 2.f, 3.f))},
		{"UniformScale", FTransform(FRotator(10.f, 20.f, 30.f), FVector(-5.f, 0.f, 2.f), FVector(2.f))},
		{"Everything", FTransform(FQuat(FRotator(-45.f, 135.f, 60.f)), FVector(100.f, 50.f, -25.f), FVector(0.5f))},
	};
	const FVector SamplePoints[] = {FVector(0.f), FVector(1.f, 0.f, 0.f), FVector(3.f, -4.f, 12.f), FVector(-7.5f, 2.f, 0.25f)};
} // namespace

TEST(MathTest, DefaultTransformIsIdentity)
{
	const FTransform Default;
	// A tolerance of 0 asks for an exact identity, with no rounding allowed.
	EXPECT_TRUE(Default.Equals(FTransform::Identity, 0.f));
	EXPECT_TRUE(Default.GetRotation().IsIdentity());
	EXPECT_EQ(Default.GetTranslation(), FVector::ZeroVector);
	EXPECT_EQ(Default.GetScale3D(), FVector::OneVector);
	EXPECT_TRUE(Default.IsIdentity());
	for (const FVector& Point : SamplePoints)
	{
		EXPECT_EQ(Default.TransformPosition(Point), Point);
	}

	// Zero scale as the modules' Min/Max transforms use it.
	const FTransform ZeroScale(FRotator(0, 0, 0), FVector(0, 0, 0), FVector(0, 0, 0));
	EXPECT_EQ(ZeroScale.GetScale3D(), FVector::ZeroVector);
	// Zero scale collapses any point onto the translation, which is the origin here.
	EXPECT_TRUE(VectorNear(ZeroScale.TransformPosition(FVector(5.f)), FVector::ZeroVector));
}

TEST(MathTest, CompositionAppliesTheLeftTransformFirst)
{
	for (const FNamedTransform& A : SampleTransforms)
	{
		// Six transforms against six, with four points each, give 144 comparisons, including each
		// transform with itself.
		for (const FNamedTransform& B : SampleTransforms)
		{
			SCOPED_TRACE(std::string(A.Name) + " * " + B.Name);
			const FTransform Composed = A.Transform * B.Transform;
			for (const FVector& Point : SamplePoints)
			{
				EXPECT_TRUE(VectorNear(Composed.TransformPosition(Point), B.Transform.TransformPosition(A.Transform.TransformPosition(Point))));
			}
		}
	}

	// A concrete case: move along X, then turn 90 degrees about Z.
	const FTransform Move(FVector(10.f, 0.f, 0.f));
	const FTransform Turn(FRotator(0.f, 90.f, 0.f));
	// The translation shows where the origin ends up. Move first takes it to (10, 0, 0) and Turn
	// swings that to (0, 10, 0); in the other order Turn leaves the origin alone and only the move
	// shows.
	EXPECT_TRUE(VectorNear((Move * Turn).GetTranslation(), FVector(0.f, 10.f, 0.f)));
	EXPECT_TRUE(VectorNear((Turn * Move).GetTranslation(), FVector(10.f, 0.f, 0.f)));
}

TEST(MathTest, InverseAndRelativeTransforms)
{
	for (const FNamedTransform& A : SampleTransforms)
	{
		SCOPED_TRACE(A.Name);
		EXPECT_TRUE(TransformNear(A.Transform * A.Transform.Inverse(), FTransform::Identity));
		for (const FVector& Point : SamplePoints)
		{
			EXPECT_TRUE(VectorNear(A.Transform.InverseTransformPosition(A.Transform.TransformPosition(Point)), Point));
		}
		for (const FNamedTransform& B : SampleTransforms)
		{
			// Adds to the outer trace, so a failure names both A and B.
			SCOPED_TRACE(B.Name);
			// The relative transform is A with B undone, so applying B after it must give A back.
			const FTransform Relative = A.Transform.GetRelativeTransform(B.Transform);
			EXPECT_TRUE(TransformNear(Relative * B.Transform, A.Transform));
		}
	}
}

TEST(MathTest, RotationsFollowTheEngineAxes)
{
	struct FCase
	{
		const char* Name;
		FRotator Rotator;
		FVector Forward;
	};
	// The rotator arguments are pitch, yaw and roll, in degrees.
	const FCase Cases[] = {
		{"Yaw90TurnsForwardToRight", FRotator(0.f, 90.f, 0.f), FVector(0.f, 1.f, 0.f)},
		{"Pitch90TurnsForwardUp", FRotator(90.f, 0.f, 0.f), FVector(0.f, 0.f, 1.f)},
		{"Roll90KeepsForward", FRotator(0.f, 0.f, 90.f), FVector(1.f, 0.f, 0.f)},
		{"Yaw180", FRotator(0.f, 180.f, 0.f), FVector(-1.f, 0.f, 0.f)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The quaternion, the direction vector and the direct rotation are three routes to one
		// result and must agree.
		EXPECT_TRUE(VectorNear(Case.Rotator.Quaternion().RotateVector(FVector::ForwardVector), Case.Forward));
		EXPECT_TRUE(VectorNear(Case.Rotator.Vector(), Case.Forward));
		EXPECT_TRUE(VectorNear(Case.Rotator.RotateVector(FVector::ForwardVector), Case.Forward));
	}
	// Roll turns the right vector downwards... or upwards: it is a rotation about X either way.
	const FVector RolledRight = FRotator(0.f, 0.f, 90.f).RotateVector(FVector::RightVector);
	// Only the size of Z is checked, so the direction of roll is left open here.
	EXPECT_NEAR(FMath::Abs(RolledRight.Z), 1.f, 1e-4f);
}

TEST(MathTest, RotatorQuaternionRoundTrip)
{
	// Pitch stops at 89, since at 90 yaw and roll turn about the same axis and cannot be told
	// apart. A yaw of 359 may come back as -1, which passes because Equals treats angles a full
	// turn apart as the same.
	const FRotator Rotators[] = {FRotator(0.f, 0.f, 0.f), FRotator(10.f, 20.f, 30.f), FRotator(-45.f, 170.f, -60.f),
		FRotator(89.f, -90.f, 1.f), FRotator(0.f, 359.f, 0.f)};
	for (const FRotator& Rotator : Rotators)
	{
		SCOPED_TRACE(*Rotator.ToString());
		const FQuat Quat(Rotator);
		EXPECT_TRUE(Quat.IsNormalized());
		EXPECT_TRUE(Quat.Rotator().Equals(Rotator, 1e-3f)) << *Quat.Rotator().ToString();
		EXPECT_TRUE(VectorNear(Quat.UnrotateVector(Quat.RotateVector(FVector(1.f, 2.f, 3.f))), FVector(1.f, 2.f, 3.f)));
		EXPECT_TRUE((Quat * Quat.Inverse()).IsIdentity(1e-6f));
	}
	const FQuat A(FRotator(0.f, 30.f, 0.f));
	const FQuat B(FRotator(20.f, 0.f, 0.f));
	// A quaternion product applies its right operand first, the opposite of the transform product
	// above.
	EXPECT_TRUE(VectorNear((A * B).RotateVector(FVector(1.f, 2.f, 3.f)), A.RotateVector(B.RotateVector(FVector(1.f, 2.f, 3.f)))));
	EXPECT_TRUE(FQuat(ForceInit).IsIdentity());
	// The two init tags differ for a quaternion: ForceInit gives the identity, whose W is 1, while
	// this one leaves W at 0.
	EXPECT_EQ(FQuat(ForceInitToZero).W, 0.f);
	EXPECT_TRUE(FRotator(0.f, 360.f, 0.f).Equals(FRotator::ZeroRotator));
	EXPECT_TRUE(FQuat::Slerp(A, B, 0.f).Equals(A, 1e-5f));
	EXPECT_TRUE(FQuat::Slerp(A, B, 1.f).Equals(B, 1e-5f));
}

TEST(MathTest, VectorBasics)
{
	const FVector X(1.f, 0.f, 0.f);
	const FVector Y(0.f, 1.f, 0.f);
	// The operator ^ is the cross product and | the dot product.
	EXPECT_EQ(X ^ Y, FVector::UpVector);
	EXPECT_EQ(X | Y, 0.f);
	EXPECT_EQ(FVector(3.f, 4.f, 0.f).Size(), 5.f);
	EXPECT_EQ(FVector(3.f, 4.f, 0.f).SizeSquared(), 25.f);
	// A zero vector has no direction, so the result is zero instead of a division by zero.
	EXPECT_EQ(FVector::ZeroVector.GetSafeNormal(), FVector::ZeroVector);
	EXPECT_TRUE(VectorNear(FVector(0.f, 0.f, 9.f).GetSafeNormal(), FVector::UpVector));
	EXPECT_EQ(FVector(ForceInit), FVector::ZeroVector);
	EXPECT_EQ(FVector(2.f), FVector(2.f, 2.f, 2.f));
	EXPECT_EQ(2.f * X + Y - X, FVector(1.f, 1.f, 0.f));
	EXPECT_EQ(FVector::Dist(FVector(1.f, 1.f, 1.f), FVector(1.f, 1.f, 4.f)), 3.f);
	EXPECT_STREQ(*FVector(1.f, -2.5f, 1000.f).ToString(), "X=1.000 Y=-2.500 Z=1000.000");
	EXPECT_STREQ(*FRotator(1.f, 2.f, 3.f).ToString(), "P=1.000000 Y=2.000000 R=3.000000");
	EXPECT_STREQ(*FVector2D(0.5f, 2.f).ToString(), "X=0.500 Y=2.000");

	FVector Parsed(ForceInit);
	EXPECT_TRUE(Parsed.InitFromString(TEXT("X=1.5 Y=-2 Z=3")));
	EXPECT_EQ(Parsed, FVector(1.5f, -2.f, 3.f));
	// Z is missing, so parsing fails and must leave the earlier value in place.
	EXPECT_FALSE(Parsed.InitFromString(TEXT("X=1 Y=2")));
	EXPECT_EQ(Parsed, FVector(1.5f, -2.f, 3.f));

	const FTransform Transform(FRotator(10.f, 20.f, 30.f), FVector(1.f, 2.f, 3.f), FVector(2.f));
	FTransform Reparsed;
	EXPECT_TRUE(Reparsed.InitFromString(Transform.ToString()));
	// Compared with a tolerance because the printed text may round the numbers.
	EXPECT_TRUE(TransformNear(Reparsed, Transform));
	EXPECT_FALSE(Reparsed.InitFromString(TEXT("1,2|3")));
}

TEST(MathTest, ScalarHelpers)
{
	// Halves round towards positive infinity: 2.5 gives 3 and -0.5 gives 0.
	EXPECT_EQ(FMath::RoundToInt(2.5f), 3);
	EXPECT_EQ(FMath::RoundToInt(-0.5f), 0);
	EXPECT_EQ(FMath::RoundToInt(-1.6f), -2);
	// Floor goes downwards, where a plain cast to int would give 0.
	EXPECT_EQ(FMath::FloorToInt(-0.1f), -1);
	EXPECT_EQ(FMath::CeilToInt(0.1f), 1);
	EXPECT_EQ(FMath::Clamp(15, 0, 10), 10);
	EXPECT_EQ(FMath::Clamp(-1.f, 0.f, 1.f), 0.f);
	EXPECT_TRUE(FMath::IsNearlyEqual(0.1f + 0.2f, 0.3f, KINDA_SMALL_NUMBER));
	EXPECT_TRUE(FMath::IsNearlyZero(1e-9f));
	EXPECT_FLOAT_EQ(FMath::RadiansToDegrees(PI), 180.f);
	EXPECT_FLOAT_EQ(FMath::DegreesToRadians(90.f), HALF_PI);
	// A zero divisor gives 0 here, where the C function would return NaN.
	EXPECT_EQ(FMath::Fmod(7.f, 0.f), 0.f);
	// NormalizeAxis takes off a full turn, 270 - 360 = -90, and ClampAxis adds one, -90 + 360 =
	// 270.
	EXPECT_FLOAT_EQ(FRotator::NormalizeAxis(270.f), -90.f);
	EXPECT_FLOAT_EQ(FRotator::ClampAxis(-90.f), 270.f);
	for (int32 Index = 0; Index < 100; ++Index)
	{
		// Both ends of RandRange are possible results, while FRand stays below 1.
		const int32 Value = FMath::RandRange(3, 5);
		EXPECT_TRUE(Value >= 3 && Value <= 5);
		const float Unit = FMath::FRand();
		EXPECT_TRUE(Unit >= 0.f && Unit < 1.f);
	}
}

TEST(MathTest, Colors)
{
	EXPECT_TRUE(FLinearColor(FColor::Red).Equals(FLinearColor::Red));
	EXPECT_EQ(FLinearColor::Yellow.ToFColor(true), FColor::Yellow);
	EXPECT_EQ(FColor(255, 0, 0).R, 255);
	// The packed value holds alpha, red, green and blue from the top byte down, so 0x80 is alpha
	// 128 and 0xFF is red 255.
	EXPECT_EQ(FColor(0x80FF0000u), FColor(255, 0, 0, 128));
	EXPECT_EQ(FColor(255, 0, 0, 128).DWColor(), 0x80FF0000u);
	for (uint8 Channel : {uint8(0), uint8(1), uint8(64), uint8(128), uint8(200), uint8(255)})
	{
		// The cast makes the trace print a number instead of a character.
		SCOPED_TRACE(int(Channel));
		const FColor Color(Channel, Channel, Channel, Channel);
		// Each byte goes to linear and back through the sRGB curve and must return exactly, not
		// one step off.
		EXPECT_EQ(FLinearColor(Color).ToFColor(true), Color);
	}
	EXPECT_STREQ(*FColor(1, 2, 3, 4).ToString(), "(R=1,G=2,B=3,A=4)");
	// The hex text puts alpha last, and alpha defaults to 255, hence the final FF; 16 is written
	// as 10.
	EXPECT_STREQ(*FColor(255, 16, 0).ToHex(), "FF1000FF");
	EXPECT_EQ(FColor::FromHex(TEXT("#FF1000")), FColor(255, 16, 0));
	EXPECT_STREQ(*FLinearColor(1.f, 0.5f, 0.f).ToString(), "(R=1.000000,G=0.500000,B=0.000000,A=1.000000)");
}

/*
 * Holds the out-of-line part of the math types: their named constants, interpolation and random
 * numbers, conversions between rotators, quaternions and transforms, colour encoding, and text
 * parsing. Rotators do most of their work by converting to a quaternion, and transforms combine a
 * quaternion with a translation and a per-axis scale. The InitFromString methods parse into locals
 * first and assign only on success, so a failed parse leaves the object as it was. The random
 * functions share one mutex-guarded pair of generators; nothing else here keeps mutable state
 * between calls.
 */
#include "Math/Color.h"
#include "Math/IntPoint.h"
#include "Math/IntVector.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Transform.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "Math/Vector4.h"

#include <initializer_list>
#include <mutex>
#include <random>

// ---------------------------------------------------------------------------------------------
// Constants (constexpr constructors: initialised before any code runs)
// ---------------------------------------------------------------------------------------------
const FVector2D FVector2D::ZeroVector(0.f, 0.f);
const FVector2D FVector2D::UnitVector(1.f, 1.f);
const FVector2D FVector2D::Unit45Deg(0.70710678118f, 0.70710678118f);

const FVector FVector::ZeroVector(0.f, 0.f, 0.f);
const FVector FVector::OneVector(1.f, 1.f, 1.f);
// These directions fix the axis convention used throughout: X forward, Y right, Z up.
const FVector FVector::UpVector(0.f, 0.f, 1.f);
const FVector FVector::DownVector(0.f, 0.f, -1.f);
const FVector FVector::ForwardVector(1.f, 0.f, 0.f);
const FVector FVector::BackwardVector(-1.f, 0.f, 0.f);
const FVector FVector::RightVector(0.f, 1.f, 0.f);
const FVector FVector::LeftVector(0.f, -1.f, 0.f);
const FVector FVector::XAxisVector(1.f, 0.f, 0.f);
const FVector FVector::YAxisVector(0.f, 1.f, 0.f);
const FVector FVector::ZAxisVector(0.f, 0.f, 1.f);

const FRotator FRotator::ZeroRotator(0.f, 0.f, 0.f);
const FQuat FQuat::Identity(0.f, 0.f, 0.f, 1.f);
const FTransform FTransform::Identity(FQuat(0.f, 0.f, 0.f, 1.f), FVector(0.f), FVector(1.f));

const FLinearColor FLinearColor::White(1.f, 1.f, 1.f);
const FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f);
const FLinearColor FLinearColor::Black(0.f, 0.f, 0.f);
const FLinearColor FLinearColor::Transparent(0.f, 0.f, 0.f, 0.f);
const FLinearColor FLinearColor::Red(1.f, 0.f, 0.f);
const FLinearColor FLinearColor::Green(0.f, 1.f, 0.f);
const FLinearColor FLinearColor::Blue(0.f, 0.f, 1.f);
const FLinearColor FLinearColor::Yellow(1.f, 1.f, 0.f);

const FColor FColor::White(255, 255, 255);
const FColor FColor::Black(0, 0, 0);
const FColor FColor::Transparent(0, 0, 0, 0);
const FColor FColor::Red(255, 0, 0);
const FColor FColor::Green(0, 255, 0);
const FColor FColor::Blue(0, 0, 255);
const FColor FColor::Yellow(255, 255, 0);
const FColor FColor::Cyan(0, 255, 255);
const FColor FColor::Magenta(255, 0, 255);
const FColor FColor::Orange(243, 156, 18);
const FColor FColor::Purple(169, 7, 228);
const FColor FColor::Turquoise(26, 188, 156);
const FColor FColor::Silver(189, 195, 199);
const FColor FColor::Emerald(46, 204, 113);

const FIntPoint FIntPoint::ZeroValue(0, 0);
const FIntPoint FIntPoint::NoneValue(INDEX_NONE, INDEX_NONE);
const FIntVector FIntVector::ZeroValue(0, 0, 0);
const FIntVector FIntVector::NoneValue(INDEX_NONE, INDEX_NONE, INDEX_NONE);

namespace
{
	// Reads the number after Key ("X=") anywhere in Source; false when Key is absent.
	bool ParseNumberAfter(const TCHAR* Source, const TCHAR* Key, float& OutValue)
	{
		// The search ignores case and takes the first match. OutValue is written only on success,
		// which lets callers preset a default for an optional key.
		const TCHAR* Found = FCString::Stristr(Source, Key);
		if (Found == nullptr)
		{
			return false;
		}
		OutValue = FCString::Atof(Found + FCString::Strlen(Key));
		return true;
	}

	struct FKeyedNumber
	{
		const TCHAR* Key; // "X="
		float* Value;
	};

	// Reads the number after each Key; false (the values partly read) when any Key is absent.
	bool ParseNumbersAfter(const TCHAR* Source, std::initializer_list<FKeyedNumber> Numbers)
	{
		for (const FKeyedNumber& Number : Numbers)
		{
			// Each key is searched from the start of Source, so the numbers may appear in any
			// order in the text.
			if (!ParseNumberAfter(Source, Number.Key, *Number.Value))
			{
				return false;
			}
		}
		return true;
	}

	struct FNamedAxis
	{
		const TCHAR* Name;
		float Value;
	};

	// Open, then "Name=Value" (two decimals) of each axis that is not within Tolerance of zero,
	// comma-separated, then ")".
	FString CompactAxesString(const TCHAR* Open, std::initializer_list<FNamedAxis> Axes, float Tolerance)
	{
		FString Result(Open);
		bool bNeedsSeparator = false;
		for (const FNamedAxis& Axis : Axes)
		{
			// With Open "V(", the axes X=1, Y=0, Z=-2.5 give "V(X=1.00, Z=-2.50)". Skipped axes
			// leave no key behind, so such text does not satisfy an InitFromString that requires
			// every key.
			if (!FMath::IsNearlyZero(Axis.Value, Tolerance))
			{
				if (bNeedsSeparator)
				{
					Result += TEXT(", ");
				}
				Result += FString::Printf(TEXT("%s=%.2f"), Axis.Name, double(Axis.Value));
				bNeedsSeparator = true;
			}
		}
		Result += TEXT(")");
		return Result;
	}

	// Two independent generators under one lock. Rand serves RandInit, Rand and FRand; SRand
	// serves SRandInit and SRand, so drawing from one never shifts the sequence of the other. Both
	// start from a fixed seed, so an unseeded run repeats the same numbers.
	struct FRandomStreams
	{
		std::mutex Mutex;
		std::mt19937 Rand{0x5eed};
		std::mt19937 SRand{0x5eed};
	};

	FRandomStreams& GetRandomStreams()
	{
		// Built on first use, so a call made during static initialisation still finds a
		// constructed mutex and generators.
		static FRandomStreams Streams;
		return Streams;
	}

	// Advances Engine by one step, so the caller must hold the streams' mutex. The largest result
	// is 16777215 / 16777216, which a float holds exactly and which stays below 1.
	float UnitFloat(std::mt19937& Engine)
	{
		// 24 random bits: uniform in [0, 1) in float precision.
		return float(Engine() >> 8) * (1.0f / 16777216.0f);
	}

	float SRGBToLinear(uint8 Channel)
	{
		// Dark values use a straight line and the rest a power curve. Channel 10 is about 0.0392,
		// under the limit, and becomes about 0.00304; channel 11 is about 0.0431 and takes the
		// curve.
		const float C = Channel / 255.f;
		return C <= 0.04045f ? C / 12.92f : FMath::Pow((C + 0.055f) / 1.055f, 2.4f);
	}

	// Inverse of SRGBToLinear on floats. It does not clamp, so ToFColor limits the input to 0..1
	// first.
	float LinearToSRGB(float C)
	{
		return C <= 0.0031308f ? C * 12.92f : 1.055f * FMath::Pow(C, 1.0f / 2.4f) - 0.055f;
	}
} // namespace

// ---------------------------------------------------------------------------------------------
// FMath
// ---------------------------------------------------------------------------------------------
float FMath::ClampAngle(float AngleDegrees, float MinAngleDegrees, float MaxAngleDegrees)
{
	// Works with the centre and half-width of the range, so a range may cross 0 degrees. For Min
	// 350 and Max 10, the span -340 wraps to 20, the half-width is 10 and the centre is 0; an
	// angle of 30 is then 30 from the centre and is cut back to 10.
	const float MaxDelta = FRotator::ClampAxis(MaxAngleDegrees - MinAngleDegrees) * 0.5f;
	const float RangeCenter = FRotator::ClampAxis(MinAngleDegrees + MaxDelta);
	const float DeltaFromCenter = FRotator::NormalizeAxis(AngleDegrees - RangeCenter);
	if (DeltaFromCenter > MaxDelta)
	{
		return FRotator::NormalizeAxis(RangeCenter + MaxDelta);
	}
	if (DeltaFromCenter < -MaxDelta)
	{
		return FRotator::NormalizeAxis(RangeCenter - MaxDelta);
	}
	return FRotator::NormalizeAxis(AngleDegrees);
}

float FMath::FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed)
{
	// A speed of zero or less means no smoothing: the result jumps straight to Target.
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	const float Dist = Target - Current;
	if (Square(Dist) < SMALL_NUMBER)
	{
		return Target;
	}
	// Covers a fraction of the remaining distance, so the motion slows as it nears Target. From 0
	// to 10 with DeltaTime 0.1 and speed 2, the steps give 2, then 3.6. Capping the fraction at 1
	// prevents overshoot on a long frame.
	return Current + Dist * Clamp(DeltaTime * InterpSpeed, 0.f, 1.f);
}

float FMath::FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed)
{
	const float Dist = Target - Current;
	if (Square(Dist) < SMALL_NUMBER)
	{
		return Target;
	}
	// Step is a fixed distance, unlike the fraction in FInterpTo: speed 2 over 0.1 moves by at
	// most 0.2. A zero speed therefore holds Current instead of jumping. The product must not be
	// negative, or the clamp bounds below swap over.
	const float Step = InterpSpeed * DeltaTime;
	return Current + Clamp(Dist, -Step, Step);
}

void FMath::RandInit(int32 Seed)
{
	FRandomStreams& Streams = GetRandomStreams();
	std::lock_guard<std::mutex> Lock(Streams.Mutex);
	// Restarts the sequence that Rand and FRand both consume, so calls to either one affect what
	// the other returns next.
	Streams.Rand.seed(uint32(Seed));
}

int32 FMath::Rand()
{
	FRandomStreams& Streams = GetRandomStreams();
	std::lock_guard<std::mutex> Lock(Streams.Mutex);
	// Keeps the low 15 bits, giving 0 to 32767.
	return int32(Streams.Rand() & 0x7fff);
}

float FMath::FRand()
{
	FRandomStreams& Streams = GetRandomStreams();
	std::lock_guard<std::mutex> Lock(Streams.Mutex);
	return UnitFloat(Streams.Rand);
}

void FMath::SRandInit(int32 Seed)
{
	FRandomStreams& Streams = GetRandomStreams();
	std::lock_guard<std::mutex> Lock(Streams.Mutex);
	Streams.SRand.seed(uint32(Seed));
}

float FMath::SRand()
{
	FRandomStreams& Streams = GetRandomStreams();
	std::lock_guard<std::mutex> Lock(Streams.Mutex);
	// Reproducible for a given seed however many Rand or FRand calls happen in between.
	return UnitFloat(Streams.SRand);
}

// ---------------------------------------------------------------------------------------------
// Vectors
// ---------------------------------------------------------------------------------------------
bool FVector2D::InitFromString(const FString& InSourceString)
{
	float NewX, NewY;
	if (ParseNumbersAfter(*InSourceString, {{TEXT("X="), &NewX}, {TEXT("Y="), &NewY}}))
	{
		X = NewX;
		Y = NewY;
		return true;
	}
	return false;
}

FVector FVector::GetClampedToSize(float Min, float Max) const
{
	float VecSize = Size();
	// A vector too short to have a direction gets a zero one, so the result is zero even when Min
	// is positive. Otherwise (3, 4, 0) with Max 2 has length 5 and becomes (1.2, 1.6, 0).
	const FVector VecDir = (VecSize > SMALL_NUMBER) ? (*this / VecSize) : FVector(0.f);
	VecSize = FMath::Clamp(VecSize, Min, Max);
	return VecSize * VecDir;
}

FVector FVector::GetClampedToMaxSize(float MaxSize) const
{
	// A tiny or negative limit yields zero; without this, squaring a negative MaxSize below would
	// make it act as a positive one.
	if (MaxSize < KINDA_SMALL_NUMBER)
	{
		return FVector(0.f);
	}
	const float VSq = SizeSquared();
	// Comparing squares avoids a square root for vectors that are already short enough.
	if (VSq > FMath::Square(MaxSize))
	{
		return *this * (MaxSize * FMath::InvSqrt(VSq));
	}
	return *this;
}

FVector FVector::RotateAngleAxis(const float AngleDeg, const FVector& Axis) const
{
	// Axis must be unit length: the quaternion constructor scales it by a sine without normalising
	// it.
	return FQuat(Axis, FMath::DegreesToRadians(AngleDeg)).RotateVector(*this);
}

float FVector::HeadingAngle() const
{
	FVector PlaneDir = *this;
	// Only the horizontal direction counts. Acos gives 0 to PI and cannot tell left from right, so
	// the sign of Y decides: (0, -1, 0) gives -PI/2.
	PlaneDir.Z = 0.f;
	PlaneDir = PlaneDir.GetSafeNormal();
	float Angle = FMath::Acos(PlaneDir.X);
	if (PlaneDir.Y < 0.0f)
	{
		Angle *= -1.0f;
	}
	return Angle;
}

FRotator FVector::Rotation() const
{
	// Pitch is measured against the horizontal length, which keeps it within -90 to 90. A
	// direction carries no roll, so roll is 0. For example, (1, 1, 0) gives yaw 45 and (0, 0, 1)
	// gives pitch 90.
	return FRotator(FMath::RadiansToDegrees(FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y))),
		FMath::RadiansToDegrees(FMath::Atan2(Y, X)), 0.f);
}

FRotator FVector::ToOrientationRotator() const
{
	return Rotation();
}

FQuat FVector::ToOrientationQuat() const
{
	return Rotation().Quaternion();
}

FString FVector::ToCompactString() const
{
	// Handled apart because a vector with every axis skipped would print as "V()". The per-axis
	// tolerance below is SMALL_NUMBER, so (1, 0.001, 0) still shows its Y, as "Y=0.00".
	if (IsNearlyZero())
	{
		return FString(TEXT("V(0)"));
	}
	return CompactAxesString(TEXT("V("), {{TEXT("X"), X}, {TEXT("Y"), Y}, {TEXT("Z"), Z}}, SMALL_NUMBER);
}

bool FVector::InitFromString(const FString& InSourceString)
{
	float NewX, NewY, NewZ;
	if (ParseNumbersAfter(*InSourceString, {{TEXT("X="), &NewX}, {TEXT("Y="), &NewY}, {TEXT("Z="), &NewZ}}))
	{
		Set(NewX, NewY, NewZ);
		return true;
	}
	return false;
}

FVector2D FVector::UnitCartesianToSpherical() const
{
	// Returns the angle from +Z, then the angle around Z from +X, both in radians: (0, 1, 0) gives
	// (PI/2, PI/2). The vector must not be zero, since Z is divided by its length.
	return FVector2D(FMath::Acos(Z / Size()), FMath::Atan2(Y, X));
}

// ---------------------------------------------------------------------------------------------
// FRotator
// ---------------------------------------------------------------------------------------------
FRotator::FRotator(const FQuat& Quat)
{
	*this = Quat.Rotator();
}

FRotator FRotator::GetInverse() const
{
	// Goes through a quaternion because negating the three angles also requires reversing the
	// order they are applied in, which a rotator cannot express directly.
	return Quaternion().Inverse().Rotator();
}

FRotator FRotator::GridSnap(const FRotator& RotGrid) const
{
	return FRotator(FMath::GridSnap(Pitch, RotGrid.Pitch), FMath::GridSnap(Yaw, RotGrid.Yaw), FMath::GridSnap(Roll, RotGrid.Roll));
}

FVector FRotator::Vector() const
{
	float SinPitch, CosPitch, SinYaw, CosYaw;
	// Fmod drops whole turns first, which keeps the sine and cosine arguments small. Roll is not
	// used, as turning about the forward axis leaves that axis in place.
	FMath::SinCos(&SinPitch, &CosPitch, FMath::DegreesToRadians(FMath::Fmod(Pitch, 360.f)));
	FMath::SinCos(&SinYaw, &CosYaw, FMath::DegreesToRadians(FMath::Fmod(Yaw, 360.f)));
	return FVector(CosPitch * CosYaw, CosPitch * SinYaw, SinPitch);
}

FQuat FRotator::Quaternion() const
{
	// Yaw about +Z, then pitch about -Y, then roll about -X (the engine's left-handed frame),
	// combined as Yaw * Pitch * Roll from half-angle sines and cosines.
	const float HalfDegreesToRadians = PI / 360.f;
	float SinPitch, CosPitch, SinYaw, CosYaw, SinRoll, CosRoll;
	// The angles are halved, so dropping one full turn shifts the half-angle by 180 degrees and
	// may negate the whole quaternion; q and -q are the same rotation. With yaw 90 alone, Z and W
	// are both about 0.7071.
	FMath::SinCos(&SinPitch, &CosPitch, FMath::Fmod(Pitch, 360.f) * HalfDegreesToRadians);
	FMath::SinCos(&SinYaw, &CosYaw, FMath::Fmod(Yaw, 360.f) * HalfDegreesToRadians);
	FMath::SinCos(&SinRoll, &CosRoll, FMath::Fmod(Roll, 360.f) * HalfDegreesToRadians);

	FQuat Result;
	Result.X = CosRoll * SinPitch * SinYaw - SinRoll * CosPitch * CosYaw;
	Result.Y = -CosRoll * SinPitch * CosYaw - SinRoll * CosPitch * SinYaw;
	Result.Z = CosRoll * CosPitch * SinYaw - SinRoll * SinPitch * CosYaw;
	Result.W = CosRoll * CosPitch * CosYaw + SinRoll * SinPitch * SinYaw;
	return Result;
}

FVector FRotator::RotateVector(const FVector& V) const
{
	return Quaternion().RotateVector(V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
	return Quaternion().UnrotateVector(V);
}

float FRotator::GetManhattanDistance(const FRotator& Rotator) const
{
	// Each difference is wrapped before taking its size, so yaws of 350 and 10 count as 20 apart,
	// not 340.
	return FMath::Abs(NormalizeAxis(Yaw - Rotator.Yaw)) + FMath::Abs(NormalizeAxis(Pitch - Rotator.Pitch))
		+ FMath::Abs(NormalizeAxis(Roll - Rotator.Roll));
}

FString FRotator::ToCompactString() const
{
	if (IsNearlyZero())
	{
		return FString(TEXT("R(0)"));
	}
	return CompactAxesString(TEXT("R("), {{TEXT("P"), Pitch}, {TEXT("Y"), Yaw}, {TEXT("R"), Roll}}, KINDA_SMALL_NUMBER);
}

bool FRotator::InitFromString(const FString& InSourceString)
{
	float NewPitch, NewYaw, NewRoll;
	// All three keys are required, and they use the short names that ToCompactString prints.
	if (ParseNumbersAfter(*InSourceString, {{TEXT("P="), &NewPitch}, {TEXT("Y="), &NewYaw}, {TEXT("R="), &NewRoll}}))
	{
		Pitch = NewPitch;
		Yaw = NewYaw;
		Roll = NewRoll;
		return true;
	}
	return false;
}

// ---------------------------------------------------------------------------------------------
// FQuat
// ---------------------------------------------------------------------------------------------
FQuat::FQuat(const FRotator& R)
{
	*this = R.Quaternion();
}

FQuat::FQuat(FVector Axis, float AngleRad)
{
	// Axis is used as given and must be unit length for a unit result. A 90-degree turn about Z
	// gives (0, 0, 0.7071, 0.7071).
	const float HalfAngle = 0.5f * AngleRad;
	float S, C;
	FMath::SinCos(&S, &C, HalfAngle);
	X = S * Axis.X;
	Y = S * Axis.Y;
	Z = S * Axis.Z;
	W = C;
}

FRotator FQuat::Rotator() const
{
	// Half the sine of the pitch, so a unit quaternion stays within -0.5 to 0.5. The threshold
	// below is reached about 0.08 degrees from vertical.
	const float SingularityTest = Z * X - W * Y;
	const float YawY = 2.f * (W * Z + X * Y);
	const float YawX = 1.f - 2.f * (FMath::Square(Y) + FMath::Square(Z));
	// Close to straight up or down, yaw and roll describe the same axis; keep all of it in yaw.
	const float SingularityThreshold = 0.4999995f;
	const float RadiansToDegrees = 180.f / PI;

	FRotator Result;
	// Must be set before the branches, because both vertical cases derive roll from it.
	Result.Yaw = FMath::Atan2(YawY, YawX) * RadiansToDegrees;
	if (SingularityTest < -SingularityThreshold)
	{
		Result.Pitch = -90.f;
		// Looking straight down, only the sum of yaw and roll is determined, and 2 * Atan2(X, W)
		// is minus that sum. Roll takes whatever the yaw above leaves.
		Result.Roll = FRotator::NormalizeAxis(-Result.Yaw - (2.f * FMath::Atan2(X, W) * RadiansToDegrees));
	}
	else if (SingularityTest > SingularityThreshold)
	{
		Result.Pitch = 90.f;
		// Looking straight up, 2 * Atan2(X, W) is yaw minus roll, hence the opposite sign on yaw
		// compared with the case above.
		Result.Roll = FRotator::NormalizeAxis(Result.Yaw - (2.f * FMath::Atan2(X, W) * RadiansToDegrees));
	}
	else
	{
		Result.Pitch = FMath::Asin(2.f * SingularityTest) * RadiansToDegrees;
		Result.Roll = FMath::Atan2(-2.f * (W * X + Y * Z), 1.f - 2.f * (FMath::Square(X) + FMath::Square(Y))) * RadiansToDegrees;
	}
	return Result;
}

FVector FQuat::Euler() const
{
	return Rotator().Euler();
}

FQuat FQuat::MakeFromEuler(const FVector& Euler)
{
	return FRotator::MakeFromEuler(Euler).Quaternion();
}

void FQuat::ToAxisAndAngle(FVector& Axis, float& Angle) const
{
	Angle = GetAngle();
	Axis = GetRotationAxis();
}

FVector FQuat::GetRotationAxis() const
{
	// For a unit quaternion this is the sine of the half-angle, the factor that X, Y and Z carry.
	// Max guards the square root when rounding pushes W slightly past 1.
	const float S = FMath::Sqrt(FMath::Max(1.f - (W * W), 0.f));
	if (S >= 0.0001f)
	{
		return FVector(X / S, Y / S, Z / S);
	}
	// With almost no rotation the axis is undefined and the division would blow up, so +X stands
	// in for it.
	return FVector(1.f, 0.f, 0.f);
}

float FQuat::AngularDistance(const FQuat& Q) const
{
	const float InnerProd = X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W;
	// The dot product is the cosine of half the angle between the two, and 2d^2 - 1 turns it into
	// the cosine of the full angle. Squaring also makes q and -q count as equal. Rotations 90
	// degrees apart have d = 0.7071 and give PI/2.
	return FMath::Acos((2.f * InnerProd * InnerProd) - 1.f);
}

void FQuat::EnforceShortestArcWith(const FQuat& OtherQuat)
{
	// Negating all four components keeps the rotation but moves it to the same side as OtherQuat,
	// so blending the two takes the short way round.
	if ((*this | OtherQuat) < 0.f)
	{
		X = -X;
		Y = -Y;
		Z = -Z;
		W = -W;
	}
}

namespace
{
	// Builds the rotation from A to B without trigonometry: the cross product and NormAB plus the
	// dot product are in the same ratio as the half-angle sine and cosine. NormAB must be the
	// product of both lengths. For A = +X and B = +Y this gives (0, 0, 1, 1), normalised to a
	// 90-degree turn about Z.
	FQuat FindBetweenHelper(const FVector& A, const FVector& B, float NormAB)
	{
		float W = NormAB + FVector::DotProduct(A, B);
		FQuat Result;
		// The limit scales with NormAB, so the test for opposite directions does not depend on how
		// long the vectors are.
		if (W >= 1e-6f * NormAB)
		{
			Result = FQuat(A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X, W);
		}
		else
		{
			// Opposite directions: turn half a circle about any perpendicular axis.
			W = 0.f;
			// Comparing X with Z picks a perpendicular that cannot vanish for a nonzero A.
			Result = FMath::Abs(A.X) > FMath::Abs(A.Z) ? FQuat(-A.Y, A.X, 0.f, W) : FQuat(0.f, -A.Z, A.Y, W);
		}
		Result.Normalize();
		return Result;
	}
} // namespace

FQuat FQuat::FindBetweenNormals(const FVector& Normal1, const FVector& Normal2)
{
	return FindBetweenHelper(Normal1, Normal2, 1.f);
}

FQuat FQuat::FindBetweenVectors(const FVector& Vector1, const FVector& Vector2)
{
	// One square root of the product replaces a separate root for each length.
	return FindBetweenHelper(Vector1, Vector2, FMath::Sqrt(Vector1.SizeSquared() * Vector2.SizeSquared()));
}

FQuat FQuat::Slerp_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, float Slerp)
{
	const float RawCosom = Quat1 | Quat2;
	// The weights are worked out for the shorter arc; the sign dropped here is put back on Scale1
	// below.
	const float Cosom = FMath::Abs(RawCosom);
	float Scale0, Scale1;
	if (Cosom < 0.9999f)
	{
		const float Omega = FMath::Acos(Cosom);
		const float InvSin = 1.f / FMath::Sin(Omega);
		// At Slerp 0.5 with Omega 45 degrees, both weights are sin(22.5) / sin(45), about 0.541.
		Scale0 = FMath::Sin((1.f - Slerp) * Omega) * InvSin;
		Scale1 = FMath::Sin(Slerp * Omega) * InvSin;
	}
	else
	{
		// Nearly equal rotations make the sine close to zero, so plain linear weights replace the
		// division.
		Scale0 = 1.0f - Slerp;
		Scale1 = Slerp;
	}
	// A negative dot product means the inputs lie on opposite sides; flipping Quat2's weight is
	// the same as negating Quat2.
	Scale1 = RawCosom >= 0.0f ? Scale1 : -Scale1;
	return FQuat(Scale0 * Quat1.X + Scale1 * Quat2.X, Scale0 * Quat1.Y + Scale1 * Quat2.Y, Scale0 * Quat1.Z + Scale1 * Quat2.Z,
		Scale0 * Quat1.W + Scale1 * Quat2.W);
}

FQuat FQuat::Slerp(const FQuat& Quat1, const FQuat& Quat2, float Slerp)
{
	// The linear weights can give a result slightly shorter than unit length, so it is normalised
	// here.
	return Slerp_NotNormalized(Quat1, Quat2, Slerp).GetNormalized();
}

float FQuat::Error(const FQuat& Q1, const FQuat& Q2)
{
	const float Cosom = FMath::Abs(Q1 | Q2);
	// The angle is a fraction of PI, from 0 for equal rotations to 0.5 for ones half a turn apart.
	// The cutoff treats almost equal inputs as equal and keeps Acos away from arguments above 1.
	return Cosom < 0.9999999f ? FMath::Acos(Cosom) * (1.f / PI) : 0.0f;
}

bool FQuat::InitFromString(const FString& InSourceString)
{
	float NewX, NewY, NewZ, NewW;
	// The four numbers are stored as read, without normalising.
	if (ParseNumbersAfter(*InSourceString, {{TEXT("X="), &NewX}, {TEXT("Y="), &NewY}, {TEXT("Z="), &NewZ}, {TEXT("W="), &NewW}}))
	{
		*this = FQuat(NewX, NewY, NewZ, NewW);
		return true;
	}
	return false;
}

// ---------------------------------------------------------------------------------------------
// FTransform
// ---------------------------------------------------------------------------------------------
FVector FTransform::GetUnitAxis(EAxis::Type InAxis) const
{
	switch (InAxis)
	{
	case EAxis::X:
		// Taken from the rotation alone, so scale does not affect the length.
		return Rotation.GetAxisX();
	case EAxis::Y:
		return Rotation.GetAxisY();
	case EAxis::Z:
		return Rotation.GetAxisZ();
	default:
		return FVector(0.f);
	}
}

FVector FTransform::GetScaledAxis(EAxis::Type InAxis) const
{
	switch (InAxis)
	{
	case EAxis::X:
		return TransformVector(FVector(1.f, 0.f, 0.f));
	case EAxis::Y:
		return TransformVector(FVector(0.f, 1.f, 0.f));
	case EAxis::Z:
		return TransformVector(FVector(0.f, 0.f, 1.f));
	default:
		return FVector(0.f);
	}
}

FTransform FTransform::operator*(const FTransform& Other) const
{
	// This transform first, then Other.
	FTransform Result(NoInit);
	// In a quaternion product the right-hand operand acts first, so this rotation goes on the
	// right.
	Result.Rotation = Other.Rotation * Rotation;
	Result.Scale3D = Scale3D * Other.Scale3D;
	// Other scales, then rotates, then moves this translation. With a translation of (1, 0, 0) and
	// an Other of scale 2, no rotation and translation (10, 0, 0), the result is (12, 0, 0).
	Result.Translation = Other.Rotation.RotateVector(Other.Scale3D * Translation) + Other.Translation;
	return Result;
}

FTransform FTransform::Inverse() const
{
	const FQuat InvRotation = Rotation.Inverse();
	const FVector InvScale3D = GetSafeScaleReciprocal(Scale3D);
	// Uses the same scale-then-rotate order as operator*, so applying the inverse to Translation
	// gives zero.
	const FVector InvTranslation = InvRotation.RotateVector(InvScale3D * -Translation);
	return FTransform(InvRotation, InvTranslation, InvScale3D);
}

FTransform FTransform::GetRelativeTransform(const FTransform& Other) const
{
	const FVector SafeRecipScale3D = GetSafeScaleReciprocal(Other.Scale3D, SMALL_NUMBER);
	const FQuat InverseRotation = Other.Rotation.Inverse();
	FTransform Result(NoInit);
	Result.Scale3D = Scale3D * SafeRecipScale3D;
	Result.Rotation = InverseRotation * Rotation;
	// Undoes the steps of operator* in reverse: subtract, unrotate, then unscale. Multiplying the
	// result by Other gives this transform back, except along axes where Other's scale is near
	// zero. With translation 12 against an Other at 10 with scale 2, the relative value is 1.
	Result.Translation = InverseRotation.RotateVector(Translation - Other.Translation) * SafeRecipScale3D;
	return Result;
}

FVector FTransform::GetSafeScaleReciprocal(const FVector& InScale, float Tolerance)
{
	FVector Result;
	// A collapsed axis gets 0 rather than an infinite reciprocal, so it stays collapsed; a scale
	// of 4 gives 0.25.
	Result.X = FMath::Abs(InScale.X) <= Tolerance ? 0.f : 1.f / InScale.X;
	Result.Y = FMath::Abs(InScale.Y) <= Tolerance ? 0.f : 1.f / InScale.Y;
	Result.Z = FMath::Abs(InScale.Z) <= Tolerance ? 0.f : 1.f / InScale.Z;
	return Result;
}

FString FTransform::ToString() const
{
	const FRotator R = Rotator();
	// The order is translation, then pitch, yaw and roll in degrees, then scale. InitFromString
	// reads this layout by position, so the two must change together.
	return FString::Printf(TEXT("%f,%f,%f|%f,%f,%f|%f,%f,%f"), double(Translation.X), double(Translation.Y),
		double(Translation.Z), double(R.Pitch), double(R.Yaw), double(R.Roll), double(Scale3D.X), double(Scale3D.Y),
		double(Scale3D.Z));
}

FString FTransform::ToHumanReadableString() const
{
	return FString::Printf(TEXT("Rotation: %f %f %f %f\r\nTranslation: %f %f %f\r\nScale3D: %f %f %f\r\n"),
		double(Rotation.X), double(Rotation.Y), double(Rotation.Z), double(Rotation.W), double(Translation.X),
		double(Translation.Y), double(Translation.Z), double(Scale3D.X), double(Scale3D.Y), double(Scale3D.Z));
}

bool FTransform::InitFromString(const FString& InSourceString)
{
	TArray<FString> Parts;
	// Passing false keeps empty pieces, so a doubled separator changes the count and is rejected
	// instead of being skipped.
	if (InSourceString.ParseIntoArray(Parts, TEXT("|"), false) != 3)
	{
		return false;
	}
	// Filled completely before any member is touched: 0-2 translation, 3-5 rotation, 6-8 scale.
	float Values[9];
	for (int32 PartIndex = 0; PartIndex < 3; ++PartIndex)
	{
		TArray<FString> Numbers;
		if (Parts[PartIndex].ParseIntoArray(Numbers, TEXT(","), false) != 3)
		{
			return false;
		}
		for (int32 NumberIndex = 0; NumberIndex < 3; ++NumberIndex)
		{
			const FString Number = Numbers[NumberIndex].TrimStartAndEnd();
			if (!LexTryParseString(Values[PartIndex * 3 + NumberIndex], *Number))
			{
				return false;
			}
		}
	}
	Translation = FVector(Values[0], Values[1], Values[2]);
	Rotation = FRotator(Values[3], Values[4], Values[5]).Quaternion();
	Scale3D = FVector(Values[6], Values[7], Values[8]);
	return true;
}

// ---------------------------------------------------------------------------------------------
// Colours
// ---------------------------------------------------------------------------------------------
FLinearColor::FLinearColor(const FColor& Color)
	: R(SRGBToLinear(Color.R))
	, G(SRGBToLinear(Color.G))
	, B(SRGBToLinear(Color.B))
	, A(Color.A / 255.f)
{
}

FLinearColor FLinearColor::FromSRGBColor(const FColor& Color)
{
	return FLinearColor(Color);
}

FLinearColor FLinearColor::FromPow22Color(const FColor& Color)
{
	// A plain 2.2 power rather than the piecewise curve of SRGBToLinear. Alpha is only scaled, as
	// it is in the FColor constructor.
	return FLinearColor(FMath::Pow(Color.R / 255.f, 2.2f), FMath::Pow(Color.G / 255.f, 2.2f), FMath::Pow(Color.B / 255.f, 2.2f),
		Color.A / 255.f);
}

FColor FLinearColor::ToFColor(const bool bSRGB) const
{
	float FloatR = FMath::Clamp(R, 0.f, 1.f);
	float FloatG = FMath::Clamp(G, 0.f, 1.f);
	float FloatB = FMath::Clamp(B, 0.f, 1.f);
	const float FloatA = FMath::Clamp(A, 0.f, 1.f);
	if (bSRGB)
	{
		FloatR = LinearToSRGB(FloatR);
		FloatG = LinearToSRGB(FloatG);
		FloatB = LinearToSRGB(FloatB);
	}
	// Scaling by just under 256 gives the 256 levels nearly equal shares of 0..1, while 1.0 still
	// lands on 255 and cannot wrap to 0. For example, 0.5 becomes 127.
	return FColor(uint8(FMath::FloorToInt(FloatR * 255.999f)), uint8(FMath::FloorToInt(FloatG * 255.999f)),
		uint8(FMath::FloorToInt(FloatB * 255.999f)), uint8(FMath::FloorToInt(FloatA * 255.999f)));
}

FColor FLinearColor::QuantizeRound() const
{
	// Rounds to the nearest level with no sRGB step: 0.999 is 254.745 and becomes 255. Clamping
	// happens before the cast, so out-of-range values saturate instead of wrapping.
	const auto Channel = [](float Value) { return uint8(FMath::Clamp(FMath::RoundToInt(Value * 255.f), 0, 255)); };
	return FColor(Channel(R), Channel(G), Channel(B), Channel(A));
}

FColor FLinearColor::Quantize() const
{
	// Drops the fraction instead of rounding, so 0.999 becomes 254.
	const auto Channel = [](float Value) { return uint8(FMath::Clamp(FMath::TruncToInt(Value * 255.f), 0, 255)); };
	return FColor(Channel(R), Channel(G), Channel(B), Channel(A));
}

bool FLinearColor::InitFromString(const FString& InSourceString)
{
	float NewR, NewG, NewB;
	if (ParseNumbersAfter(*InSourceString, {{TEXT("R="), &NewR}, {TEXT("G="), &NewG}, {TEXT("B="), &NewB}}))
	{
		float NewA = 1.0f;
		// Alpha is optional: the result is ignored, and NewA stays 1 when the key is missing.
		ParseNumberAfter(*InSourceString, TEXT("A="), NewA);
		*this = FLinearColor(NewR, NewG, NewB, NewA);
		return true;
	}
	return false;
}

bool FColor::InitFromString(const FString& InSourceString)
{
	float NewR, NewG, NewB;
	if (ParseNumbersAfter(*InSourceString, {{TEXT("R="), &NewR}, {TEXT("G="), &NewG}, {TEXT("B="), &NewB}}))
	{
		float NewA = 255.f;
		ParseNumberAfter(*InSourceString, TEXT("A="), NewA);
		// Values are on the 0..255 scale here, not 0..1. Fractions are dropped and the ends
		// saturate, so 300 becomes 255 and -5 becomes 0.
		const auto Channel = [](float Value) { return uint8(FMath::Clamp(FMath::TruncToInt(Value), 0, 255)); };
		*this = FColor(Channel(NewR), Channel(NewG), Channel(NewB), Channel(NewA));
		return true;
	}
	return false;
}

FColor FColor::FromHex(const FString& HexString)
{
	FString Hex = HexString;
	Hex.RemoveFromStart(TEXT("#"));
	const auto Digit = [](TCHAR Char) -> int32 {
		if (FChar::IsDigit(Char))
		{
			return Char - '0';
		}
		if (Char >= 'a' && Char <= 'f')
		{
			return Char - 'a' + 10;
		}
		if (Char >= 'A' && Char <= 'F')
		{
			return Char - 'A' + 10;
		}
		return -1;
	};
	// Checks every character up front, so the conversions below never see the -1 that Digit
	// returns for a non-hex one.
	for (TCHAR Char : Hex)
	{
		if (Digit(Char) < 0)
		{
			return FColor(0, 0, 0, 255);
		}
	}
	const int32 Length = Hex.Len();
	if (Length == 3 || Length == 4)
	{
		// Multiplying by 17 repeats the digit: A is 10 and becomes 170, the same as AA.
		const auto Short = [&](int32 Index) { return uint8(Digit(Hex[Index]) * 17); };
		return FColor(Short(0), Short(1), Short(2), Length == 4 ? Short(3) : uint8(255));
	}
	if (Length == 6 || Length == 8)
	{
		// Two digits per channel: "1ABC9C" gives 26, 188, 156. Without a fourth pair, alpha is
		// 255.
		const auto Long = [&](int32 Index) { return uint8(Digit(Hex[Index]) * 16 + Digit(Hex[Index + 1])); };
		return FColor(Long(0), Long(2), Long(4), Length == 8 ? Long(6) : uint8(255));
	}
	// Any other length, including an empty string, gives the same opaque black as a bad character.
	return FColor(0, 0, 0, 255);
}

int32 FIntPoint::Size() const
{
	// The fraction is cut off, so (3, 4) gives 5 and (1, 1) gives 1. The squares are summed as
	// integers before the conversion, so the sum must fit in int32, as it does for components up
	// to 32767 in size.
	return int32(FMath::Sqrt(float(X * X + Y * Y)));
}

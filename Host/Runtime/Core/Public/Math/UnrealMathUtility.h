// FMath: scalar math helpers and the math constants (float, as in the engine's 4.x line).
#pragma once

#include "CoreTypes.h"

#include <cmath>
#include <cstdlib>
#include <type_traits>

#undef PI
// A float constant: expressions that mix it with doubles keep only float precision. DOUBLE_PI has
// no f suffix and is the one for double work.
#define PI (3.1415926535897932f)
#define SMALL_NUMBER (1.e-8f)
#define KINDA_SMALL_NUMBER (1.e-4f)
// Just under the largest finite float (about 3.4028e+38), so even a modest multiplication
// overflows to infinity.
#define BIG_NUMBER (3.4e+38f)
#define EULERS_NUMBER (2.71828182845904523536f)
#define INV_PI (0.31830988618f)
#define HALF_PI (1.57079632679f)
#define DELTA (0.00001f)
#define DOUBLE_PI (3.141592653589793238462643383279502884197169399)
#define DOUBLE_SMALL_NUMBER (1.e-8)
#define DOUBLE_KINDA_SMALL_NUMBER (1.e-4)
#define THRESH_POINT_ON_PLANE (0.10f)
#define THRESH_NORMALS_ARE_PARALLEL (0.999845f)
#define THRESH_NORMALS_ARE_ORTHOGONAL (0.017455f)
#define THRESH_VECTOR_NORMALIZED (0.01f)
#define THRESH_QUAT_NORMALIZED (0.01f)
#define UE_PI PI
#define UE_SMALL_NUMBER SMALL_NUMBER
#define UE_KINDA_SMALL_NUMBER KINDA_SMALL_NUMBER

struct CORE_API FMath
{
	// -----------------------------------------------------------------------------------------
	// Generic
	// -----------------------------------------------------------------------------------------
	template <typename T>
	static constexpr FORCEINLINE T Abs(const T A)
	{
		// The lowest value of a signed integer type has no positive counterpart, so negating it
		// overflows; keep it out.
		return (A >= (T)0) ? A : -A;
	}
	template <typename T>
	static constexpr FORCEINLINE T Sign(const T A)
	{
		// Zero gives 0, and so does NaN, because both comparisons are then false.
		return (A > (T)0) ? (T)1 : ((A < (T)0) ? (T)-1 : (T)0);
	}
	template <typename T>
	static constexpr FORCEINLINE T Max(const T A, const T B)
	{
		// Both arguments must deduce to the same T, so mixed calls need a cast or an explicit
		// Max<float>. If either value is NaN the comparison fails and B is returned; Min behaves
		// alike.
		return (A >= B) ? A : B;
	}
	template <typename T>
	static constexpr FORCEINLINE T Min(const T A, const T B)
	{
		return (A <= B) ? A : B;
	}
	template <typename T>
	static constexpr FORCEINLINE T Max3(const T A, const T B, const T C)
	{
		return Max(Max(A, B), C);
	}
	template <typename T>
	static constexpr FORCEINLINE T Min3(const T A, const T B, const T C)
	{
		return Min(Min(A, B), C);
	}
	template <typename T>
	static constexpr FORCEINLINE T Clamp(const T X, const T MinValue, const T MaxValue)
	{
		// The lower bound is tested first. A NaN fails both tests and comes out as MaxValue.
		return X < MinValue ? MinValue : (X < MaxValue ? X : MaxValue);
	}
	template <typename T>
	static constexpr FORCEINLINE T Square(const T A)
	{
		return A * A;
	}
	template <typename T>
	static constexpr FORCEINLINE T Cube(const T A)
	{
		return A * A * A;
	}
	template <typename T, typename U>
	static constexpr FORCEINLINE T Lerp(const T& A, const T& B, const U& Alpha)
	{
		// Alpha is not clamped, so values outside [0, 1] extrapolate. The cast back to T truncates
		// for integers: Lerp(0, 10, 0.25f) computes 2.5 and returns 2. Other types need B - A, a
		// scalar multiplied from the left, and addition.
		return (T)(A + Alpha * (B - A));
	}
	template <typename T>
	static constexpr FORCEINLINE bool IsPowerOfTwo(T Value)
	{
		// A power of two has one bit set, and subtracting 1 flips that bit and those below it: 8 &
		// 7 is 0, while 6 & 5 is 4. The Value > 0 test keeps zero out, which would otherwise pass.
		return Value > 0 && (Value & (Value - 1)) == 0;
	}
	template <typename T>
	static constexpr FORCEINLINE T DivideAndRoundUp(T Dividend, T Divisor)
	{
		// For non-negative dividends and positive divisors: 10 by 4 gives 13 / 4 = 3, and 8 by 4
		// gives 11 / 4 = 2. The sum before the division must fit in T.
		return (Dividend + Divisor - 1) / Divisor;
	}
	template <typename T>
	static constexpr FORCEINLINE T DivideAndRoundDown(T Dividend, T Divisor)
	{
		// Integer division truncates towards zero, so this rounds down only when the quotient is
		// not negative: -7 by 2 gives -3.
		return Dividend / Divisor;
	}

	// -----------------------------------------------------------------------------------------
	// Floating point
	// -----------------------------------------------------------------------------------------
	static FORCEINLINE float Sqrt(float Value) { return std::sqrt(Value); }
	static FORCEINLINE double Sqrt(double Value) { return std::sqrt(Value); }
	// No guard for small input: 0 gives infinity and a negative value gives NaN.
	static FORCEINLINE float InvSqrt(float Value) { return 1.0f / std::sqrt(Value); }
	static FORCEINLINE double InvSqrt(double Value) { return 1.0 / std::sqrt(Value); }
	static FORCEINLINE float Sin(float Value) { return std::sin(Value); }
	static FORCEINLINE double Sin(double Value) { return std::sin(Value); }
	static FORCEINLINE float Cos(float Value) { return std::cos(Value); }
	static FORCEINLINE double Cos(double Value) { return std::cos(Value); }
	static FORCEINLINE float Tan(float Value) { return std::tan(Value); }
	static FORCEINLINE double Tan(double Value) { return std::tan(Value); }
	// The input is clamped because rounding can push a computed sine or cosine slightly past 1,
	// where std::asin would return NaN. Acos does the same.
	static FORCEINLINE float Asin(float Value) { return std::asin(Value < -1.f ? -1.f : (Value < 1.f ? Value : 1.f)); }
	static FORCEINLINE double Asin(double Value) { return std::asin(Value < -1.0 ? -1.0 : (Value < 1.0 ? Value : 1.0)); }
	static FORCEINLINE float Acos(float Value) { return std::acos(Value < -1.f ? -1.f : (Value < 1.f ? Value : 1.f)); }
	static FORCEINLINE double Acos(double Value) { return std::acos(Value < -1.0 ? -1.0 : (Value < 1.0 ? Value : 1.0)); }
	static FORCEINLINE float Atan(float Value) { return std::atan(Value); }
	static FORCEINLINE double Atan(double Value) { return std::atan(Value); }
	static FORCEINLINE float Atan2(float Y, float X) { return std::atan2(Y, X); }
	static FORCEINLINE double Atan2(double Y, double X) { return std::atan2(Y, X); }
	static FORCEINLINE float FastAsin(float Value) { return Asin(Value); }
	static FORCEINLINE float Exp(float Value) { return std::exp(Value); }
	static FORCEINLINE float Exp2(float Value) { return std::exp2(Value); }
	static FORCEINLINE float Loge(float Value) { return std::log(Value); }
	// Change of base: LogX(2, 8) is ln 8 / ln 2, about 3. Base 1 would divide by zero.
	static FORCEINLINE float LogX(float Base, float Value) { return std::log(Value) / std::log(Base); }
	static FORCEINLINE float Log2(float Value) { return std::log2(Value); }
	static FORCEINLINE float Pow(float A, float B) { return std::pow(A, B); }
	static FORCEINLINE double Pow(double A, double B) { return std::pow(A, B); }
	// Remainder of X / Y with the sign of X; 0 when Y is (nearly) 0.
	static FORCEINLINE float Fmod(float X, float Y) { return Abs(Y) <= 1.e-8f ? 0.f : std::fmod(X, Y); }
	static FORCEINLINE double Fmod(double X, double Y) { return Abs(Y) <= 1.e-8 ? 0.0 : std::fmod(X, Y); }

	// Drops the fraction towards zero, so -1.5 gives -1 where FloorToInt gives -2. In all the
	// ToInt functions the result must fit int32; converting an out-of-range value is undefined in
	// C++.
	static FORCEINLINE int32 TruncToInt(float F) { return int32(F); }
	static FORCEINLINE int32 TruncToInt(double F) { return int32(F); }
	static FORCEINLINE float TruncToFloat(float F) { return std::trunc(F); }
	static FORCEINLINE int32 FloorToInt(float F) { return int32(std::floor(F)); }
	static FORCEINLINE int32 FloorToInt(double F) { return int32(std::floor(F)); }
	static FORCEINLINE float FloorToFloat(float F) { return std::floor(F); }
	static FORCEINLINE double FloorToDouble(double F) { return std::floor(F); }
	// Rounds halves up (towards +infinity), as the engine does: RoundToInt(-0.5f) == 0.
	static FORCEINLINE int32 RoundToInt(float F) { return FloorToInt(F + 0.5f); }
	static FORCEINLINE int32 RoundToInt(double F) { return FloorToInt(F + 0.5); }
	static FORCEINLINE float RoundToFloat(float F) { return std::floor(F + 0.5f); }
	static FORCEINLINE int32 CeilToInt(float F) { return int32(std::ceil(F)); }
	static FORCEINLINE int32 CeilToInt(double F) { return int32(std::ceil(F)); }
	static FORCEINLINE float CeilToFloat(float F) { return std::ceil(F); }
	// Keeps the sign of the input: -1.25 gives -0.25. Frac subtracts the floor instead and gives
	// 0.75.
	static FORCEINLINE float Fractional(float Value) { return Value - TruncToFloat(Value); }
	static FORCEINLINE float Frac(float Value) { return Value - FloorToFloat(Value); }
	static FORCEINLINE float Modf(const float InValue, float* OutIntPart) { return std::modf(InValue, OutIntPart); }

	static FORCEINLINE bool IsNaN(float A) { return std::isnan(A); }
	static FORCEINLINE bool IsNaN(double A) { return std::isnan(A); }
	static FORCEINLINE bool IsFinite(float A) { return std::isfinite(A); }
	static FORCEINLINE bool IsFinite(double A) { return std::isfinite(A); }
	static FORCEINLINE bool IsNegativeFloat(float A) { return A < 0.0f; }

	// The tolerance is absolute and inclusive. Floats around 1 lie further apart than the default
	// 1.e-8, so there the default amounts to exact equality; pass a larger tolerance for computed
	// values. NaN is never nearly equal to anything.
	static FORCEINLINE bool IsNearlyEqual(float A, float B, float ErrorTolerance = SMALL_NUMBER)
	{
		return Abs<float>(A - B) <= ErrorTolerance;
	}
	static FORCEINLINE bool IsNearlyEqual(double A, double B, double ErrorTolerance = DOUBLE_SMALL_NUMBER)
	{
		return Abs<double>(A - B) <= ErrorTolerance;
	}
	static FORCEINLINE bool IsNearlyZero(float Value, float ErrorTolerance = SMALL_NUMBER)
	{
		return Abs<float>(Value) <= ErrorTolerance;
	}
	static FORCEINLINE bool IsNearlyZero(double Value, double ErrorTolerance = DOUBLE_SMALL_NUMBER)
	{
		return Abs<double>(Value) <= ErrorTolerance;
	}

	static FORCEINLINE void SinCos(float* ScalarSin, float* ScalarCos, float Value)
	{
		*ScalarSin = std::sin(Value);
		*ScalarCos = std::cos(Value);
	}

	// The return type follows the multiplication, so a float stays float, an int becomes float and
	// a double stays double. The factor itself is computed in float, which limits the precision of
	// a double result.
	template <typename T>
	static constexpr FORCEINLINE auto RadiansToDegrees(T const& RadVal) -> decltype(RadVal * (180.f / PI))
	{
		return RadVal * (180.f / PI);
	}
	template <typename T>
	static constexpr FORCEINLINE auto DegreesToRadians(T const& DegVal) -> decltype(DegVal * (PI / 180.f))
	{
		return DegVal * (PI / 180.f);
	}

	// Angle in (-180, 180].
	static float UnwindDegrees(float A)
	{
		// Whole turns are removed one at a time, so the cost grows with the size of the angle. 540
		// becomes 180, and inputs of exactly 180 or -180 pass through unchanged.
		while (A > 180.f)
		{
			A -= 360.f;
		}
		while (A < -180.f)
		{
			A += 360.f;
		}
		return A;
	}
	static float UnwindRadians(float A)
	{
		while (A > PI)
		{
			A -= 2.f * PI;
		}
		while (A < -PI)
		{
			A += 2.f * PI;
		}
		return A;
	}
	// The signed shortest turn from A1 to A2: from 350 to 10 the difference is -340, which unwinds
	// to 20.
	static float FindDeltaAngleDegrees(float A1, float A2) { return UnwindDegrees(A2 - A1); }
	static float ClampAngle(float AngleDegrees, float MinAngleDegrees, float MaxAngleDegrees);

	static FORCEINLINE float GridSnap(float Location, float Grid)
	{
		// Adding half a cell before the floor picks the nearest multiple, with halves going up: on
		// a grid of 10, 14 gives 10, 15 gives 20 and -15 gives -10. Grid 0 means no snapping and
		// avoids the division by zero.
		return Grid == 0.f ? Location : FloorToFloat((Location + 0.5f * Grid) / Grid) * Grid;
	}

	static float FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed);
	static float FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed);

	// -----------------------------------------------------------------------------------------
	// Easing between A and B by Alpha in [0, 1]: each starts at A for 0 and ends at B for 1.
	// In eases in (slow start), Out eases out (slow end), InOut does both around Alpha 0.5.
	// -----------------------------------------------------------------------------------------
	// Power curves of exponent Exp.
	template <class T>
	static T InterpEaseIn(const T& A, const T& B, float Alpha, float Exp)
	{
		// The curve is applied to Alpha alone and Lerp then maps it onto A and B, the pattern
		// shared by the other easing functions. With Exp 2, Alpha 0.5 becomes 0.25.
		const float Eased = Pow(Alpha, Exp);
		return Lerp<T>(A, B, Eased);
	}
	template <class T>
	static T InterpEaseOut(const T& A, const T& B, float Alpha, float Exp)
	{
		// The ease-in curve mirrored in both directions: with Exp 2, Alpha 0.5 gives 1 - 0.25 =
		// 0.75.
		const float Eased = 1.f - Pow(1.f - Alpha, Exp);
		return Lerp<T>(A, B, Eased);
	}
	template <class T>
	static T InterpEaseInOut(const T& A, const T& B, float Alpha, float Exp)
	{
		// Each half of Alpha is stretched to [0, 1], eased as a plain float and scaled into its
		// half of the output. With Exp 2, Alpha 0.25 gives 0.25 * 0.5 = 0.125 and 0.75 gives 0.75
		// * 0.5 + 0.5 = 0.875. The halves meet at 0.5, and A and B are blended only once.
		return Lerp<T>(A, B,
			(Alpha < 0.5f) ? InterpEaseIn(0.f, 1.f, Alpha * 2.f, Exp) * 0.5f : InterpEaseOut(0.f, 1.f, Alpha * 2.f - 1.f, Exp) * 0.5f + 0.5f);
	}
	// Alpha rounded down to one of Steps equal steps (Steps < 1 gives A).
	template <class T>
	static T InterpStep(const T& A, const T& B, float Alpha, int32 Steps)
	{
		// One step would leave zero intervals to divide by below.
		if (Steps <= 1 || Alpha <= 0.f)
		{
			return A;
		}
		// Needed for the end point: with 4 steps, Alpha 1 would otherwise reach 4 / 3 and
		// overshoot B.
		if (Alpha >= 1.f)
		{
			return B;
		}
		const float StepCount = static_cast<float>(Steps);
		const float Intervals = StepCount - 1.f;
		// Steps counts the distinct levels, A and B included, so there is one interval fewer. With
		// 4 steps the levels are 0, 1/3, 2/3 and 1; Alpha 0.5 gives 2 / 3, and B is reached from
		// 0.75 on.
		const float Eased = FloorToFloat(Alpha * StepCount) / Intervals;
		return Lerp<T>(A, B, Eased);
	}
	// Sine curves.
	template <class T>
	static T InterpSinIn(const T& A, const T& B, float Alpha)
	{
		// One minus the cosine over a quarter turn: Alpha 0.5 gives about 0.293, against 0.707 for
		// InterpSinOut.
		const float Eased = -1.f * Cos(Alpha * HALF_PI) + 1.f;
		return Lerp<T>(A, B, Eased);
	}
	template <class T>
	static T InterpSinOut(const T& A, const T& B, float Alpha)
	{
		const float Eased = Sin(Alpha * HALF_PI);
		return Lerp<T>(A, B, Eased);
	}
	template <class T>
	static T InterpSinInOut(const T& A, const T& B, float Alpha)
	{
		return Lerp<T>(A, B,
			(Alpha < 0.5f) ? InterpSinIn(0.f, 1.f, Alpha * 2.f) * 0.5f : InterpSinOut(0.f, 1.f, Alpha * 2.f - 1.f) * 0.5f + 0.5f);
	}
	// Exponential curves (base 2, ten doublings: exactly A at 0 and B at 1).
	template <class T>
	static T InterpExpoIn(const T& A, const T& B, float Alpha)
	{
		// The power never reaches zero; at Alpha 0 it is 2^-10, about 0.001, so the exact start
		// needs its own case. Alpha 0.5 gives 2^-5, about 0.031.
		const float Eased = (Alpha == 0.f) ? 0.f : Pow(2.f, 10.f * (Alpha - 1.f));
		return Lerp<T>(A, B, Eased);
	}
	template <class T>
	static T InterpExpoOut(const T& A, const T& B, float Alpha)
	{
		// The mirrored special case: without it, Alpha 1 would stop at about 0.999, just short of
		// B.
		const float Eased = (Alpha == 1.f) ? 1.f : -Pow(2.f, -10.f * Alpha) + 1.f;
		return Lerp<T>(A, B, Eased);
	}
	template <class T>
	static T InterpExpoInOut(const T& A, const T& B, float Alpha)
	{
		return Lerp<T>(A, B,
			(Alpha < 0.5f) ? InterpExpoIn(0.f, 1.f, Alpha * 2.f) * 0.5f : InterpExpoOut(0.f, 1.f, Alpha * 2.f - 1.f) * 0.5f + 0.5f);
	}
	// Quarter-circle curves.
	template <class T>
	static T InterpCircularIn(const T& A, const T& B, float Alpha)
	{
		// Alpha beyond 1 makes the root's argument negative and the result NaN, so the range
		// matters here. Alpha 0.6 gives 1 - 0.8 = 0.2.
		const float Eased = -1.f * (Sqrt(1.f - Alpha * Alpha) - 1.f);
		return Lerp<T>(A, B, Eased);
	}
	template <class T>
	static T InterpCircularOut(const T& A, const T& B, float Alpha)
	{
		// Shifts the by-value copy to [-1, 0], so the circle is read from its other end: Alpha 0.4
		// becomes -0.6 and gives 0.8.
		Alpha -= 1.f;
		const float Eased = Sqrt(1.f - Alpha * Alpha);
		return Lerp<T>(A, B, Eased);
	}
	template <class T>
	static T InterpCircularInOut(const T& A, const T& B, float Alpha)
	{
		return Lerp<T>(A, B,
			(Alpha < 0.5f) ? InterpCircularIn(0.f, 1.f, Alpha * 2.f) * 0.5f
						   : InterpCircularOut(0.f, 1.f, Alpha * 2.f - 1.f) * 0.5f + 0.5f);
	}

	// -----------------------------------------------------------------------------------------
	// Random numbers (one process-wide generator; SRandInit/RandInit reseed it)
	// -----------------------------------------------------------------------------------------
	static void RandInit(int32 Seed);
	static int32 Rand();          // 0..RAND_MAX
	static float FRand();         // [0, 1)
	static void SRandInit(int32 Seed);
	static float SRand();         // [0, 1), the seeded stream
	// An index in 0..A-1: with A = 6, a draw of 0.99 gives 5.94 and so 5. The Min is needed
	// because float(A) can round up for A above 2^24, letting the product reach A. A of 0 or less
	// returns 0 without drawing a number.
	static int32 RandHelper(int32 A) { return A > 0 ? Min(TruncToInt(FRand() * float(A)), A - 1) : 0; }
	// Both ends are included: RandRange(3, 7) is 3 plus an index below 5. The count Max - Min + 1
	// must fit int32.
	static int32 RandRange(int32 Min, int32 Max) { return Min + RandHelper(Max - Min + 1); }
	static float RandRange(float InMin, float InMax) { return FRandRange(InMin, InMax); }
	static float FRandRange(float InMin, float InMax) { return InMin + (InMax - InMin) * FRand(); }
	// Uses the lowest bit of Rand, which is not negative, so the remainder is 0 or 1.
	static bool RandBool() { return Rand() % 2 == 1; }
};
